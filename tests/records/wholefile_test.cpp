#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <future>
#include <sstream>

#include "records/wholefile.h"
#include "tests/support/fakefileops.h"
#include "tests/support/tempfolder.h"

#ifndef _WIN32
#include <sys/stat.h>
#include <sys/types.h>
#endif

namespace fs = std::filesystem;

namespace {

std::string readfile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

Status writetext(FileOps& ops, const std::string& path, const std::string& text)
{
    WholeFile file(ops, path);
    Status status = file.open();
    if (!status.isok())
        return status;
    // In pieces, so that a test can fail the second one.
    const std::size_t half = text.size() / 2;
    file.write(text.data(), half);
    file.write(text.data() + half, text.size() - half);
    return file.commit();
}

std::vector<std::string> names(const TempFolder& folder)
{
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(folder.path()))
        found.push_back(entry.path().filename().string());
    std::sort(found.begin(), found.end());
    return found;
}

class WholeFileTest : public ::testing::Test {
protected:
    TempFolder folder;
    std::string path = folder.file("export.csv");
};

TEST_F(WholeFileTest, ReplacesTheFileWholeAndLeavesNothingBeside)
{
    ASSERT_TRUE(writetext(realfileops(), path, "first").isok());
    ASSERT_TRUE(writetext(realfileops(), path, "second, longer").isok());
    EXPECT_EQ(readfile(path), "second, longer");
    EXPECT_EQ(names(folder), std::vector<std::string> { "export.csv" });
}

// Whichever write fails, the previous file stays as it was, no temporary
// file is left, and the failure names the file and says the reason.
TEST_F(WholeFileTest, FailedWriteKeepsThePreviousFile)
{
    ASSERT_TRUE(writetext(realfileops(), path, "the export as it was").isok());
    for (const int failing : { 0, 1 }) {
        FaultyFileOps ops;
        ops.failingwrite = failing;
        ops.failerror = ENOSPC;
        const Status status = writetext(ops, path, std::string(3 << 20, 'x'));
        EXPECT_EQ(status.message(), "Could not write the file \"" + path + "\".") << failing;
        EXPECT_EQ(status.detail(), "The disk is full.") << failing;
        EXPECT_EQ(readfile(path), "the export as it was") << failing;
        EXPECT_EQ(names(folder), std::vector<std::string> { "export.csv" }) << failing;
    }
}

TEST_F(WholeFileTest, FileThatCannotBeCreatedSaysWhy)
{
    FaultyFileOps ops;
    ops.failcreate = true;
    ops.failerror = EROFS;
    const Status status = writetext(ops, path, "text");
    EXPECT_EQ(status.message(), "Cannot create file \"" + path + "\".");
    EXPECT_EQ(status.detail(), "The disk is read-only.");
    EXPECT_FALSE(fs::exists(path));
}

TEST_F(WholeFileTest, ReasonsAreSentences)
{
    EXPECT_EQ(systemreason(ENOSPC), "The disk is full.");
    EXPECT_EQ(systemreason(EACCES), "Permission denied.");
    EXPECT_EQ(systemreason(0), "The system gave no reason.");
    EXPECT_EQ(systemreason(EIO).back(), '.');
}

#ifndef _WIN32

mode_t modeof(const std::string& path)
{
    struct stat st;
    EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
    return st.st_mode & 07777;
}

// A file closed to others stays closed after it is replaced; one opened to
// the group stays so; a new file gets the usual mode.
TEST_F(WholeFileTest, ReplacedFileKeepsItsPermissions)
{
    for (const mode_t mode : { 0600, 0640, 0664 }) {
        ASSERT_TRUE(writetext(realfileops(), path, "old").isok());
        ASSERT_EQ(::chmod(path.c_str(), mode), 0);
        ASSERT_TRUE(writetext(realfileops(), path, "new").isok());
        EXPECT_EQ(modeof(path), mode) << std::oct << mode;
    }
    const mode_t mask = ::umask(022);
    ::umask(mask);
    const std::string fresh = folder.file("fresh.csv");
    ASSERT_TRUE(writetext(realfileops(), fresh, "new").isok());
    EXPECT_EQ(modeof(fresh), 0666 & ~mask);
}

// A link is followed: the file it points to is replaced, the link stays.
TEST_F(WholeFileTest, LinkedFileIsReplacedWhereItLives)
{
    fs::create_directories(folder.file("real"));
    const std::string real = folder.file("real/export.csv");
    ASSERT_TRUE(writetext(realfileops(), real, "old").isok());
    fs::create_symlink(real, path);
    ASSERT_TRUE(writetext(realfileops(), path, "new").isok());
    EXPECT_TRUE(fs::is_symlink(path));
    EXPECT_EQ(readfile(real), "new");
    EXPECT_EQ(names(folder), (std::vector<std::string> { "export.csv", "real" }));
}

// A pipe (as /dev/stdout often is) is written directly and stays a pipe.
TEST_F(WholeFileTest, SpecialFileIsWrittenDirectlyAndNeverReplaced)
{
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    auto reader = std::async(std::launch::async, [&] { return readfile(path); });
    EXPECT_TRUE(writetext(realfileops(), path, "through the pipe").isok());
    EXPECT_EQ(reader.get(), "through the pipe");
    EXPECT_TRUE(fs::is_fifo(path));
    EXPECT_EQ(names(folder), std::vector<std::string> { "export.csv" });
}

// A full device says so and stays the device it was.
TEST_F(WholeFileTest, FullDeviceSaysTheDiskIsFull)
{
    if (!fs::is_character_file("/dev/full"))
        FAIL() << "/dev/full is missing";
    const Status status = writetext(realfileops(), "/dev/full", "text");
    EXPECT_EQ(status.message(), "Could not write the file \"/dev/full\".");
    EXPECT_EQ(status.detail(), "The disk is full.");
    EXPECT_TRUE(fs::is_character_file("/dev/full"));
}

#endif

} // namespace
