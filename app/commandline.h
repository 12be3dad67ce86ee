// The command line, read before any window opens. GNU conventions: --help
// and --version answer on standard output and end the program with 0; an
// unknown option, a stray argument or options that do not go together are a
// short error on standard error and end it with 2.
//
// A new option: declare it in readcommandline() beside the others, give
// CommandLine a field for what it asks, and act on that field in main().
#pragma once

#include <QString>
#include <QStringList>

struct StartPaths;

struct CommandLine {
    bool exitnow = false; // answered here: the program ends with `exitcode`
    int exitcode = 0;
    QString output; // for standard output
    QString error; // for standard error
    bool showpaths = false; // --paths: tell where the files are, then end
    bool exchange = false; // an export or import option: run it without a window, then end
    bool receive = false; // --receive-readings: the receiver without a window, until stopped
};

// Reads the arguments, the program's own name first.
CommandLine readcommandline(const QStringList& arguments);

// The text of --paths: the data file, the knowledge base and the user guide,
// each marked when it is missing. No folder is made.
QString describepaths(const StartPaths& paths);
