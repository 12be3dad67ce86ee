#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>

#include "base/nativepath.h"
#include "records/datafile.h"
#include "sync/fingerprintops.h"
#include "tests/support/fakefileops.h"
#include "tests/support/fakemessages.h"
#include "tests/support/filebytes.h"
#include "tests/support/tempfolder.h"

namespace fs = std::filesystem;
using filebytes::Bytes;

namespace {

const std::string readonlymessage = "Cannot open password file for output.\nIt may be marked \"Read Only\"";

Bytes threebrewfile()
{
    Bytes file = filebytes::fileheader("1.92", "Malt\r\nHops");
    for (int n = 1; n <= 3; ++n)
        filebytes::append(file, filebytes::record(n, "Kit " + std::to_string(n), n - 1));
    return file;
}

// A load and a save with their outcomes shown as the window shows them.
std::optional<LoadedFile> loadshown(DataFile&& file, Messages& messages)
{
    LoadResult result = file.load();
    if (!result.status.isok())
        messages.showmsg(result.status.message(), result.status.detail());
    return std::move(result.loaded);
}
std::optional<LoadedFile> loadshown(DataFile& file, Messages& messages)
{
    return loadshown(std::move(file), messages);
}

bool saveshown(
    DataFile& file, const RecordList& records, std::string_view shopping, bool backups, Messages& messages)
{
    const SaveResult result = file.save(records, shopping, backups);
    for (const std::string& notice : result.notices)
        messages.showmsg(notice);
    if (!result.status.isok())
        messages.showmsg(result.status.message(), result.status.detail());
    return result.status.isok();
}
bool saveshown(
    DataFile&& file, const RecordList& records, std::string_view shopping, bool backups, Messages& messages)
{
    return saveshown(file, records, shopping, backups, messages);
}

} // namespace

class DataFileTest : public ::testing::Test {
protected:
    TempFolder folder;
    std::string path = folder.file("malvora.dat");
    FakeMessages messages;
};

TEST_F(DataFileTest, LoadAndSaveGiveBackTheSameBytes)
{
    const Bytes original = threebrewfile();
    filebytes::write(path, original);
    DataFile file(path);
    auto loaded = loadshown(file, messages);
    ASSERT_TRUE(loaded);
    ASSERT_EQ(loaded->records.size(), 3u);
    EXPECT_EQ(loaded->shoppinglist, "Malt\r\nHops");
    EXPECT_EQ(loaded->records[2]->recordtype, kindModifiedKit);

    ASSERT_TRUE(saveshown(file, loaded->records, loaded->shoppinglist, false, messages));
    EXPECT_EQ(filebytes::read(path), original);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(DataFileTest, SampleFileOfThreeHundredBrewsRoundTrips)
{
    const fs::path sample = fs::path(MALVORA_SOURCE_DIR) / "tests/data/malvora-300.dat";
    ASSERT_TRUE(fs::exists(sample)) << sample << " is missing";
    const Bytes original = filebytes::read(sample);
    filebytes::write(path, original);
    DataFile file(path);
    auto loaded = loadshown(file, messages);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->records.size(), 300u);
    ASSERT_TRUE(saveshown(file, loaded->records, loaded->shoppinglist, false, messages));
    EXPECT_EQ(filebytes::read(path), original);
}

TEST_F(DataFileTest, UnknownHeaderAndReservedBytesAreKept)
{
    Bytes original = threebrewfile();
    original[4] = 0xAB; // not written by the program
    original[200] = 0xCD;
    original[322 + 101 + 5] = 'x'; // text of a reserved entry whose length is 0
    filebytes::write(path, original);
    DataFile file(path);
    auto loaded = loadshown(file, messages);
    ASSERT_TRUE(loaded);
    ASSERT_TRUE(saveshown(file, loaded->records, loaded->shoppinglist, false, messages));
    EXPECT_EQ(filebytes::read(path), original);
}

