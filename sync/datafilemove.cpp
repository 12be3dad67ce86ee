/*
 * Moves a data file and its companions to another folder as one step. filestomove lists each
 * existing file with its target. movedatafile checks that no target exists, then renames each
 * file, falling back to a copy. On a failure, putback undoes the files already moved. Copied
 * originals are removed only after every file has reached its new place.
 */
#include "sync/datafilemove.h"

#include <filesystem>

#include "base/nativepath.h"
#include "base/paths.h"
#include "records/datafile.h"
#include "records/wholefile.h"
#include "snapshots/snapshotfolder.h"
#include "sync/conflictcopies.h"

namespace {

std::string nameof(const std::string& path)
{
    return utf8path(nativepath(path).filename());
}

std::string folderof(const std::string& path)
{
    return utf8path(nativepath(path).parent_path());
}

bool samefolder(const std::string& a, const std::string& b)
{
    std::error_code ec;
    // Any error, such as a folder that does not exist, counts as not the same folder.
    return std::filesystem::equivalent(nativepath(a), nativepath(b), ec);
}

// A file moved so far: renamed, or copied with its original still there.
struct Moved {
    std::string from, to;
    bool copied;
};

// A renamed file is renamed back. A copied file's copy is removed, since its original was never
// touched.
void putback(FileOps& ops, const std::vector<Moved>& moved)
{
    for (const Moved& m : moved) {
        if (m.copied)
            ops.remove(m.to);
        else
            ops.rename(m.to, m.from);
    }
}

} // namespace

std::vector<std::pair<std::string, std::string>> filestomove(
    FileOps& ops, const std::string& datapath, const std::string& folder)
{
    std::vector<std::pair<std::string, std::string>> out;
    auto add = [&](const std::string& from, const std::string& tofolder) {
        if (ops.exists(from))
            out.emplace_back(from, makefullname(tofolder, nameof(from)));
    };
    add(datapath, folder);
    add(backupname(datapath), folder);
    add(readingsdatabasename(datapath), folder);
    // The files of the backups folder that belong to this data file: its
    // snapshots with their readings, and the conflict copies kept there.
    SnapshotFolder snapshots(datapath, ops);
    const std::string name = nameof(datapath);
    // The backups folder keeps its own name inside the new folder.
    const std::string backups = makefullname(folder, nameof(snapshots.folder()));
    // The path handed to filesbeside lies in the backups folder, so the files listed are that
    // folder's.
    for (const std::string& file : ops.filesbeside(makefullname(snapshots.folder(), name))) {
        const bool snapshot = snapshottime(datapath, nameof(file)).has_value();
        if (snapshot || conflictcopyof(name, nameof(file)))
            add(file, backups);
        // A snapshot also brings its own readings database when one exists.
        if (snapshot)
            add(readingsdatabasename(file), backups);
    }
    return out;
}

MoveOutcome movedatafile(FileOps& ops, const std::string& datapath, const std::string& folder)
{
    MoveOutcome out { makefullname(folder, nameof(datapath)), {} };
    if (samefolder(folderof(datapath), folder)) {
        out.problem = "The data file is in that folder already.";
        return out;
    }
    const auto files = filestomove(ops, datapath, folder);
    // Every target is checked before anything moves, so a clash leaves all files where they were.
    for (const auto& [from, to] : files)
        if (ops.exists(to)) {
            out.problem = "There is a file named \"" + nameof(to) + "\" in \"" + folderof(to)
                + "\" already. Nothing was moved.";
            return out;
        }
    std::vector<Moved> moved;
    for (const auto& [from, to] : files) {
        std::error_code ec; // a folder that cannot be made fails the move below
        std::filesystem::create_directories(nativepath(folderof(to)), ec);
        const bool renamed = ops.rename(from, to);
        if (!renamed && !copyfile(ops, from, to).isok()) {
            // A partial copy left at the target is removed before the files already moved are put
            // back.
            ops.remove(to);
            putback(ops, moved);
            out.problem = "Could not move \"" + from + "\" to \"" + folderof(to) + "\". Nothing was moved.";
            return out;
        }
        moved.push_back({ from, to, !renamed });
    }
    for (const Moved& m : moved)
        if (m.copied && !ops.remove(m.from))
            out.problem
                = "Everything was copied to \"" + folder + "\", but \"" + m.from + "\" could not be removed.";
    return out;
}
