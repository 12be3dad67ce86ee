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

void write(const std::string& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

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
    EXPECT_EQ(loaded->size, 8u);
    EXPECT_EQ(comparefingerprint(*loaded, path), DiskState::unchanged);

    // A sync tool wrote the same bytes again: a new time, the same content.
    write(path, "one brew");
    settime(path, stamp + std::chrono::seconds(5));
    FileFingerprint now;
    EXPECT_EQ(comparefingerprint(*loaded, path, &now), DiskState::unchanged);
    EXPECT_EQ(now.hash, loaded->hash);

    // The other computer's version, replaced by a rename, of the same size
    // and with the time the tool carried over.
    write(folder.file("incoming"), "two brew");
    std::filesystem::rename(folder.file("incoming"), path);
    settime(path, stamp + std::chrono::seconds(9));
    EXPECT_EQ(comparefingerprint(*loaded, path, &now), DiskState::changed);
    EXPECT_NE(now.hash, loaded->hash);

    std::filesystem::remove(path);
    EXPECT_EQ(comparefingerprint(*loaded, path), DiskState::missing);
    EXPECT_FALSE(takefingerprint(path));
}

TEST(Fingerprint, HashFedInPiecesIsTheHashOfTheWhole)
{
    const std::string text = "a brew log of many brews, cut into pieces of every size";
    ByteHash whole;
    whole.add(text.data(), text.size());
    for (std::size_t piece = 1; piece <= 11; ++piece) {
        ByteHash pieces;
        for (std::size_t at = 0; at < text.size(); at += piece)
            pieces.add(text.data() + at, std::min(piece, text.size() - at));
        EXPECT_EQ(whole.value(), pieces.value()) << piece;
    }
    for (const std::string& other : { text.substr(1), text + '\0', std::string(text).replace(30, 1, "x") }) {
        ByteHash hash;
        hash.add(other.data(), other.size());
        EXPECT_NE(whole.value(), hash.value()) << other;
    }
}

// The fingerprint a load or a save takes on the way is the file's own.
TEST(Fingerprint, TakenFromTheBytesALoadReadsAndASaveWrites)
{
    TempFolder folder;
    const std::string path = folder.file("malvora.dat");
    {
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
    EXPECT_EQ(*ops.fingerprint(), *takefingerprint(path));

    createnewrec(loaded->records, BrewFields {});
    ASSERT_TRUE(file.save(loaded->records, "milk\r\nhops", true).status.isok());
    ASSERT_TRUE(ops.fingerprint());
    EXPECT_EQ(*ops.fingerprint(), *takefingerprint(path));
    EXPECT_EQ(comparefingerprint(*ops.fingerprint(), path), DiskState::unchanged);

    write(folder.file("incoming"), "another computer's");
    std::filesystem::rename(folder.file("incoming"), path);
    EXPECT_EQ(comparefingerprint(*ops.fingerprint(), path), DiskState::changed);
}
