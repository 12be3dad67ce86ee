// The readings from the command line, without a window:
//
//   malvora --import-readings FILE --brew N [--data FILE]
//   malvora --export-readings FILE --brew N [--data FILE]
//
// N is the brew's batch number in the data file; the readings database is
// the one beside that file. Status 0 when done; 1 with the reason on
// standard error.
#pragma once

#include <optional>
#include <ostream>

#include "interchange/commandline.h"

class LocalZone;

void addreadingsoptions(QCommandLineParser& parser);
bool readingsoptionset(const QCommandLineParser& parser);

// Runs the options the parser found; nothing when none was given.
std::optional<int> runreadingsoptions(const QCommandLineParser& parser, const CommandLineWorld& world,
    const LocalZone& zone, std::ostream& out, std::ostream& err);
