// What this copy knows of its data file on disk, for a file that another
// computer may change through a sync tool: the brews and the shopping list as
// last loaded or saved (the base of a three-way merge) and the file's
// fingerprint then. Before a save, when the window comes to the front and
// when the folder changes, check() tells whether the disk holds another
// version, and reads it.
//
//     SharedFile shared(path);
//     DataFile file(path, shared.ops());   // loads and saves go through it
//     ... load ...;  shared.settled(records, shoppinglist);
//     DiskCheck disk = shared.check(modifiedhere);
//     reload:  load again, then settled();
//     merge:   MergeResult m = shared.merge(records, shoppinglist, disk);
//              settle the conflicts, keep the disk's version as a snapshot,
//              shared.adopt(disk), then save the merged brews and settled().
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "records/datafile.h"
#include "sync/brewmerge.h"
#include "sync/fingerprintops.h"

enum class DiskChange {
    none, // the file is as this copy left it (or gone: a save writes it again)
    reload, // another version, and nothing changed here: take it
    merge, // another version, and this copy changed the brews too
    unreadable, // another version that cannot be read: nothing may be saved over it
};

struct DiskCheck {
    DiskChange change = DiskChange::none;
    LoadedFile disk; // the version on disk, for a merge
    std::optional<FileFingerprint> fingerprint; // of that version
    std::string problem; // why it cannot be read
};

class SharedFile {
public:
    explicit SharedFile(std::string path, FileOps& base = realfileops());

    const std::string& path() const { return path_; }
    // The file layer to load and save the data file through: it takes the
    // fingerprint from the bytes that pass.
    FileOps& ops() { return ops_; }

    // After a load or a save of these brews: they are the file's contents now.
    // The list is copied only when it is about to change (beforechange()), so
    // that a load or save of a large list does not copy it whole each time;
    // until then `records` must stay, unchanged, where it is.
    void settled(const RecordList& records, std::string_view shoppinglist);
    // The list given to settled() is about to change: the base is copied now.
    void beforechange();
    // Nothing was loaded (no data file yet): a file that appears is another
    // computer's.
    void settlednone();

    const RecordList& base() const { return settledlist_ ? *settledlist_ : base_; }
    const std::string& baseshopping() const { return baseshopping_; }

    // Compares the file with what this copy last loaded or saved and reads
    // the other version when there is one. `changedhere`: brews or the
    // shopping list changed here since.
    DiskCheck check(bool changedhere);

    // The three-way merge of this window's brews with the disk's version.
    MergeResult merge(const RecordList& records, std::string_view shoppinglist, const DiskCheck& disk) const;
    // The disk's version was merged: it becomes the base, so that the save of
    // the merged brews finds the file as expected.
    void adopt(DiskCheck& disk);

private:
    std::string path_;
    FingerprintingFileOps ops_;
    std::optional<FileFingerprint> known_; // nothing: no file was loaded or saved
    RecordList base_;
    const RecordList* settledlist_ = nullptr; // the base, not copied yet
    std::string baseshopping_;
};

// A copy of every record of the list.
RecordList copyrecords(const RecordList& records);
