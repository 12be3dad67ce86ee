// What the data file on disk was when it was loaded, so that a change made
// elsewhere (another computer, through a sync tool) is noticed before a save
// writes over it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

// A 64-bit hash of a file's bytes, fed piece by piece: the same bytes give
// the same hash however they are cut into pieces. It takes eight bytes at a
// step, so that hashing while a large file loads costs little beside the read.
class ByteHash {
public:
    void add(const void* data, std::size_t size);
    std::uint64_t value() const;

private:
    // Four lanes that take every fourth word, so that the processor works
    // on four at once: a data file of 400 MB is hashed at its load.
    static constexpr std::size_t lanes = 4;
    static constexpr std::size_t blocksize = lanes * 8;
    void mixblock(const unsigned char* block);

    std::uint64_t state_[lanes]
        = { 0xcbf29ce484222325ULL, 0x84222325cbf29ce4ULL, 0x9e3779b97f4a7c15ULL, 0x7c159e3779b97f4aULL };
    std::uint64_t length_ = 0;
    unsigned char pending_[blocksize] {};
    std::size_t pendingsize_ = 0;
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
