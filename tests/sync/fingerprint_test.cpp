/*
 * Tests a file fingerprint made of a size and a content hash. takefingerprint reads one from a
 * path, and comparefingerprint sorts whatever is on disk now into unchanged, changed or missing,
 * filling an optional out-fingerprint as it goes. FileHash builds the hash from pieces that may
 * arrive in any order and gives no value unless the pieces cover the announced size exactly once.
 * A FingerprintingFileOps handed to a DataFile keeps the fingerprint of the bytes a load read or a
 * save wrote, and that must equal one taken afresh from the path.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "records/datafile.h"
#include "support/fakemessages.h"
#include "support/tempfolder.h"
#include "sync/fingerprint.h"
#include "sync/fingerprintops.h"

namespace {

// Binary mode keeps the byte count equal to the text's length, so the size the fingerprint reports
// can be checked exactly.
void write(const std::string& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

// Moves only the modification time and leaves the bytes alone, as a sync tool does when it
// rewrites a file with the same content.
void settime(const std::string& path, std::filesystem::file_time_type when)
{
    std::filesystem::last_write_time(path, when);
}

} // namespace

TEST(Fingerprint, TellsAChangedFileFromATouchedOne)
{
    TempFolder folder;
    const std::string path = folder.file("malvora.dat");
    write(path, "one brew");
    const auto stamp = std::filesystem::last_write_time(path);
    const std::optional<FileFingerprint> loaded = takefingerprint(path);
    ASSERT_TRUE(loaded);
    // 8 is the byte length of "one brew".
    EXPECT_EQ(loaded->size, 8u);
    EXPECT_EQ(comparefingerprint(*loaded, path), DiskState::unchanged);

    // A sync tool wrote the same bytes again: a new time, the same content.
    write(path, "one brew");
    // The bytes are the same and only the time is later, so the comparison must look past the time
    // and still report unchanged; it fills now with the fingerprint it takes.
    settime(path, stamp + std::chrono::seconds(5));
    FileFingerprint now;
    EXPECT_EQ(comparefingerprint(*loaded, path, &now), DiskState::unchanged);
    EXPECT_EQ(now.hash, loaded->hash);

    // The other computer's version, replaced by a rename, of the same size
    // and with the time the tool carried over.
    write(folder.file("incoming"), "two brew");
    // "two brew" has the same length as "one brew", so the size cannot tell the versions apart and
    // only the hash can.
    std::filesystem::rename(folder.file("incoming"), path);
    settime(path, stamp + std::chrono::seconds(9));
    EXPECT_EQ(comparefingerprint(*loaded, path, &now), DiskState::changed);
    EXPECT_NE(now.hash, loaded->hash);

    std::filesystem::remove(path);
    EXPECT_EQ(comparefingerprint(*loaded, path), DiskState::missing);
    // A missing file yields no fingerprint at all, not an empty one.
    EXPECT_FALSE(takefingerprint(path));
}

TEST(Fingerprint, HashFedInPiecesIsTheHashOfTheWhole)
{
    const std::string text = "a brew log of many brews, cut into pieces of every size";
    ByteHash whole;
    whole.add(text.data(), text.size());
    // Piece sizes 1 to 11 cut the 55-byte text so the last piece is often short; with piece 4, for
    // example, thirteen 4-byte pieces are followed by a 3-byte one.
    for (std::size_t piece = 1; piece <= 11; ++piece) {
        ByteHash pieces;
        for (std::size_t at = 0; at < text.size(); at += piece)
            pieces.add(text.data() + at, std::min(piece, text.size() - at));
        EXPECT_EQ(whole.value(), pieces.value()) << piece;
    }
    // Each variant differs from the text in one way: the first byte dropped, a zero byte appended,
    // or the byte at offset 30 replaced. Each must hash differently from the whole.
    for (const std::string& other : { text.substr(1), text + '\0', std::string(text).replace(30, 1, "x") }) {
        ByteHash hash;
        hash.add(other.data(), other.size());
        EXPECT_NE(whole.value(), hash.value()) << other;
    }
}

// A load hashes each block of records where it reads it, on whichever thread
// reads it: the file's hash is the same in whatever order its pieces come.
TEST(Fingerprint, FileHashTakesItsPiecesInAnyOrder)
{
    // The file is the bytes before recordsoffset, two full blocks of blockrecords records of
    // brewrecordsize bytes each, and a 100-byte tail, so the pieces fall where a load reads them.
    constexpr std::size_t blockbytes = blockrecords * brewrecordsize;
    std::string file(recordsoffset + 2 * blockbytes + 100, '\0');
    // Fills every byte from its index, so a piece hashed at the wrong offset would change the
    // result.
    for (std::size_t i = 0; i < file.size(); ++i)
        file[i] = char(i * 7 + i / 4099);
    // Piece p spans starts[p] to starts[p+1]; starts[4] is the file's end, so the pieces are 0 to
    // 3.
    const std::size_t starts[]
        = { 0, recordsoffset, recordsoffset + blockbytes, recordsoffset + 2 * blockbytes, file.size() };
    using Read = std::pair<std::size_t, std::size_t>; // the piece, and a length cut from its end
    // Each read hashes a piece at its own offset into a FileHash told the total size up front; a
    // cut of c hashes c bytes fewer than the whole piece.
    const auto feed = [&](const std::vector<Read>& reads) {
        FileHash hash(file.size());
        for (const auto& [piece, cut] : reads)
            hash.add(starts[piece], file.data() + starts[piece], starts[piece + 1] - starts[piece] - cut);
        return hash.value();
    };

    // The reference hash, from a FileHash given no size and fed in order in appends of 1 << 20
    // bytes; it counts the size itself.
    FileHash inorder;
    for (std::size_t at = 0; at < file.size(); at += 1 << 20)
        inorder.append(file.data() + at, std::min<std::size_t>(1 << 20, file.size() - at));
    ASSERT_TRUE(inorder.value());
    EXPECT_EQ(inorder.size(), file.size());
    // Feeding the pieces in the order 3, 1, 0, 2 must give the same value as reading the file in
    // order.
    EXPECT_EQ(feed({ { 3, 0 }, { 1, 0 }, { 0, 0 }, { 2, 0 } }), inorder.value());

    // Each of these feeds breaks exact coverage of the announced size in one way, and each must
    // leave value() empty.
    EXPECT_FALSE(feed({ { 0, 0 }, { 2, 0 }, { 3, 0 } })) << "a piece missing";
    EXPECT_FALSE(feed({ { 0, 0 }, { 1, 1 }, { 2, 0 }, { 3, 0 } })) << "a piece cut short";
    EXPECT_FALSE(feed({ { 0, 0 }, { 0, 0 }, { 1, 0 }, { 2, 0 }, { 3, 0 } })) << "a piece read twice";
    FileHash past(file.size());
    past.add(0, file.data(), file.size());
    EXPECT_TRUE(past.value());
    // The whole size is already covered, so one more byte at offset file.size() lies past it and
    // takes the value away.
    past.add(file.size(), "x", 1);
    EXPECT_FALSE(past.value()) << "a byte past the size";
}

// The fingerprint a load or a save takes on the way is the file's own.
TEST(Fingerprint, TakenFromTheBytesALoadReadsAndASaveWrites)
{
    TempFolder folder;
    const std::string path = folder.file("malvora.dat");
    {
        // Written through a plain DataFile, so the fingerprinting one below holds no fingerprint
        // until it loads.
        DataFile first(path);
        RecordList brews;
        createnewrec(brews, BrewFields {});
        ASSERT_TRUE(first.save(brews, "milk", false).status.isok());
    }
    FingerprintingFileOps ops(path);
    DataFile file(path, ops);
    EXPECT_FALSE(ops.fingerprint());
    auto loaded = file.load().loaded;
    ASSERT_TRUE(loaded);
    ASSERT_TRUE(ops.fingerprint());
    // Matches a fingerprint taken from the path, so the load hashed every byte it read.
    EXPECT_EQ(*ops.fingerprint(), *takefingerprint(path));

    createnewrec(loaded->records, BrewFields {});
    // The save adds a brew and new shopping text, and the fingerprint is replaced by that of the
    // bytes written.
    ASSERT_TRUE(file.save(loaded->records, "milk\r\nhops", true).status.isok());
    ASSERT_TRUE(ops.fingerprint());
    EXPECT_EQ(*ops.fingerprint(), *takefingerprint(path));
    EXPECT_EQ(comparefingerprint(*ops.fingerprint(), path), DiskState::unchanged);

    write(folder.file("incoming"), "another computer's");
    std::filesystem::rename(folder.file("incoming"), path);
    // A rename over the file leaves the stored fingerprint behind the file now on disk, so the
    // comparison reports changed.
    EXPECT_EQ(comparefingerprint(*ops.fingerprint(), path), DiskState::changed);
}
