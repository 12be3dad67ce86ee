// What the data file on disk was when it was loaded, so that a change made
// elsewhere (another computer, through a sync tool) is noticed before a save
// writes over it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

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
