// The exchange from the command line, for scripts and backups: no window, the
// data file only read (never written, never locked), so it runs beside an
// open Malvora window.
//
//   malvora --export-beerxml OUT.xml   the brews as BeerXML
//   malvora --export-csv OUT.csv       the brews as the CSV export
//   malvora --import-preview FILE      what an import of FILE would add, one
//                                      tab-separated line per brew
//   --data FILE                        these brews instead of the user's
//
// Status 0 when done; 1 with the reason on standard error; 2 for --data
// alone, which has nothing to do.
#pragma once

#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "base/formatsettings.h"
#include "records/recordlist.h"

class QCommandLineParser;

// What a run needs from the program around it.
struct CommandLineWorld {
    std::function<std::string()> datafilename; // the user's data file
    bool metric = true; // MetricUnits
    FormatSettings fs;
};

// Adds the options to a parser.
void addinterchangeoptions(QCommandLineParser& parser);
// True when the parser found one of them: the program then runs them
// instead of opening its window.
bool interchangeoptionset(const QCommandLineParser& parser);
// True when it found an export or the import preview (--data aside).
bool interchangeworkset(const QCommandLineParser& parser);

// Runs the options the parser found; nothing (no value) when none of them
// was given, else the exit status.
std::optional<int> runinterchangeoptions(
    const QCommandLineParser& parser, const CommandLineWorld& world, std::ostream& out, std::ostream& err);

// The brews of a data file, read and never written; none, with the reason on
// `err`, when it cannot be read. A missing file is an empty list when `missingok`.
std::optional<RecordList> readbrewsonly(const std::string& path, bool missingok, std::ostream& err);
