// The editor's typing kept when the program is ended from outside (a logout,
// `kill`) while the editor holds changes nobody has accepted: one file beside
// the data file, offered back at the next start.
//
//   line 1   "Malvora typed brew 1"
//   line 2   "edit <position> <number>" (the brew at <position> in the list,
//            batch number <number> as stored) or "add"
//   then     the typed brew as one 4132-byte record, as in the data file
#pragma once

#include <optional>
#include <string>

#include "records/fileops.h"
#include "records/recordlist.h"

struct EditRecovery {
    bool editing = false; // false: a new brew was being added
    int position = -1; // editing: the brew's place in the list
    int number = 0; // editing: its batch number as it was stored
    BrewFields typed; // what the editor's fields held
};

// The recovery file's name beside the data file `datafile`.
std::string recoveryfilename(const std::string& datafile);

// Writes the file whole (beside it first, then renamed over it); false when
// it could not be written.
bool writerecovery(FileOps& ops, const std::string& path, const EditRecovery& recovery);

// The typing kept in the file; nothing when there is no such file or it is
// not one (cut short, another program's).
std::optional<EditRecovery> readrecovery(FileOps& ops, const std::string& path);

// The question the next start asks, as "Malvora was closed while brew 42 was
// being edited: restore the typed changes?".
std::string recoveryquestion(const EditRecovery& recovery);