TEST_F(DataFileTest, EmptyListSavesTheFixedBlocksOnly)
{
    DataFile file(path);
    ASSERT_TRUE(saveshown(file, {}, "", false, messages));
    const Bytes saved = filebytes::read(path);
    EXPECT_EQ(saved.size(), 16423u);
    EXPECT_EQ(saved, filebytes::fileheader("1.92"));
}

TEST_F(DataFileTest, ShortLastPieceIsIgnored)
{
    Bytes bytes = threebrewfile();
    bytes.resize(bytes.size() + 100, 7);
    filebytes::write(path, bytes);
    auto loaded = loadshown(DataFile(path), messages);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->records.size(), 3u);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(DataFileTest, ShoppingListStopsAtItsFirstZeroByte)
{
    Bytes bytes = filebytes::fileheader("1.92", "Malt");
    bytes[10422 + 5] = 'X';
    filebytes::write(path, bytes);
    auto loaded = loadshown(DataFile(path), messages);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->shoppinglist, "Malt");
    EXPECT_TRUE(loaded->records.empty());
}

TEST_F(DataFileTest, BrokenFilesGiveTheirMessageAndNothing)
{
    struct Case {
        const char* what;
        Bytes bytes;
        std::string message;
    };
    Bytes badmagic = threebrewfile();
    badmagic[2] = 'X';
    Bytes shortshopping = threebrewfile();
    shortshopping.resize(16422);
    Bytes shortheader = threebrewfile();
    shortheader.resize(321);
    Bytes shortreserved = threebrewfile();
    shortreserved.resize(400);
    const Case cases[] = {
        { "321-byte file", shortheader, "File read error" },
        { "empty file", Bytes {}, "File read error" },
        { "wrong magic", badmagic, "File is of an invalid format" },
        { "short reserved block", shortreserved, "File is corrupted" },
        { "short shopping list", shortshopping, "File is corrupted" },
    };
    for (const Case& c : cases) {
        filebytes::write(path, c.bytes);
        FakeMessages m;
        EXPECT_FALSE(loadshown(DataFile(path), m)) << c.what;
        EXPECT_EQ(m.shown, std::vector<std::string> { c.message }) << c.what;
    }
}

TEST_F(DataFileTest, ReadOnlyFileCannotBeLoaded)
{
    filebytes::write(path, threebrewfile());
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_FALSE(loadshown(DataFile(path), messages));
    EXPECT_EQ(messages.shown, std::vector<std::string> { readonlymessage });
}

TEST_F(DataFileTest, OldVersionsAreUpgradedAsTheyLoad)
{
    struct Case {
        std::string version;
        bool old;
    };
    for (const Case& c :
        { Case { "1.0", true }, Case { "1.1", true }, Case { "1.2", true }, Case { "1.15", true },
            Case { "", true }, Case { "1.20", false }, Case { "1.3", false }, Case { "1.92", false } }) {
        EXPECT_EQ(isoldversion(c.version), c.old) << c.version;
        Bytes bytes = filebytes::fileheader(c.version);
        filebytes::append(bytes, filebytes::record(1, "Kit", kindExtract));
        filebytes::write(path, bytes);
        DataFile file(path);
        auto loaded = loadshown(file, messages);
        ASSERT_TRUE(loaded);
        const tbaccrec& rec = *loaded->records[0];
        EXPECT_EQ(+rec.recordtype, c.old ? kindKit : kindExtract) << c.version;
        EXPECT_EQ(getextractsstring(rec), c.old ? "" : "Light malt") << c.version;
        EXPECT_EQ(+rec.fermkgused, c.old ? notgivenreal : 1.5) << c.version;

        ASSERT_TRUE(saveshown(file, loaded->records, "", false, messages));
        const Bytes saved = filebytes::read(path);
        EXPECT_EQ(std::string(saved.begin() + 6, saved.begin() + 11),
            "\x04"
            "1.92");
    }
}

