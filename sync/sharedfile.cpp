#include "sync/sharedfile.h"

#include <cstring>
#include <memory>

#include "sync/keptmessage.h"

// One block for every copy, as a load holds them: no heap block per brew.
RecordList copyrecords(const RecordList& records)
{
    RecordList out;
    auto block = std::make_unique_for_overwrite<tbaccrec[]>(records.size());
    for (std::size_t i = 0; i < records.size(); ++i)
        std::memcpy(&block[i], records[i].get(), sizeof(tbaccrec));
    out.appendblock(std::move(block), records.size());
    return out;
}

SharedFile::SharedFile(std::string path, FileOps& base)
    : path_(std::move(path))
    , ops_(path_, base)
{
}

void SharedFile::settled(const RecordList& records, std::string_view shoppinglist)
{
    base_ = RecordList();
    settledlist_ = &records;
    baseshopping_ = shoppinglist;
    known_ = ops_.fingerprint();
}

void SharedFile::beforechange()
{
    if (!settledlist_)
        return;
    base_ = copyrecords(*settledlist_);
    settledlist_ = nullptr;
}

void SharedFile::settlednone()
{
    base_ = RecordList();
    settledlist_ = nullptr;
    baseshopping_.clear();
    known_.reset();
}

DiskCheck SharedFile::check(bool changedhere)
{
    DiskCheck out;
    const std::optional<FileFingerprint> stamp = filestamp(path_);
    if (!stamp)
        return out; // gone, or never there
    if (known_) {
        FileFingerprint now;
        const DiskState state = comparefingerprint(*known_, path_, &now);
        if (state == DiskState::unchanged)
            known_ = now; // a new time stamp on the same bytes is not read again
        if (state != DiskState::changed)
            return out;
    }
    // A separate file layer, so that the version read becomes this copy's
    // only once it is taken.
    FingerprintingFileOps reading(path_);
    LoadResult disk = DataFile(path_, reading).load(Opening::readonly);
    if (!disk.status.isok()) {
        out.change = DiskChange::unreadable;
        out.problem = statuswords(disk.status);
        return out;
    }
    out.disk = std::move(*disk.loaded);
    out.fingerprint = reading.fingerprint();
    out.change = changedhere ? DiskChange::merge : DiskChange::reload;
    return out;
}

MergeResult SharedFile::merge(
    const RecordList& records, std::string_view shoppinglist, const DiskCheck& disk) const
{
    return mergebrews(
        { base(), baseshopping_ }, { records, shoppinglist }, { disk.disk.records, disk.disk.shoppinglist });
}

void SharedFile::adopt(DiskCheck& disk)
{
    base_ = std::move(disk.disk.records);
    settledlist_ = nullptr;
    baseshopping_ = std::move(disk.disk.shoppinglist);
    known_ = disk.fingerprint;
}
