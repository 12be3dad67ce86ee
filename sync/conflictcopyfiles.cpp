/*
 * Finds the conflict copies beside a data file, and moves one at a time into the data file's
 * snapshot folder under a free name there.
 */
#include "sync/conflictcopyfiles.h"

#include <algorithm>
#include <filesystem>

#include "base/nativepath.h"
#include "base/paths.h"
#include "snapshots/snapshotfolder.h"
#include "sync/conflictcopies.h"

std::vector<std::string> conflictcopiesbeside(FileOps& ops, const std::string& datapath)
{
    std::vector<std::string> out = findconflictcopies(datapath, ops.filesbeside(datapath));
    std::sort(out.begin(), out.end());
    return out;
}

std::string putasideconflictcopy(FileOps& ops, const std::string& datapath, const std::string& copypath)
{
    const std::string folder = SnapshotFolder(datapath, ops).folder();
    std::error_code ec;
    // A failure to make the folder is not reported here. It shows as a failed rename below, whose
    // message then carries this error.
    std::filesystem::create_directories(nativepath(folder), ec);
    const std::filesystem::path name = nativepath(copypath).filename();
    const std::string stem = utf8path(name.stem());
    const std::string ext = utf8path(name.extension());
    std::string target = makefullname(folder, utf8path(name));
    // Counting starts at 2: when "a.dat" is taken, the tries are "a (2).dat", then "a (3).dat",
    // and so on until a name is free.
    for (int n = 2; ops.exists(target); ++n)
        target = makefullname(folder, stem + " (" + std::to_string(n) + ")" + ext);
    if (!ops.rename(copypath, target))
        return "Could not move the conflict copy \"" + copypath + "\" into \"" + folder + "\"."
            + (ec ? " " + ec.message() : std::string());
    return {};
}
