#include "sync/fingerprint.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <vector>

#include "base/nativepath.h"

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

namespace {

std::uint64_t mixed(std::uint64_t state, std::uint64_t word)
{
    state = (state ^ word) * 0x9e3779b97f4a7c15ULL;
    return state ^ (state >> 29);
}

} // namespace

void ByteHash::mixblock(const unsigned char* block)
{
    for (std::size_t lane = 0; lane < lanes; ++lane) {
        std::uint64_t word;
        std::memcpy(&word, block + lane * 8, sizeof word);
        state_[lane] = mixed(state_[lane], word);
    }
}

void ByteHash::add(const void* data, std::size_t size)
{
    const auto* p = static_cast<const unsigned char*>(data);
    length_ += size;
    if (pendingsize_ > 0) {
        const std::size_t taken = std::min(size, blocksize - pendingsize_);
        std::memcpy(pending_ + pendingsize_, p, taken);
        pendingsize_ += taken;
        p += taken;
        size -= taken;
        if (pendingsize_ < blocksize)
            return;
        mixblock(pending_);
        pendingsize_ = 0;
    }
    for (; size >= blocksize; p += blocksize, size -= blocksize)
        mixblock(p);
    std::memcpy(pending_, p, size);
    pendingsize_ = size;
}

std::uint64_t ByteHash::value() const
{
    ByteHash last = *this;
    unsigned char block[blocksize] {};
    std::memcpy(block, pending_, pendingsize_);
    last.mixblock(block);
    std::uint64_t state = last.state_[0];
    for (std::size_t lane = 1; lane < lanes; ++lane)
        state = mixed(state, last.state_[lane]);
    return mixed(state, length_);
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