TEST_F(DataFileTest, LoadCleansWhatTheProgramNeverWrites)
{
    Bytes bytes = filebytes::fileheader();
    Bytes rec = filebytes::record(1, "Kit");
    rec[105] = 9; // spare byte
    rec[4 + 1 + 3 + 2] = 'q'; // after the kit text
    rec[3544 + 10] = 1; // reserved bytes
    rec[1132 + 20] = 'n'; // notes after their terminator
    filebytes::append(bytes, rec);
    filebytes::write(path, bytes);
    DataFile file(path);
    auto loaded = loadshown(file, messages);
    ASSERT_TRUE(loaded);
    ASSERT_TRUE(saveshown(file, loaded->records, "", false, messages));

    Bytes expected = filebytes::fileheader();
    filebytes::append(expected, filebytes::record(1, "Kit"));
    EXPECT_EQ(filebytes::read(path), expected);
}

// Notes and extracts without a terminator keep all but their last byte.
TEST_F(DataFileTest, LoadEndsNotesAndExtractsThatFillTheirWholeSpace)
{
    Bytes bytes = filebytes::fileheader();
    Bytes rec = filebytes::record(1, "Kit");
    std::fill(rec.begin() + 1132, rec.begin() + 1132 + 2000, 'n');
    std::fill(rec.begin() + 3136, rec.begin() + 3136 + 400, 'x');
    filebytes::append(bytes, rec);
    rec[3136 + 10] = 0; // a terminator, text after it
    filebytes::append(bytes, rec);
    filebytes::write(path, bytes);
    auto loaded = loadshown(DataFile(path), messages);
    ASSERT_TRUE(loaded);
    ASSERT_EQ(loaded->records.size(), 2u);
    EXPECT_EQ(getnotesstring(*loaded->records[0]), std::string(1999, 'n'));
    EXPECT_EQ(getextractsstring(*loaded->records[0]), std::string(399, 'x'));
    EXPECT_EQ(loaded->records[0]->notes[1999], '\0');
    EXPECT_EQ(loaded->records[0]->extracts[399], '\0');
    EXPECT_EQ(getextractsstring(*loaded->records[1]), std::string(10, 'x'));
    EXPECT_EQ(std::count(loaded->records[1]->extracts, loaded->records[1]->extracts + 400, '\0'), 390);
}

TEST_F(DataFileTest, OverlongLengthByteReadsOneHundredBytes)
{
    Bytes bytes = filebytes::fileheader();
    Bytes rec = filebytes::record(1, std::string(100, 'k'));
    rec[4] = 250;
    filebytes::append(bytes, rec);
    filebytes::write(path, bytes);
    auto loaded = loadshown(DataFile(path), messages);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(getshortstring(loaded->records[0]->kit), std::string(100, 'k'));
    EXPECT_EQ(+loaded->records[0]->kit.len, 100);
    EXPECT_EQ(+loaded->records[0]->b1, 0);
}

TEST_F(DataFileTest, BackupHoldsTheFileAsItWasBeforeTheSave)
{
    DataFile file(path);
    RecordList list;
    createnewrec(list, examplerecord(45000.0));
    ASSERT_TRUE(saveshown(file, list, "first", true, messages));
    EXPECT_FALSE(fs::exists(backupname(path)));
    const Bytes first = filebytes::read(path);

    createnewrec(list, examplerecord(45001.0));
    ASSERT_TRUE(saveshown(file, list, "second", true, messages));
    EXPECT_EQ(filebytes::read(backupname(path)), first);
    EXPECT_EQ(filebytes::read(path).size(), 16423u + 2 * 4132u);

    ASSERT_TRUE(saveshown(file, list, "third", false, messages));
    EXPECT_EQ(filebytes::read(backupname(path)), first);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 2);
}

TEST_F(DataFileTest, FailedWriteLeavesThePreviousFileWhole)
{
    const Bytes original = threebrewfile();
    filebytes::write(path, original);
    FaultyFileOps ops;
    DataFile file(path, ops);
    auto loaded = loadshown(file, messages);
    ASSERT_TRUE(loaded);

    for (int failing : { 0, 2, 4 }) {
        ops.failingwrite = failing;
        FakeMessages m;
        EXPECT_FALSE(saveshown(file, loaded->records, "changed", true, m));
        EXPECT_EQ(m.shown, std::vector<std::string> { "File write error" });
        EXPECT_EQ(filebytes::read(path), original);
        EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1);
    }
}

