/*
 * Turns the program's argument list into a CommandLine record that says either to end at once with
 * text and an exit code, or which mode to run. readcommandline declares help, version and paths
 * beside the options the interchange, readings and receiver modules add, then parses them. It
 * checks in a fixed order: parse faults and stray arguments first, then help, then version, then
 * the option combinations. The answer and usagefault helpers build the two records that end the
 * program at once. describepaths builds the --paths text from the chosen data file and two shipped
 * files.
 */
#include "app/commandline.h"

#include <QCommandLineParser>
#include <QFileInfo>

#include "base/paths.h"
#include "dialogs/programinfo.h"
#include "interchange/commandline.h"
#include "platform/datafolder.h"
#include "platform/qtext.h"
#include "platform/startpaths.h"
#include "readings/readingscommandline.h"
#include "receiver/receivecommand.h"

namespace {

constexpr int usageerror = 2;

const char* const versiontext = "%1 %2\n"
                                "Copyright (C) 2026 Orvanti\n"
                                "License GPLv3+: GNU GPL version 3 or later "
                                "<https://gnu.org/licenses/gpl.html>.\n"
                                "This is free software: you are free to change and redistribute it.\n"
                                "There is NO WARRANTY, to the extent permitted by law.\n";

QString programfilename(const QStringList& arguments)
{
    // With no arguments the fixed default name is used; otherwise only the file part of the first
    // argument is kept, so a program started as "/opt/bin/tool" is named "tool".
    return arguments.isEmpty() ? QStringLiteral("malvora") : QFileInfo(arguments.first()).fileName();
}

// Qt's help names the program as the running application calls itself, or a
// placeholder before there is one; the usage line names it as it was started.
QString helptext(const QCommandLineParser& parser, const QString& program)
{
    const QString text = parser.helpText();
    // Qt's text begins with "Usage: ", a name and " [options]". Everything from " [options]" on is
    // kept and the start is rebuilt. If that marker is missing, the text is returned unchanged.
    const qsizetype rest = text.indexOf(QStringLiteral(" [options]"));
    return rest < 0 ? text : QStringLiteral("Usage: ") + program + text.mid(rest);
}

CommandLine answer(const QString& output)
{
    CommandLine line;
    line.exitnow = true;
    line.output = output;
    return line;
}

CommandLine usagefault(const QString& program, const QString& fault)
{
    CommandLine line;
    line.exitnow = true;
    line.exitcode = usageerror;
    // %1 appears twice, so arg(program, fault) fills both program places and puts the fault in %2.
    line.error = QStringLiteral("%1: %2\nTry '%1 --help' for more information.\n").arg(program, fault);
    return line;
}

QString pathline(const char* what, const std::string& name)
{
    const QString file = toqs(name);
    const bool found = QFileInfo::exists(file);
    // QFileInfo::exists is true for folders as well as files, so an existing folder by that name
    // is not marked " (not found)".
    return QStringLiteral("%1: %2%3\n").arg(QString::fromLatin1(what), file, found ? "" : " (not found)");
}

} // namespace

CommandLine readcommandline(const QStringList& arguments)
{
    const QString program = programfilename(arguments);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Malvora, the brew log for home brewers who brew from kits and malt extracts."));
    const QCommandLineOption help({ "h", "help" }, QStringLiteral("Show this help and exit."));
    const QCommandLineOption version({ "v", "version" }, QStringLiteral("Show the version and exit."));
    const QCommandLineOption paths("paths",
        QStringLiteral("Show where the data file, the knowledge base and the user guide are, and exit."));
    parser.addOptions({ help, version, paths });
    // The modules' options must be added before parse(); otherwise their options would be unknown
    // and end in a usage fault.
    addinterchangeoptions(parser);
    addreadingsoptions(parser);
    addreceiveroptions(parser);
    if (!parser.parse(arguments))
        return usagefault(program, parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        return usagefault(
            program, QStringLiteral("unexpected argument '%1'").arg(parser.positionalArguments().first()));
    // This comes after the parse checks, so a bad option beside --help still gives the usage
    // fault. Help also wins over --version when both are given.
    if (parser.isSet(help))
        return answer(helptext(parser, program));
    if (parser.isSet(version))
        return answer(QString::fromLatin1(versiontext).arg(program, QString::fromLatin1(programversion)));
    CommandLine line;
    line.showpaths = parser.isSet(paths);
    line.receive = receiveoptionset(parser);
    const bool readings = readingsoptionset(parser);
    // This checks only the two readings options that work on brews, by name. It is kept apart from
    // `readings`, which covers whatever readingsoptionset counts.
    const bool readingswork
        = parser.isSet(QStringLiteral("import-readings")) || parser.isSet(QStringLiteral("export-readings"));
    // --data names the brews an option works on, and means nothing alone.
    if (parser.isSet(QStringLiteral("data")) && !line.receive && !readingswork && !interchangeworkset(parser))
        return usagefault(program,
            QStringLiteral(
                "--data needs --export-beerxml, --export-csv, --import-preview, --import-readings, "
                "--export-readings or --receive-readings"));
    // The receiver runs alone, so any brew or readings work beside it is refused, with or without
    // --data.
    if (line.receive && (readingswork || interchangeworkset(parser)))
        return usagefault(
            program, QStringLiteral("--receive-readings does not go with the export and import options"));
    if (!line.receive && parser.isSet(QStringLiteral("port")))
        return usagefault(program, QStringLiteral("--port goes with --receive-readings"));
    // Reached only without --receive-readings. Readings options and brew interchange work may not
    // be combined in one run.
    if (!line.receive && readings && interchangeworkset(parser))
        return usagefault(program,
            QStringLiteral("the readings options do not go with the brew export and import options"));
    // exchange is false whenever receive is set, so main() never sees both.
    line.exchange = !line.receive && (readings || interchangeoptionset(parser));
    // --paths is checked last, so "--paths --port 5" fails on --port first and "--paths
    // --export-csv" fails here.
    if (line.showpaths && (line.exchange || line.receive))
        return usagefault(program, QStringLiteral("--paths does not go with the export and import options"));
    return line;
}

QString describepaths(const StartPaths& paths)
{
    const DataFileChoice datafile = finddatafilename(paths.programdir, paths.appdatafolder, paths.removable);
    QString text = QStringLiteral("Data file: %1\n").arg(toqs(datafile.filename));
    // The problem text found with the data file choice gets its own line, directly under the
    // file's name.
    if (!datafile.problem.empty())
        text += toqs(datafile.problem) + '\n';
    text += pathline("Knowledge base", findshippedfile(paths.programdir, knowfilename));
    text += pathline("User guide", findguide(paths.programfile, paths.programdir));
    return text;
}
