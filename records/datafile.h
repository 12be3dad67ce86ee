// The data file: a 322-byte header, a reserved block of 100 short strings, the
// shopping list block, then the brew records back to back.
//
//   offset 0      322 bytes   header: length 3 and "vlq", length 4 and "1.92" at 6
//   offset 322    10100 bytes reserved: 100 short strings, saved empty
//   offset 10422  6001 bytes  shopping list, single-byte text and a zero byte
//   offset 16423  4132 x n    brew records in list order
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include <vector>

#include "base/status.h"
#include "records/fileops.h"
#include "records/recordlist.h"

inline constexpr std::size_t headersize = 322;
inline constexpr std::size_t reservedsize = 10100;
inline constexpr std::size_t reservedentries = 100;
inline constexpr std::size_t shoppingsize = 6001;
inline constexpr std::size_t shoppingtextmax = 6000;
inline constexpr std::size_t recordsoffset = headersize + reservedsize + shoppingsize; // 16423
// A load reads the records in blocks of this many (16.9 MB), several blocks at
// once on a processor with several cores.
inline constexpr std::size_t blockrecords = 4096;

// True when the header's first bytes mark a data file (length 3, "vlq").
bool isdatafileheader(const unsigned char* header);

// True for a version string that sorts at or before "1.2".
bool isoldversion(std::string_view version);

// What a load brings in.
struct LoadedFile {
    RecordList records; // may be empty: a file with no brews
    std::string shoppinglist; // single-byte text
};

// What a load did: the file's contents, or why there are none.
struct LoadResult {
    Status status = Status::ok();
    std::optional<LoadedFile> loaded; // present exactly when the status is ok
};

// What a save did. `notices` are what the user should know although the save
// went on (the unreadable file kept under another name, a backup that could
// not be made), in the order they happened.
struct SaveResult {
    Status status = Status::ok();
    std::vector<std::string> notices;
};

// How a load opens the file: the data file for update (a file marked
// read-only is refused, as the next save could not replace it), a snapshot or
// another file that is only read, for reading.
enum class Opening { forupdate, readonly };

// One data file and the blocks kept from its load for the next save.
class DataFile {
public:
    explicit DataFile(std::string path, FileOps& ops = realfileops());

    const std::string& path() const { return path_; }

    // Reads the file. On failure gives the reason and no contents; a file
    // opened for update is then kept under another name before the first save
    // replaces it.
    LoadResult load(Opening opening = Opening::forupdate);

    // Writes the whole file to a temporary file beside it with the file's
    // permissions, flushes it, makes the previous file the "_bak" copy when
    // backups are on, and moves the new file into place; then removes the
    // temporary files that interrupted saves left. A failed save leaves the
    // previous file whole and fails with "File write error".
    SaveResult save(const RecordList& records, std::string_view shoppinglist, bool createbackups);

    // The name a failed load's file was moved to, once a save has moved it.
    const std::string& keptname() const { return keptname_; }

private:
    // The load; nothing when the blocks were read `atonce` and the file
    // changed meanwhile.
    std::optional<LoadResult> loadonce(Opening opening, bool atonce);
    Status keepunreadablefile(std::vector<std::string>& notices);
    void makebackup(const std::string& target, bool createbackups, std::vector<std::string>& notices);
    // Removes the temporary files that interrupted saves left beside the file.
    void removelitter();

    std::string path_;
    FileOps& ops_;
    std::array<unsigned char, headersize> header_ {};
    std::array<unsigned char, reservedsize> reserved_ {};
    bool loadfailed_ = false;
    std::string keptname_;
};

// The backup's name: the data file's name followed by "_bak".
std::string backupname(const std::string& path);
