// Options > "Move to...": the data file and everything that travels with it
// (its "_bak" copy, its readings database, and its snapshots and kept
// conflict copies in the backups folder) move to another folder in one step.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "records/fileops.h"

// Each file that moves with the data file and where it goes, the data file
// first; only files that exist.
std::vector<std::pair<std::string, std::string>> filestomove(
    FileOps& ops, const std::string& datapath, const std::string& folder);

struct MoveOutcome {
    std::string newpath; // the data file's path in its new folder
    std::string problem; // empty when everything moved
};

// Moves them. Nothing moves when the folder is the data file's own or holds
// a file of the same name already; a file that cannot be renamed across file
// systems is copied and flushed, and the originals are removed only once
// every copy is made. A failure part way puts back what had moved.
MoveOutcome movedatafile(FileOps& ops, const std::string& datapath, const std::string& folder);