#ifndef _WIN32
// A brewer who closed the data file to others finds it closed after saves,
// and its backup and the copy behind it as well.
TEST_F(DataFileTest, SaveKeepsTheFilesPermissions)
{
    const auto perms = [](const std::string& p) { return fs::status(p).permissions(); };
    const fs::perms owneronly = fs::perms::owner_read | fs::perms::owner_write;
    DataFile file(path);
    ASSERT_TRUE(saveshown(file, {}, "", true, messages));
    fs::permissions(path, owneronly);
    ASSERT_TRUE(saveshown(file, {}, "first", true, messages));
    ASSERT_TRUE(saveshown(file, {}, "second", true, messages));
    EXPECT_EQ(perms(path), owneronly);
    EXPECT_EQ(perms(backupname(path)), owneronly);

    FaultyFileOps nolinks;
    nolinks.nolinks = true;
    DataFile copying(path, nolinks);
    ASSERT_TRUE(saveshown(copying, {}, "third", true, messages));
    EXPECT_EQ(perms(path), owneronly);
    EXPECT_EQ(perms(backupname(path)), owneronly) << "a backup made by a copy";
    EXPECT_TRUE(messages.shown.empty());
}
#endif

TEST_F(DataFileTest, FileThatCannotBeCreatedIsReported)
{
    FaultyFileOps ops;
    ops.failcreate = true;
    EXPECT_FALSE(saveshown(DataFile(path, ops), {}, "", true, messages));
    EXPECT_EQ(messages.shown, std::vector<std::string> { "File write error" });
    EXPECT_FALSE(fs::exists(path));
}

TEST_F(DataFileTest, UnreadableFileIsKeptAsideBeforeTheFirstSave)
{
    const Bytes broken(500, 'x');
    filebytes::write(path, broken);
    DataFile file(path);
    EXPECT_FALSE(loadshown(file, messages));

    RecordList list;
    createnewrec(list, examplerecord(45000.0));
    ASSERT_TRUE(saveshown(file, list, "", true, messages));
    ASSERT_FALSE(file.keptname().empty());
    EXPECT_EQ(filebytes::read(file.keptname()), broken);
    EXPECT_EQ(filebytes::read(path).size(), 16423u + 4132u);
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_NE(messages.shown[1].find(file.keptname()), std::string::npos);

    // Only the first save moves a file aside.
    ASSERT_TRUE(saveshown(file, list, "", true, messages));
    EXPECT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(filebytes::read(file.keptname()), broken);
}

TEST_F(DataFileTest, ReadErrorFailsTheLoadAndTheFileIsKeptAside)
{
    Bytes original = threebrewfile();
    for (int n = 4; n <= 4200; ++n) // more than one batch of records
        filebytes::append(original, filebytes::record(n, "Kit"));
    // Reads: the header, the reserved block, the shopping list, then the
    // first pieces of the two blocks of records, which are read at once.
    for (int failing : { 0, 1, 2, 3, 4 }) {
        SCOPED_TRACE(failing);
        filebytes::write(path, original);
        FaultyFileOps ops;
        ops.failingread = failing;
        DataFile file(path, ops);
        FakeMessages m;
        EXPECT_FALSE(loadshown(file, m));
        EXPECT_EQ(m.shown, std::vector<std::string> { "File read error" });

        ASSERT_TRUE(saveshown(file, {}, "", true, m));
        EXPECT_EQ(filebytes::read(file.keptname()), original);
        fs::remove(file.keptname());
    }
}

