// A file layer that passes every call on and takes the data file's
// fingerprint from the very bytes that go through it: those a load reads, and
// those a save writes to the temporary file it then renames over the data
// file. A fingerprint taken that way cannot describe a version that a sync
// tool put in place a moment before or after.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "records/fileops.h"
#include "sync/fingerprint.h"

class FingerprintingFileOps : public FileOps {
public:
    explicit FingerprintingFileOps(std::string path, FileOps& base = realfileops());

    // The data file as this copy last read it whole or wrote it; nothing
    // before either.
    const std::optional<FileFingerprint>& fingerprint() const { return fingerprint_; }
    void forget() { fingerprint_.reset(); }

    bool exists(const std::string& path) override { return base_.exists(path); }
    std::unique_ptr<ReadableFile> open(const std::string& path, bool forupdate) override;
    std::unique_ptr<WritableFile> create(const std::string& path) override;
    bool remove(const std::string& path) override { return base_.remove(path); }
    bool rename(const std::string& from, const std::string& to) override;
    bool link(const std::string& from, const std::string& to) override { return base_.link(from, to); }
    std::vector<std::string> filesbeside(const std::string& path) override { return base_.filesbeside(path); }

private:
    friend class HashingReader;
    friend class HashingWriter;
    struct Written {
        std::uint64_t size = 0;
        std::uint64_t hash = 0;
    };

    std::string path_;
    FileOps& base_;
    std::optional<FileFingerprint> fingerprint_;
    std::map<std::string, Written> written_; // files created and closed, by path
};
