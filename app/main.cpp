#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>
#include <iostream>
#include <optional>
#include <string>

#include "app/commandline.h"
#include "interchange/commandline.h"
#include "mainform/settings.h"
#include "mainform/tform1.h"
#include "platform/datafolder.h"
#include "platform/displayguard.h"
#include "platform/guardedapplication.h"
#include "platform/qtclock.h"
#include "platform/qtext.h"
#include "platform/qtmessages.h"
#include "platform/qtsettingsstore.h"
#include "platform/singleinstance.h"
#include "platform/systemlocale.h"
#include "platform/terminationsignals.h"
#include "platform/themeicons.h"
#include "readings/readingscommandline.h"
#include "readings/systemzone.h"
#include "receiver/receivecommand.h"

namespace {

QStringList argumentlist(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

void print(std::FILE* stream, const QString& text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
}

void setnames()
{
    QCoreApplication::setOrganizationName("Orvanti");
    QCoreApplication::setApplicationName("Malvora");
}

// The user's data file, as the window would open it.
std::string userdatafilename()
{
    const StartPaths paths = systemstartpaths();
    return finddatafilename(paths.programdir, paths.appdatafolder, paths.removable).filename;
}

// The options that run without a window, as readcommandline() has checked them.
void readoptions(QCommandLineParser& parser, const QCoreApplication& core)
{
    addinterchangeoptions(parser);
    addreadingsoptions(parser);
    addreceiveroptions(parser);
    parser.parse(core.arguments());
}

// The exchange options run without a window, a display or the single-instance
// lock, so that they work beside an open window; the data file is only read,
// and no data folder is made for it.
int runexchange(int argc, char* argv[])
{
    QCoreApplication core(argc, argv);
    setnames();
    QCommandLineParser parser;
    readoptions(parser, core);
    QtSettingsStore store;
    Settings settings;
    WindowPlace place;
    readsettings(store, settings, place);
    const CommandLineWorld world { userdatafilename, settings.MetricUnits, systemformatsettings() };
    if (const auto status = runreadingsoptions(parser, world, SystemZone(), std::cout, std::cerr))
        return *status;
    return runinterchangeoptions(parser, world, std::cout, std::cerr).value_or(0);
}

// The receiver runs without a window or the single-instance lock, beside an
// open window or alone on a computer with no display.
int runreceiver(int argc, char* argv[])
{
    QCoreApplication core(argc, argv);
    setnames();
    QCommandLineParser parser;
    readoptions(parser, core);
    QtSettingsStore store;
    const ReceiveWorld world { userdatafilename, store };
    return runreceivecommand(parser, world, std::cout, std::cerr);
}

} // namespace

int main(int argc, char* argv[])
{
    // The command line is read before anything needs a display, so --help
    // and --version answer in any terminal.
    const CommandLine line = readcommandline(argumentlist(argc, argv));
    print(stdout, line.output);
    print(stderr, line.error);
    if (line.exitnow)
        return line.exitcode;
    if (line.exchange)
        return runexchange(argc, argv);
    if (line.receive)
        return runreceiver(argc, argv);
    if (line.showpaths) {
        QCoreApplication core(argc, argv);
        setnames();
        print(stdout, describepaths(systemstartpaths()));
        return 0;
    }

    QtMessages messages;
    std::optional<DisplayGuard> nodisplay(std::in_place);
    GuardedApplication app(argc, argv, messages);
    nodisplay.reset();
    setnames();
    QApplication::setApplicationDisplayName("Malvora");
    TerminationSignals termination;
    if (!termination.installed())
        qWarning("Malvora: the brews will not be saved before a logout or shutdown ends the program.");
    // Every window takes this icon, and the desktop ties them to the entry.
    QApplication::setWindowIcon(applicationicon());
    QGuiApplication::setDesktopFileName(QString::fromLatin1(applicationid));

    SingleInstance instance;
    switch (instance.start()) {
    case SingleInstance::Start::first:
        break;
    case SingleInstance::Start::othertold:
        return 0;
    case SingleInstance::Start::failed:
        messages.showmsg("Malvora cannot start.", fromqs(instance.problem()));
        return 1;
    }

    SystemClock clock;
    QtSettingsStore settings;
    TForm1 window({ messages, clock, settings, systemformatsettings(), systemstartpaths() });
    QObject::connect(&instance, &SingleInstance::activate, &window, &TForm1::bringtofront);
    // Nobody may be there to answer once a signal came; the window then ends.
    QObject::connect(
        &termination, &TerminationSignals::terminationrequested, [&messages] { messages.setunattended(); });
    QObject::connect(
        &termination, &TerminationSignals::terminationrequested, &window, &TForm1::endfromoutside);
    window.show();
    return app.exec();
}