// A file that another program makes shorter or longer while its blocks are
// read at once is read again, in order, as it is then; and the fingerprint
// taken on the way is that of the file read.
TEST_F(DataFileTest, FileChangedWhileItsBlocksAreReadIsReadAgainAsItIsNow)
{
    Bytes original = filebytes::fileheader();
    for (int n = 1; n <= 8200; ++n) // three blocks of records
        filebytes::append(original, filebytes::record(n, "Kit"));
    for (const int changedto : { 5000, 8199, 8201, 9000 }) {
        SCOPED_TRACE(changedto);
        filebytes::write(path, original);
        FaultyFileOps faulty;
        std::once_flag changed;
        faulty.beforereadat = [&] {
            std::call_once(changed, [&] {
                const std::uintmax_t size = recordsoffset + std::uintmax_t(changedto) * brewrecordsize;
                if (changedto < 8200) {
                    fs::resize_file(path, size);
                    return;
                }
                std::ofstream more(path, std::ios::binary | std::ios::app);
                for (int n = 8201; n <= changedto; ++n) {
                    const Bytes record = filebytes::record(n, "Kit");
                    more.write(reinterpret_cast<const char*>(record.data()), std::streamsize(record.size()));
                }
            });
        };
        FingerprintingFileOps ops(path, faulty);
        const std::optional<LoadedFile> loaded = loadshown(DataFile(path, ops), messages);
        ASSERT_TRUE(loaded);
        ASSERT_EQ(loaded->records.size(), std::size_t(changedto));
        for (int n = 1; n <= changedto; ++n)
            ASSERT_EQ(loaded->records[std::size_t(n - 1)]->num, n);
        ASSERT_TRUE(ops.fingerprint());
        EXPECT_EQ(ops.fingerprint()->hash, takefingerprint(path)->hash);
    }
    EXPECT_TRUE(messages.shown.empty());
}

namespace {

// The names in a folder, sorted.
std::vector<std::string> namesin(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(utf8path(entry.path().filename()));
    std::sort(names.begin(), names.end());
    return names;
}

RecordList brews(int count, const std::string& kit)
{
    RecordList list;
    for (int n = 1; n <= count; ++n) {
        BrewFields f;
        f.num = n;
        f.kit = kit + " " + std::to_string(n);
        createnewrec(list, f);
    }
    return list;
}

} // namespace

TEST_F(DataFileTest, SaveRemovesWhatInterruptedSavesLeftAndNothingElse)
{
    const Bytes original = threebrewfile();
    filebytes::write(path, original);
    const std::vector<std::string> litter = { "malvora.dat.new", "malvora.dat.new-2", "malvora.dat.new-17" };
    const std::vector<std::string> kept = { "malvora.dat.new-", "malvora.dat.new-2x", "malvora.dat.newer",
        "malvora.dat.unreadable", "other.dat.new", "xmalvora.dat.new" };
    for (const std::string& name : litter)
        filebytes::write(folder.file(name), original);
    for (const std::string& name : kept)
        filebytes::write(folder.file(name), original);

    DataFile file(path);
    auto loaded = loadshown(file, messages);
    ASSERT_TRUE(loaded);
    ASSERT_TRUE(saveshown(file, loaded->records, "", true, messages));
    std::vector<std::string> want = kept;
    want.push_back("malvora.dat");
    want.push_back("malvora.dat_bak");
    std::sort(want.begin(), want.end());
    EXPECT_EQ(namesin(folder.path()), want);
    EXPECT_EQ(filebytes::read(backupname(path)), original);
    for (const std::string& name : kept)
        EXPECT_EQ(filebytes::read(folder.file(name)), original) << name;
}

