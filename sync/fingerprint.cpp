#include "sync/fingerprint.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

#include "base/nativepath.h"

// The whole of xxHash is compiled in here: nothing to link, on every system.
#define XXH_INLINE_ALL
#include <xxhash.h>

namespace {

std::optional<std::uint64_t> hashoffile(const std::string& path)
{
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(openfile(path, "rb"), &std::fclose);
    if (!file)
        return std::nullopt;
    ByteHash hash;
    std::vector<char> buffer(1 << 20);
    for (;;) {
        const std::size_t got = std::fread(buffer.data(), 1, buffer.size(), file.get());
        hash.add(buffer.data(), got);
        if (got < buffer.size())
            break;
    }
    if (std::ferror(file.get()))
        return std::nullopt;
    return hash.value();
}

} // namespace

std::optional<FileFingerprint> filestamp(const std::string& path)
{
    std::error_code ec;
    const std::filesystem::path p = nativepath(path);
    const std::uintmax_t size = std::filesystem::file_size(p, ec);
    if (ec)
        return std::nullopt;
    const auto modified = std::filesystem::last_write_time(p, ec);
    if (ec)
        return std::nullopt;
    return FileFingerprint { size, static_cast<std::int64_t>(modified.time_since_epoch().count()), 0 };
}

struct ByteHash::State {
    XXH3_state_t xxh;
};

ByteHash::ByteHash()
    : state_(std::make_unique<State>())
{
    XXH3_64bits_reset(&state_->xxh);
}

ByteHash::~ByteHash() = default;

ByteHash::ByteHash(const ByteHash& other)
    : state_(std::make_unique<State>())
{
    XXH3_copyState(&state_->xxh, &other.state_->xxh);
}

ByteHash& ByteHash::operator=(const ByteHash& other)
{
    XXH3_copyState(&state_->xxh, &other.state_->xxh);
    return *this;
}

void ByteHash::add(const void* data, std::size_t size)
{
    if (size > 0)
        XXH3_64bits_update(&state_->xxh, data, size);
}

std::uint64_t ByteHash::value() const
{
    return XXH3_64bits_digest(&state_->xxh);
}

std::optional<FileFingerprint> takefingerprint(const std::string& path)
{
    // The time stamp is read before the bytes: a change while they are read
    // then shows as a different stamp at the next comparison.
    const std::optional<FileFingerprint> stamp = filestamp(path);
    if (!stamp)
        return std::nullopt;
    const std::optional<std::uint64_t> hash = hashoffile(path);
    if (!hash)
        return std::nullopt;
    return FileFingerprint { stamp->size, stamp->modified, *hash };
}

DiskState comparefingerprint(const FileFingerprint& loaded, const std::string& path, FileFingerprint* now)
{
    const std::optional<FileFingerprint> stamp = filestamp(path);
    if (!stamp)
        return DiskState::missing;
    if (stamp->size == loaded.size && stamp->modified == loaded.modified
        && loaded.modified != unknownmodified) {
        if (now)
            *now = loaded;
        return DiskState::unchanged;
    }
    const std::optional<FileFingerprint> current = takefingerprint(path);
    if (!current)
        return DiskState::missing;
    if (now)
        *now = *current;
    return current->size == loaded.size && current->hash == loaded.hash ? DiskState::unchanged
                                                                        : DiskState::changed;
}
