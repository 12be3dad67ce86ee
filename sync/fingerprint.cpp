/*
 * Tells whether the data file on disk still holds what was loaded. filestamp reads the size and
 * modification time cheaply, takefingerprint adds a hash of all the bytes, and comparefingerprint
 * hashes only when the stamps differ. FileHash hashes a file as pieces: a header piece, then one
 * piece per block of records. Each piece has its own ByteHash, and the pieces are combined at the
 * end. Pieces may be fed in any order, but each must be filled from its start without gaps.
 */
#include "sync/fingerprint.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

#include "base/nativepath.h"
#include "records/datafile.h"

// The whole of xxHash is compiled in here: nothing to link, on every system.
#define XXH_INLINE_ALL
#include <xxhash.h>

namespace {

std::optional<std::uint64_t> hashoffile(const std::string& path)
{
    // fclose closes the file on every way out of the function.
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(openfile(path, "rb"), &std::fclose);
    if (!file)
        return std::nullopt;
    FileHash hash;
    // Reads 1 MiB at a time. A short read means end of file or an error, which ferror tells apart
    // after the loop.
    std::vector<char> buffer(1 << 20);
    for (;;) {
        const std::size_t got = std::fread(buffer.data(), 1, buffer.size(), file.get());
        hash.append(buffer.data(), got);
        if (got < buffer.size())
            break;
    }
    if (std::ferror(file.get()))
        return std::nullopt;
    return hash.value();
}

// Where a piece of the file's hash starts, and the piece that holds a byte.
std::uint64_t piecestart(std::size_t piece)
{
    constexpr std::uint64_t blockbytes = std::uint64_t(blockrecords) * brewrecordsize;
    // Piece 0 is everything before recordsoffset; piece n, from 1 on, starts at recordsoffset plus
    // n - 1 blocks.
    return piece == 0 ? 0 : recordsoffset + (piece - 1) * blockbytes;
}

std::size_t pieceat(std::uint64_t offset)
{
    constexpr std::uint64_t blockbytes = std::uint64_t(blockrecords) * brewrecordsize;
    // This is the inverse of piecestart: an offset of recordsoffset plus one and a half blocks
    // falls in piece 2.
    return offset < recordsoffset ? 0 : std::size_t(1 + (offset - recordsoffset) / blockbytes);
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
    // The hash is left 0 here; takefingerprint fills it in.
    return FileFingerprint { size, static_cast<std::int64_t>(modified.time_since_epoch().count()), 0 };
}

// Holding the xxHash state here keeps its type out of ByteHash's declaration.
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
    // A copy carries the running state, so both objects can go on hashing from the same point.
    XXH3_copyState(&state_->xxh, &other.state_->xxh);
}

ByteHash& ByteHash::operator=(const ByteHash& other)
{
    XXH3_copyState(&state_->xxh, &other.state_->xxh);
    return *this;
}

void ByteHash::add(const void* data, std::size_t size)
{
    // An empty add leaves the state as it was.
    if (size > 0)
        XXH3_64bits_update(&state_->xxh, data, size);
}

std::uint64_t ByteHash::value() const
{
    return XXH3_64bits_digest(&state_->xxh);
}

FileHash::FileHash(std::uint64_t size)
    : pieces_(size == 0 ? 0 : pieceat(size - 1) + 1)
    , limit_(size)
{
}

void FileHash::add(std::uint64_t offset, const void* data, std::size_t size)
{
    // With a limit, bytes past the file's size spoil the whole hash rather than adding a piece.
    if (limit_ && offset + size > *limit_) {
        spoiled_ = true;
        return;
    }
    const char* bytes = static_cast<const char*>(data);
    while (size > 0) {
        const std::size_t index = pieceat(offset);
        if (index >= pieces_.size())
            pieces_.resize(index + 1); // only without a limit: the pieces are all there with one
        // Within a piece, bytes must arrive in order. The offset has to be exactly where that
        // piece stopped, so a gap or a repeat spoils the hash.
        if (piecestart(index) + pieces_[index].taken != offset) {
            spoiled_ = true;
            return;
        }
        // A run that crosses a piece boundary is split: the part up to the boundary goes to this
        // piece, and the loop carries the rest on.
        const std::size_t part = std::size_t(std::min<std::uint64_t>(size, piecestart(index + 1) - offset));
        pieces_[index].hash.add(bytes, part);
        pieces_[index].taken += part;
        bytes += part;
        offset += part;
        size -= part;
    }
}

void FileHash::append(const void* data, std::size_t size)
{
    // Feeds the bytes one after another from offset 0, as hashoffile does.
    add(appended_, data, size);
    appended_ += size;
}

std::uint64_t FileHash::size() const
{
    std::uint64_t size = 0;
    for (const Piece& piece : pieces_)
        size += piece.taken;
    return size;
}

std::optional<std::uint64_t> FileHash::value() const
{
    if (spoiled_)
        return std::nullopt;
    std::vector<std::uint64_t> hashes;
    bool ended = false; // a piece short of its end, which must be the last
    for (std::size_t i = 0; i < pieces_.size(); ++i) {
        // A piece with no bytes, or one cut short, ends the file; any later piece with bytes makes
        // the value unknown.
        if (pieces_[i].taken == 0)
            ended = true;
        else if (ended)
            return std::nullopt;
        else
            hashes.push_back(pieces_[i].hash.value());
        ended = ended || pieces_[i].taken < piecestart(i + 1) - piecestart(i);
    }
    // The result is the hash of the pieces' hashes in order, so it is not a plain hash of the
    // bytes.
    return XXH3_64bits(hashes.data(), hashes.size() * sizeof hashes[0]);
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
    // Equal size and time count as unchanged without reading the file. The exception is a loaded
    // time of unknownmodified, which forces a full hash.
    if (stamp->size == loaded.size && stamp->modified == loaded.modified
        && loaded.modified != unknownmodified) {
        if (now)
            *now = loaded;
        return DiskState::unchanged;
    }
    const std::optional<FileFingerprint> current = takefingerprint(path);
    // A file that can be stamped but not read also counts as missing.
    if (!current)
        return DiskState::missing;
    if (now)
        *now = *current;
    // A new time stamp alone is not a change; only a different size or hash is. Either way, `now`
    // carries the fresh stamp and hash.
    return current->size == loaded.size && current->hash == loaded.hash ? DiskState::unchanged
                                                                        : DiskState::changed;
}
