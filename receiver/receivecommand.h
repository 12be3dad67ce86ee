// malvora --receive-readings [--port N] [--brew N] [--data FILE]: the
// receiver without a window, for a small always-on computer beside the
// fermenter. The first line on standard output is the address to type into a
// device, token included; then one line per reading or refusal. It runs until
// SIGTERM or SIGINT, and writes into the same readings database as the window
// (SQLite's locks keep the two apart).
#pragma once

#include <functional>
#include <ostream>
#include <string>

class QCommandLineParser;
class SettingsStore;

void addreceiveroptions(QCommandLineParser& parser);
// True when the parser found --receive-readings.
bool receiveoptionset(const QCommandLineParser& parser);

struct ReceiveWorld {
    std::function<std::string()> datafilename; // the user's data file
    SettingsStore& settings; // the port and the token, shared with the window
};

// Runs the receiver until a termination signal; the exit status.
int runreceivecommand(
    const QCommandLineParser& parser, const ReceiveWorld& world, std::ostream& out, std::ostream& err);
