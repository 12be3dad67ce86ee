#include "sync/fingerprintops.h"

// Hashes what a load reads. Once the whole file was read, the fingerprint is
// the stamp it had when opened, provided the stamp is the same afterwards;
// otherwise the file changed under the read, and only its bytes can tell.
class HashingReader : public ReadableFile {
public:
    HashingReader(
        std::unique_ptr<ReadableFile> file, FingerprintingFileOps& ops, std::optional<FileFingerprint> before)
        : file_(std::move(file))
        , ops_(ops)
        , before_(before)
    {
    }
    ~HashingReader() override
    {
        const std::optional<FileFingerprint> after = filestamp(ops_.path_);
        if (!ended_ || !before_ || before_->size != read_)
            return;
        FileFingerprint print { read_, before_->modified, hash_.value() };
        if (!after || after->modified != before_->modified || after->size != before_->size)
            print.modified = unknownmodified;
        ops_.fingerprint_ = print;
    }
    std::optional<std::size_t> read(void* data, std::size_t size) override
    {
        const std::optional<std::size_t> got = file_->read(data, size);
        if (!got) {
            before_.reset();
            return got;
        }
        hash_.add(data, *got);
        read_ += *got;
        ended_ = ended_ || *got < size;
        return got;
    }

private:
    std::unique_ptr<ReadableFile> file_;
    FingerprintingFileOps& ops_;
    std::optional<FileFingerprint> before_;
    ByteHash hash_;
    std::uint64_t read_ = 0;
    bool ended_ = false;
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
        hash_.add(data, size);
        size_ += size;
        return file_->write(data, size);
    }
    bool close() override
    {
        const bool closed = file_->close();
        if (closed)
            ops_.written_[path_] = { size_, hash_.value() };
        return closed;
    }

private:
    std::unique_ptr<WritableFile> file_;
    FingerprintingFileOps& ops_;
    std::string path_;
    ByteHash hash_;
    std::uint64_t size_ = 0;
};

FingerprintingFileOps::FingerprintingFileOps(std::string path, FileOps& base)
    : path_(std::move(path))
    , base_(base)
{
}

std::unique_ptr<ReadableFile> FingerprintingFileOps::open(const std::string& path, bool forupdate)
{
    const std::optional<FileFingerprint> before = path == path_ ? filestamp(path) : std::nullopt;
    std::unique_ptr<ReadableFile> file = base_.open(path, forupdate);
    if (!file || path != path_)
        return file;
    return std::make_unique<HashingReader>(std::move(file), *this, before);
}

std::unique_ptr<WritableFile> FingerprintingFileOps::create(const std::string& path)
{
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
    const std::optional<FileFingerprint> before = written != written_.end() ? filestamp(from) : std::nullopt;
    if (!base_.rename(from, to))
        return false;
    if (written != written_.end()) {
        if (before && before->size == written->second.size)
            fingerprint_ = FileFingerprint { written->second.size, before->modified, written->second.hash };
        else
            fingerprint_ = FileFingerprint { written->second.size, unknownmodified, written->second.hash };
        written_.erase(written);
    }
    return true;
}
