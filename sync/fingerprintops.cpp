/*
 * Wraps the files that a load opens and a save creates so that the bytes passing through are
 * hashed, and turns that hash into the data file's fingerprint. open() wraps only the data file in
 * a HashingReader, which stamps the file before opening it and, when destroyed, stores the
 * fingerprint in the ops object if the whole file was read cleanly. create() wraps any new file in
 * a HashingWriter, whose close() records the size and hash under its path in written_. rename()
 * onto the data file then turns that record into the fingerprint. Both wrappers hold a reference
 * to the ops object, so they must not outlive it.
 */
#include "sync/fingerprintops.h"

#include <atomic>

// Hashes what a load reads, in order or block by block on several threads.
// Once the whole file was read, the fingerprint is the stamp it had when
// opened, provided the stamp is the same afterwards; otherwise the file
// changed under the read, and only its bytes can tell.
class HashingReader : public ReadableFile {
public:
    // Without a stamp the limit is 0, so any bytes spoil the hash; the destructor returns early in
    // that case anyway.
    HashingReader(
        std::unique_ptr<ReadableFile> file, FingerprintingFileOps& ops, std::optional<FileFingerprint> before)
        : file_(std::move(file))
        , ops_(ops)
        , before_(before)
        , hash_(before ? before->size : 0)
    {
    }
    // A fingerprint is stored only when no read failed, a short read reached the end, the pieces
    // came without a gap, and the bytes taken equal the stamped size. For example, with a stamp of
    // 10 bytes, reads that return 10 and then 0 qualify. A load that never makes a short read
    // records nothing.
    ~HashingReader() override
    {
        const std::optional<FileFingerprint> after = filestamp(ops_.path_);
        const std::optional<std::uint64_t> hash = hash_.value();
        if (failed_ || !ended_ || !before_ || !hash || hash_.size() != before_->size)
            return;
        FileFingerprint print { before_->size, before_->modified, *hash };
        // The stamp moved during the read, so it no longer belongs to these bytes; only the hash
        // will decide later comparisons.
        if (!after || after->modified != before_->modified || after->size != before_->size)
            print.modified = unknownmodified;
        ops_.fingerprint_ = print;
    }
    std::optional<std::size_t> read(void* data, std::size_t size) override
    {
        // at_ gives sequential reads an offset, so they feed the same offset-checked hash as
        // readat().
        const std::optional<std::size_t> got = took(file_->read(data, size), data, size, at_);
        if (got)
            at_ += *got;
        return got;
    }
    std::optional<std::uint64_t> size() override { return file_->size(); }
    std::optional<std::size_t> readat(void* data, std::size_t size, std::uint64_t offset) override
    {
        return took(file_->readat(data, size, offset), data, size, offset);
    }

private:
    // A failed read spoils the fingerprint for good. A read that returns fewer bytes than asked
    // marks the end of the file.
    std::optional<std::size_t> took(
        std::optional<std::size_t> got, const void* data, std::size_t size, std::uint64_t offset)
    {
        if (!got) {
            failed_ = true;
            return got;
        }
        hash_.add(offset, data, *got);
        if (*got < size)
            ended_ = true;
        return got;
    }

    std::unique_ptr<ReadableFile> file_;
    FingerprintingFileOps& ops_;
    const std::optional<FileFingerprint> before_;
    FileHash hash_;
    std::uint64_t at_ = 0; // where read() goes on
    // These are atomic because readat() may run on several threads at once.
    std::atomic<bool> failed_ = false;
    std::atomic<bool> ended_ = false;
};

class HashingWriter : public WritableFile {
public:
    HashingWriter(std::unique_ptr<WritableFile> file, FingerprintingFileOps& ops, std::string path)
        : file_(std::move(file))
        , ops_(ops)
        , path_(std::move(path))
    {
    }
    bool write(const void* data, std::size_t size) override
    {
        hash_.append(data, size);
        return file_->write(data, size);
    }
    // The record is kept only if the close succeeded, so a file whose last bytes may not have
    // reached the disk never supplies a fingerprint.
    bool close() override
    {
        const bool closed = file_->close();
        const std::optional<std::uint64_t> hash = hash_.value();
        if (closed && hash)
            ops_.written_[path_] = { hash_.size(), *hash };
        return closed;
    }

private:
    std::unique_ptr<WritableFile> file_;
    FingerprintingFileOps& ops_;
    std::string path_;
    FileHash hash_;
};

FingerprintingFileOps::FingerprintingFileOps(std::string path, FileOps& base)
    : path_(std::move(path))
    , base_(base)
{
}

std::unique_ptr<ReadableFile> FingerprintingFileOps::open(const std::string& path, bool forupdate)
{
    // The stamp is taken before opening, so a change between the stamp and the read shows up when
    // the destructor stamps the file again.
    const std::optional<FileFingerprint> before = path == path_ ? filestamp(path) : std::nullopt;
    std::unique_ptr<ReadableFile> file = base_.open(path, forupdate);
    if (!file || path != path_)
        return file;
    return std::make_unique<HashingReader>(std::move(file), *this, before);
}

std::unique_ptr<WritableFile> FingerprintingFileOps::create(const std::string& path)
{
    // Drops a record left by an earlier file at this path, so a rename cannot pair new bytes with
    // an old hash.
    written_.erase(path);
    std::unique_ptr<WritableFile> file = base_.create(path);
    if (!file)
        return file;
    return std::make_unique<HashingWriter>(std::move(file), *this, path);
}

// A rename keeps the file's time stamp: the temporary file's stamp, taken
// before it goes over the data file, is the data file's afterwards.
bool FingerprintingFileOps::rename(const std::string& from, const std::string& to)
{
    const auto written = to == path_ ? written_.find(from) : written_.end();
    // The temporary file's stamp is taken before the rename, while it still names only the bytes
    // written here.
    const std::optional<FileFingerprint> before = written != written_.end() ? filestamp(from) : std::nullopt;
    if (!base_.rename(from, to))
        return false;
    if (written != written_.end()) {
        // The stamp is kept only if its size matches what was written. For example, 4096 bytes
        // written and a stamp of 4096 keep its time; any other size gets unknownmodified.
        if (before && before->size == written->second.size)
            fingerprint_ = FileFingerprint { written->second.size, before->modified, written->second.hash };
        else
            fingerprint_ = FileFingerprint { written->second.size, unknownmodified, written->second.hash };
        written_.erase(written);
    }
    return true;
}