TEST_F(DataFileTest, DataFileAndBackupAreThereAtEveryStepOfASave)
{
    saveshown(DataFile(path), brews(2, "Older"), "", false, messages);
    const Bytes older = filebytes::read(path);
    for (const bool nolinks : { false, true }) {
        SCOPED_TRACE(nolinks ? "without hard links" : "with hard links");
        filebytes::write(backupname(path), older);
        saveshown(DataFile(path), brews(3, "Old"), "", false, messages);
        const Bytes old = filebytes::read(path);
        FaultyFileOps ops;
        ops.nolinks = nolinks;
        int steps = 0;
        ops.afterstep = [&] {
            ++steps;
            const Bytes data = filebytes::read(path);
            const Bytes backup = filebytes::read(backupname(path));
            EXPECT_TRUE(data == old || data.size() == 16423u + 4 * 4132u) << "step " << steps;
            EXPECT_TRUE(backup == older || backup == old) << "step " << steps;
        };
        ASSERT_TRUE(saveshown(DataFile(path, ops), brews(4, "New"), "", true, messages));
        EXPECT_GT(steps, 3);
        EXPECT_EQ(filebytes::read(backupname(path)), old);
        EXPECT_EQ(namesin(folder.path()), (std::vector<std::string> { "malvora.dat", "malvora.dat_bak" }));
    }
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(DataFileTest, FullDiskLeavesTheOldFilesAndNoTemporaryFile)
{
    saveshown(DataFile(path), brews(20, "Older"), "", false, messages);
    const Bytes older = filebytes::read(path);
    const RecordList list = brews(21, "New");
    const Bytes newfile = [&] {
        TempFolder other;
        saveshown(DataFile(other.file("new.dat")), list, "", false, messages);
        return filebytes::read(other.file("new.dat"));
    }();
    // Writes 0 to 23 make the new file (three blocks, then 21 records); write
    // 24 copies the old file to the backup when there are no hard links.
    for (const bool nolinks : { false, true }) {
        for (const int failing : { 0, 1, 3, 23, 24 }) {
            SCOPED_TRACE(
                std::string(nolinks ? "without" : "with") + " links, write " + std::to_string(failing));
            filebytes::write(backupname(path), older);
            saveshown(DataFile(path), brews(3, "Old"), "", false, messages);
            const Bytes old = filebytes::read(path);
            FaultyFileOps ops;
            ops.nolinks = nolinks;
            ops.failerror = ENOSPC;
            ops.failingwrite = failing;
            FakeMessages m;
            const bool saved = saveshown(DataFile(path, ops), list, "", true, m);

            const bool newfilefails = failing < 24;
            const bool backupfails = !newfilefails && nolinks;
            EXPECT_EQ(saved, !newfilefails);
            EXPECT_EQ(filebytes::read(path), newfilefails ? old : newfile);
            EXPECT_EQ(filebytes::read(backupname(path)), saved && !backupfails ? old : older);
            std::vector<std::string> shown;
            if (newfilefails || backupfails)
                shown.push_back(newfilefails ? "File write error" : "Warning: could not create backup file");
            EXPECT_EQ(m.shown, shown);
            EXPECT_EQ(
                namesin(folder.path()), (std::vector<std::string> { "malvora.dat", "malvora.dat_bak" }));
        }
    }
}

// A folder whose name needs more than ASCII is the same folder for the save,
// the backup and the load.
TEST_F(DataFileTest, FolderWithLettersBeyondAsciiSavesAndLoadsBack)
{
    const std::string name = "J\u00F6rg's br\u00FChs \u20AC";
    const std::string inner = utf8path(folder.path()) + "/" + name;
    ASSERT_TRUE(fs::create_directory(nativepath(inner)));
    const std::string datafile = inner + "/malvora.dat";
    const RecordList list = brews(300, "Caf\xE9");
    DataFile file(datafile);
    ASSERT_TRUE(saveshown(file, list, "Malt\r\nHops", true, messages));
    ASSERT_TRUE(saveshown(file, list, "Malt\r\nHops", true, messages));
    EXPECT_TRUE(messages.shown.empty());

    auto loaded = loadshown(DataFile(datafile), messages);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->shoppinglist, "Malt\r\nHops");
    ASSERT_EQ(loaded->records.size(), list.size());
    for (std::size_t i = 0; i < list.size(); ++i)
        EXPECT_EQ(std::memcmp(loaded->records[i].get(), list[i].get(), brewrecordsize), 0) << i;
    EXPECT_EQ(filebytes::read(nativepath(backupname(datafile))), filebytes::read(nativepath(datafile)));
    // The folder carries its name as written, not as the ANSI code page reads it.
    EXPECT_EQ(namesin(folder.path()), std::vector<std::string> { name });
}
