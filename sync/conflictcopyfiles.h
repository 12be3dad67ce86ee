// The sync tools' conflict copies beside a data file, as files: found, and
// once merged put aside into the backups folder, so that they are not offered
// again and stay at hand should the merge need undoing.
#pragma once

#include <string>
#include <vector>

#include "records/fileops.h"

// The conflict copies of the data file at `datapath`, sorted by name.
std::vector<std::string> conflictcopiesbeside(FileOps& ops, const std::string& datapath);

// Moves the copy into the backups folder beside the data file, under its own
// name, or with " (2)", " (3)", ... before the extension when that name is
// taken. Returns the problem, or empty.
std::string putasideconflictcopy(FileOps& ops, const std::string& datapath, const std::string& copypath);
