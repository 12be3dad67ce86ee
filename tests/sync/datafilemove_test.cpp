/*
 * Tests movedatafile, which moves the data file and the files that belong to it (its _bak copy,
 * its readings database and the backups named after it) into another folder, and returns the new
 * path or a problem text. A fixture fills a home folder with those files plus look-alikes that
 * must stay. Each test runs the move through real file operations or through FaultyFileOps with
 * renames that fail, to show that a clash or a failed copy leaves every file where it was.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/fakefileops.h"
#include "support/tempfolder.h"
#include "sync/datafilemove.h"

namespace fs = std::filesystem;

namespace {

// Parent folders are made first, so files under backups can be written.
void write(const fs::path& path, const std::string& text)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// Reads the whole file as bytes; a path that does not exist reads as empty.
std::string read(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return { std::istreambuf_iterator<char>(in), {} };
}

// Members are initialised in declaration order, so temp's folder exists before from, to and data
// are built from it.
struct MoveTest : ::testing::Test {
    TempFolder temp;
    fs::path from = temp.path() / "home";
    fs::path to = temp.path() / "Dropbox";
    std::string data = (from / "malvora.dat").string();

    void SetUp() override
    {
        write(from / "malvora.dat", "brews");
        write(from / "malvora.dat_bak", "older brews");
        write(from / "malvora.readings.sqlite", "readings");
        write(from / "backups" / "malvora-2026-12-01-101010.dat", "snapshot");
        write(from / "backups" / "malvora-2026-12-01-101010.readings.sqlite", "snapshot's readings");
        write(from / "backups" / "malvora (Jane's conflicted copy 2026-12-02).dat", "copy");
        // Same stamp pattern but another stem, so it must stay behind.
        write(from / "backups" / "other-2026-12-01-101010.dat", "another log's");
        write(from / "notes.txt", "not ours");
        fs::create_directories(to);
    }
};

} // namespace

TEST_F(MoveTest, EverythingThatBelongsToTheDataFileMoves)
{
    const MoveOutcome out = movedatafile(realfileops(), data, to.string());
    EXPECT_EQ(out.problem, "");
    EXPECT_EQ(out.newpath, to.string() + "/malvora.dat"); // the program's one separator
    EXPECT_EQ(read(to / "malvora.dat"), "brews");
    EXPECT_EQ(read(to / "malvora.dat_bak"), "older brews");
    EXPECT_EQ(read(to / "malvora.readings.sqlite"), "readings");
    EXPECT_EQ(read(to / "backups" / "malvora-2026-12-01-101010.dat"), "snapshot");
    EXPECT_EQ(read(to / "backups" / "malvora-2026-12-01-101010.readings.sqlite"), "snapshot's readings");
    EXPECT_EQ(read(to / "backups" / "malvora (Jane's conflicted copy 2026-12-02).dat"), "copy");
    EXPECT_FALSE(fs::exists(from / "malvora.dat"));
    EXPECT_FALSE(fs::exists(from / "backups" / "malvora-2026-12-01-101010.dat"));
    EXPECT_TRUE(fs::exists(from / "backups" / "other-2026-12-01-101010.dat"));
    EXPECT_TRUE(fs::exists(from / "notes.txt"));
}

// A clash anywhere, even inside backups, stops the move before any file goes, and the problem
// names the clashing file.
TEST_F(MoveTest, AFileOfTheSameNameThereMovesNothing)
{
    write(to / "backups" / "malvora-2026-12-01-101010.dat", "theirs");
    const MoveOutcome out = movedatafile(realfileops(), data, to.string());
    EXPECT_NE(out.problem.find("malvora-2026-12-01-101010.dat"), std::string::npos);
    EXPECT_EQ(read(from / "malvora.dat"), "brews");
    EXPECT_FALSE(fs::exists(to / "malvora.dat"));
    // A move into the folder that already holds the data file is refused with this text.
    EXPECT_EQ(
        movedatafile(realfileops(), data, from.string()).problem, "The data file is in that folder already.");
}

// Across file systems a rename fails: the files are copied, and a copy that
// fails part way puts every file back where it was.
TEST_F(MoveTest, CopiesWhereItCannotRenameAndPutsBackOnFailure)
{
    // Renames into the new folder fail, except the data file's when `datafile` is set.
    struct NoRename : FaultyFileOps {
        std::string target;
        std::string datafile;
        // A rename succeeds when its destination lies outside the target, when its source is
        // already inside it, as a finished copy being renamed into place, or when it moves the
        // data file; otherwise it fails without calling the base.
        bool rename(const std::string& a, const std::string& b) override
        {
            // As between two file systems: nothing moves into the target
            // folder by a rename, but a copy's own rename there works.
            return (!b.starts_with(target) || a.starts_with(target) || a == datafile)
                && FaultyFileOps::rename(a, b);
        }
    };
    NoRename ops;
    ops.target = to.string();
    ops.datafile = data;
    ops.failingwrite = 2; // the third write fails: one file in, one short
    // With renames into the target refused, files are copied, and the failed write must undo the
    // copies already made and leave every original in place.
    MoveOutcome out = movedatafile(ops, data, to.string());
    EXPECT_NE(out.problem, "");
    EXPECT_EQ(read(from / "malvora.dat"), "brews");
    EXPECT_EQ(read(from / "malvora.readings.sqlite"), "readings");
    EXPECT_FALSE(fs::exists(to / "malvora.dat"));
    EXPECT_FALSE(fs::exists(to / "malvora.dat_bak"));

    // datafile is left empty, so every file is copied; with no failing write the copies finish and
    // the originals are removed.
    NoRename copying;
    copying.target = to.string();
    out = movedatafile(copying, data, to.string());
    EXPECT_EQ(out.problem, "");
    EXPECT_EQ(read(to / "malvora.readings.sqlite"), "readings");
    EXPECT_FALSE(fs::exists(from / "malvora.readings.sqlite"));
}
