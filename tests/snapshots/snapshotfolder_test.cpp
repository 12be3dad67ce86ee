#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "../records/numberedbrews.h"
#include "base/calendar.h"
#include "base/paths.h"
#include "records/datafile.h"
#include "snapshots/snapshotfolder.h"
#include "tests/support/fakefileops.h"
#include "tests/support/tempfolder.h"

namespace fs = std::filesystem;

namespace {

TDateTime at(int day, int hour = 12, int minute = 0, int second = 0)
{
    return encodedate(2025, 1, day) + (hour * 3600 + minute * 60 + second) / 86400.0;
}

TEST(SnapshotNames, NameCarriesTheTimeItWasTaken)
{
    const std::string data = "/home/b/malvora.dat";
    EXPECT_EQ(snapshotname(data, at(15, 9, 30, 5)), "malvora-2025-01-15-093005.dat");
    const auto back = snapshottime(data, "malvora-2025-01-15-093005.dat");
    ASSERT_TRUE(back);
    EXPECT_NEAR(*back, at(15, 9, 30, 5), 0.5 / 86400);
    for (const char* other : { "malvora.dat", "malvora.dat_bak", "malvora-2025-01-15-093005.dat.part",
             "other-2025-01-15-093005.dat", "malvora-2025-02-30-093005.dat", "malvora-2025-01-15-253005.dat",
             "malvora-2025-01-15-0930x5.dat", "malvora-2025-01-15-093005.txt" })
        EXPECT_FALSE(snapshottime(data, other)) << other;
}

class SnapshotFolderTest : public ::testing::Test {
protected:
    TempFolder temp;
    std::string datafile() const { return temp.file("malvora.dat"); }
    SnapshotFolder folder { temp.file("malvora.dat") };

    void writedata(int brews, const std::string& shopping = {})
    {
        ASSERT_TRUE(DataFile(datafile()).save(numberedbrews(brews), shopping, false).status.isok());
    }

    std::vector<std::size_t> brewcounts() const
    {
        std::vector<std::size_t> counts;
        for (const Snapshot& s : folder.list(at(31)))
            counts.push_back(s.brews.value_or(999));
        return counts;
    }
};

// The first save of a day keeps the file as it was before that save; later
// saves of the day take none.
TEST_F(SnapshotFolderTest, OneSnapshotADayOfTheFileBeforeItsFirstSave)
{
    writedata(1);
    EXPECT_TRUE(folder.beforesave(at(15, 9), 30).isok());
    writedata(2);
    EXPECT_TRUE(folder.beforesave(at(15, 18), 30).isok());
    writedata(3);
    EXPECT_TRUE(folder.beforesave(at(16, 8), 30).isok());
    writedata(4);
    EXPECT_EQ(brewcounts(), (std::vector<std::size_t> { 3, 1 }));
    const auto list = folder.list(at(31));
    EXPECT_EQ(fs::path(list[0].path).filename(), "malvora-2025-01-16-080000.dat");
    EXPECT_EQ(list[0].size, recordsoffset + 3 * brewrecordsize);
}

TEST_F(SnapshotFolderTest, NoDataFileYetGivesNoSnapshot)
{
    EXPECT_TRUE(folder.beforesave(at(15), 30).isok());
    EXPECT_TRUE(folder.list(at(31)).empty());
}

struct KeepCase {
    int keepdays;
    std::vector<std::size_t> left; // brew counts, newest first
};

class SnapshotKeepTest : public SnapshotFolderTest, public ::testing::WithParamInterface<KeepCase> { };

// Snapshots on the 1st, 3rd, 4th and 8th (that one by a restore): the last N days that have
// any are kept; 0 takes none and removes none.
TEST_P(SnapshotKeepTest, LastDaysAreKept)
{
    int brews = 0;
    for (int day : { 1, 3, 4 }) {
        writedata(++brews);
        ASSERT_TRUE(folder.beforesave(at(day), 30).isok());
    }
    writedata(++brews);
    ASSERT_TRUE(folder.take(at(8, 7)).isok());
    writedata(++brews);
    EXPECT_TRUE(folder.beforesave(at(8, 9), GetParam().keepdays).isok());
    EXPECT_EQ(brewcounts(), GetParam().left);
}

INSTANTIATE_TEST_SUITE_P(Days, SnapshotKeepTest,
    ::testing::Values(KeepCase { 30, { 4, 3, 2, 1 } }, KeepCase { 3, { 4, 3, 2 } }, KeepCase { 2, { 4, 3 } },
        KeepCase { 1, { 4 } }, KeepCase { 0, { 4, 3, 2, 1 } }));

TEST_F(SnapshotFolderTest, TakeNamesTwoSnapshotsOfOneSecondApart)
{
    writedata(1);
    ASSERT_TRUE(folder.take(at(15)).isok());
    ASSERT_TRUE(folder.take(at(15)).isok());
    EXPECT_EQ(folder.list(at(31)).size(), 2u);
}

TEST_F(SnapshotFolderTest, UnreadableSnapshotsAreListedAsSuchAndOtherFilesIgnored)
{
    fs::create_directories(folder.folder());
    std::ofstream(folder.folder() + "/malvora-2025-01-10-120000.dat") << "not a data file";
    std::ofstream(folder.folder() + "/malvora-2025-01-11-120000.dat") << std::string(400, '\3');
    std::ofstream(folder.folder() + "/notes.txt") << "mine";
    writedata(2);
    ASSERT_TRUE(folder.take(at(12)).isok());
    const auto list = folder.list(at(31));
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].brews, 2u);
    EXPECT_FALSE(list[1].brews);
    EXPECT_FALSE(list[2].brews);
    EXPECT_EQ(list[2].size, 15u);
}

