// What the data file on disk was when it was loaded, so that a change made
// elsewhere (another computer, through a sync tool) is noticed before a save
// writes over it.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// A 64-bit hash of a file's bytes (xxHash's XXH3), fed piece by piece: the
// same bytes give the same hash however they are cut into pieces. It runs
// at the speed of memory, so hashing while a large file loads costs little
// beside the read.
class ByteHash {
public:
    ByteHash();
    ~ByteHash();
    ByteHash(const ByteHash& other);
    ByteHash& operator=(const ByteHash& other);

    void add(const void* data, std::size_t size);
    std::uint64_t value() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

// A data file's hash. The file is cut into pieces where a load cuts it: the
// fixed blocks before the records, then each block of records. Each piece is
// hashed on its own and the file's hash is the hash of the pieces' hashes in
// order, so that a load that reads its blocks on several threads hashes each
// block where it reads it.
class FileHash {
public:
    // For bytes that come in order from the start of the file.
    FileHash() = default;
    // For a file of `size` bytes whose pieces may come in any order and on
    // several threads at once, each piece from one thread at a time.
    explicit FileHash(std::uint64_t size);
    FileHash(const FileHash&) = delete;
    FileHash& operator=(const FileHash&) = delete;

    // Takes the bytes at `offset`. Bytes that do not carry on their piece
    // where it stopped (read twice, skipped, past the size given) spoil it.
    void add(std::uint64_t offset, const void* data, std::size_t size);
    // Takes the bytes that follow those taken last; for in-order use.
    void append(const void* data, std::size_t size);

    // The hash of the bytes from the start of the file without a gap; nothing
    // when they came otherwise.
    std::optional<std::uint64_t> value() const;
    // The number of bytes taken.
    std::uint64_t size() const;

private:
    struct Piece {
        ByteHash hash;
        std::uint64_t taken = 0;
    };

    std::vector<Piece> pieces_;
    std::optional<std::uint64_t> limit_; // the size given
    std::atomic<bool> spoiled_ = false;
    std::uint64_t appended_ = 0; // where append() goes on
};

// A time stamp that matches none: the bytes alone tell whether the file changed.
inline constexpr std::int64_t unknownmodified = INT64_MIN;

struct FileFingerprint {
    std::uint64_t size = 0;
    std::int64_t modified = 0; // the file system's time stamp, in its own units, or unknownmodified
    std::uint64_t hash = 0;
    friend bool operator==(const FileFingerprint&, const FileFingerprint&) = default;
};

// The file's size and time stamp, without a hash; nothing when it is missing.
std::optional<FileFingerprint> filestamp(const std::string& path);

// Reads the whole file; nothing when it is missing or cannot be read.
std::optional<FileFingerprint> takefingerprint(const std::string& path);

enum class DiskState { unchanged, changed, missing };

// Compares the file with what was loaded. Size and time stamp both the same
// count as unchanged without reading the file; otherwise the bytes decide,
// so a file that a sync tool only touched counts as unchanged. `now`, when
// given, receives the file's fingerprint as it is now.
DiskState comparefingerprint(
    const FileFingerprint& loaded, const std::string& path, FileFingerprint* now = nullptr);
