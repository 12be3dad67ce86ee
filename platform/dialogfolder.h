// Where the program's file dialogs open: in the folder of the file last
// chosen in any of them during this run, else in the user's documents folder
// (never in the hidden folder that holds the data file).
#pragma once

#include <QString>

// The path of `name` in that folder; the folder itself when `name` is empty.
QString dialogpath(const QString& name = {});
// Remembers the folder of `chosen`, a file a dialog returned. An empty path
// (a cancelled dialog) changes nothing.
void rememberdialogfolder(const QString& chosen);