// A copy that cannot be read or written whole leaves no snapshot and no part.
TEST_F(SnapshotFolderTest, FailedCopyLeavesNothingAndSaysSo)
{
    for (const bool reading : { false, true }) {
        FaultyFileOps faulty;
        (reading ? faulty.failingread : faulty.failingwrite) = 0;
        faulty.failerror = ENOSPC;
        writedata(2);
        SnapshotFolder failing(datafile(), faulty);
        EXPECT_FALSE(failing.beforesave(at(15), 30).isok()) << reading;
        EXPECT_TRUE(fs::is_empty(failing.folder())) << reading;
    }
}

// A snapshot dated after now (the clock was once ahead) is kept, listed as
// such, and takes none of the kept days: with one day kept, the real
// snapshots still follow one another.
TEST_F(SnapshotFolderTest, FutureSnapshotsTakeNoKeptDay)
{
    fs::create_directories(folder.folder());
    writedata(9);
    const std::string future = folder.folder() + "/" + snapshotname(datafile(), encodedate(2031, 5, 1));
    fs::copy_file(datafile(), future);
    for (int day : { 15, 16 }) {
        writedata(day);
        ASSERT_TRUE(folder.beforesave(at(day), 1).isok());
    }
    EXPECT_EQ(brewcounts(), (std::vector<std::size_t> { 9, 16 })) << "the future one and the 16th";
    const auto listed = folder.list(at(16));
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_TRUE(listed[0].future);
    EXPECT_FALSE(listed[1].future);
    EXPECT_EQ(folder.list(encodedate(2031, 6, 1))[0].future, false) << "once its day has come";
}

// A restore saves without pruning: the snapshot it restores from stays.
TEST_F(SnapshotFolderTest, SaveThatKeepsAllRemovesNone)
{
    for (int day : { 15, 16 }) {
        writedata(day);
        ASSERT_TRUE(folder.beforesave(at(day), 1, SnapshotFolder::Pruning::keepall).isok());
    }
    EXPECT_EQ(brewcounts(), (std::vector<std::size_t> { 16, 15 }));
}

std::string readfile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return { std::istreambuf_iterator<char>(in), {} };
}

// Each snapshot taken gets the readings beside it, under its own name, and
// loses them when it is pruned. No readings to keep leave no file.
TEST_F(SnapshotFolderTest, ReadingsAreKeptBesideEachSnapshotAndPrunedWithIt)
{
    int copies = 0;
    folder.setreadingscopier([&](const std::string& target) {
        if (++copies > 1) // the first time there are no readings yet
            std::ofstream(target) << "readings " << copies;
        return Status::ok();
    });
    fs::create_directories(folder.folder());
    // Readings left of a snapshot removed by hand are not written over.
    const std::string orphan = folder.folder() + "/malvora-2025-01-16-120000.readings.sqlite";
    std::ofstream(orphan) << "orphan";
    for (int day : { 15, 16, 17 }) {
        writedata(day);
        ASSERT_TRUE(folder.beforesave(at(day), 2).isok());
    }
    const auto list = folder.list(at(31));
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(fs::path(list[1].path).filename(), "malvora-2025-01-16-120001.dat");
    EXPECT_EQ(readfile(readingsdatabasename(list[0].path)), "readings 3");
    EXPECT_EQ(readfile(readingsdatabasename(list[1].path)), "readings 2");
    EXPECT_TRUE(list[0].readings && list[1].readings);
    EXPECT_EQ(readfile(orphan), "orphan");

    ASSERT_TRUE(folder.beforesave(at(18), 1).isok());
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(folder.folder()))
        left.push_back(entry.path().filename().string());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left,
        (std::vector<std::string> { "malvora-2025-01-16-120000.readings.sqlite",
            "malvora-2025-01-18-120000.dat", "malvora-2025-01-18-120000.readings.sqlite" }))
        << "the readings go with their snapshot; the orphan is not one's";
}

// Readings that could not be copied are said, and the data file's snapshot
// stays; a data file that could not be copied gets no readings.
TEST_F(SnapshotFolderTest, ReadingsThatCannotBeCopiedLeaveTheSnapshot)
{
    int calls = 0;
    folder.setreadingscopier([&](const std::string&) {
        ++calls;
        return Status::failed("disk full");
    });
    writedata(2);
    const SnapshotTaken taken = folder.take(at(15));
    EXPECT_TRUE(taken.datafile.isok());
    EXPECT_EQ(taken.readings.message(), "disk full");
    ASSERT_EQ(folder.list(at(31)).size(), 1u);
    EXPECT_FALSE(folder.list(at(31))[0].readings);

    FaultyFileOps faulty;
    faulty.failingwrite = 0;
    SnapshotFolder failing(datafile(), faulty);
    failing.setreadingscopier([&](const std::string&) {
        ++calls;
        return Status::ok();
    });
    EXPECT_FALSE(failing.take(at(16)).datafile.isok());
    EXPECT_EQ(calls, 1);
}

// Copies a kill cut short are removed at the next save, whatever the days
// kept; other files with ".part" in their names stay.
TEST_F(SnapshotFolderTest, SaveRemovesPartsOfInterruptedCopies)
{
    fs::create_directories(folder.folder());
    const std::string snapshot = folder.folder() + "/malvora-2025-01-10-120000.dat";
    const std::string readings = readingsdatabasename(snapshot);
    const std::vector<std::string> litter
        = { snapshot + ".part", snapshot + ".part-2", readings + ".part", readings + ".part-journal" };
    const std::vector<std::string> kept = { folder.folder() + "/notes.part", snapshot + ".partial",
        folder.folder() + "/other-2025-01-10-120000.dat.part", readings,
        folder.folder() + "/other-2025-01-10-120000.readings.sqlite.part" };
    for (const std::string& file : litter)
        std::ofstream(file) << "cut short";
    for (const std::string& file : kept)
        std::ofstream(file) << "mine";
    writedata(1);
    ASSERT_TRUE(folder.beforesave(at(15), 0).isok());
    for (const std::string& file : litter)
        EXPECT_FALSE(fs::exists(file)) << file;
    for (const std::string& file : kept)
        EXPECT_TRUE(fs::exists(file)) << file;
}

// A snapshot holds the brewer's data as the file does: no more readable.
// (Windows keeps no such permission bits.)
#ifndef _WIN32
TEST_F(SnapshotFolderTest, SnapshotHasTheDataFilesPermissions)
{
    writedata(1);
    fs::permissions(datafile(), fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_TRUE(folder.take(at(15)).isok());
    EXPECT_EQ(fs::status(folder.list(at(31))[0].path).permissions(),
        fs::perms::owner_read | fs::perms::owner_write);
}
#endif

} // namespace
