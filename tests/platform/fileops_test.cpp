// The real file layer, on whichever system the tests run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "../records/tempfolder.h"
#include "base/nativepath.h"
#include "records/fileops.h"

namespace {

// Opens the file through the real file layer and reads once into a 100000-byte buffer, keeping
// only the bytes read. If opening or reading fails it returns "(unreadable)", a text no test
// writes.
std::string readall(const std::string& path)
{
    auto in = realfileops().open(path, false);
    std::string bytes(100000, '\0');
    const auto got = in ? in->read(bytes.data(), bytes.size()) : std::nullopt;
    return got ? bytes.substr(0, *got) : "(unreadable)";
}

bool writeall(const std::string& path, const std::string& bytes)
{
    // Returns true only if the file is made, every byte is written and closing succeeds; each step
    // runs only if the one before it succeeded.
    auto out = realfileops().create(path);
    return out && out->write(bytes.data(), bytes.size()) && out->close();
}

class FileOpsTest : public ::testing::Test {
protected:
    TempFolder temp;
    // A folder whose name needs more than ASCII, as the program holds it.
    std::string folder = utf8path(temp.path()) + "/J\u00F6rg Br\u00FChl \u20AC";
    FileOps& ops = realfileops();

    // nativepath turns the UTF-8 folder name into a path that std::filesystem can make.
    void SetUp() override { std::filesystem::create_directory(nativepath(folder)); }
};

} // namespace

TEST_F(FileOpsTest, EveryByteIsWrittenAndReadAsItIs)
{
    // Text mode would turn 0x0A into 0x0D 0x0A and stop reading at 0x1A.
    std::string bytes;
    // Two passes over 0 to 255 give 512 bytes, each value appearing twice.
    for (int round = 0; round < 2; ++round)
        for (int b = 0; b < 256; ++b)
            bytes += static_cast<char>(b);
    const std::string path = folder + "/bytes.dat";
    ASSERT_TRUE(writeall(path, bytes));
    EXPECT_EQ(readall(path), bytes);
    // The size on disk must match as well, so nothing was added when writing.
    EXPECT_EQ(std::filesystem::file_size(nativepath(path)), bytes.size());
}

TEST_F(FileOpsTest, RenameReplacesTheTargetAndLinkGivesASecondName)
{
    const std::string a = folder + "/a.dat", b = folder + "/b.dat", c = folder + "/c.dat";
    ASSERT_TRUE(writeall(a, "new"));
    ASSERT_TRUE(writeall(b, "old"));
    // Renaming over an existing file replaces it, and after remove(b) the linked name c still
    // holds the data.
    ASSERT_TRUE(ops.rename(a, b));
    EXPECT_FALSE(ops.exists(a));
    EXPECT_EQ(readall(b), "new");
    ASSERT_TRUE(ops.link(b, c));
    EXPECT_EQ(readall(c), "new");
    EXPECT_TRUE(ops.remove(b));
    EXPECT_EQ(readall(c), "new");
}

TEST_F(FileOpsTest, FilesBesideAPathKeepItsFolderAsWritten)
{
    ASSERT_TRUE(writeall(folder + "/malvora.dat", "x"));
    ASSERT_TRUE(writeall(folder + "/br\u00FCh.dat.new", "x"));
    auto files = ops.filesbeside(folder + "/malvora.dat");
    // The names are sorted before comparing, since the listing order is not checked; both keep the
    // folder text exactly as it was passed.
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (std::vector<std::string> { folder + "/br\u00FCh.dat.new", folder + "/malvora.dat" }));
}

TEST_F(FileOpsTest, FailuresGiveTheReasonInErrno)
{
    // errno is cleared first, so a value left by an earlier call cannot pass the check.
    errno = 0;
    EXPECT_EQ(ops.create(folder + "/no such folder/x.dat"), nullptr);
    EXPECT_EQ(errno, ENOENT);
    errno = 0;
    EXPECT_EQ(ops.open(folder + "/missing.dat", false), nullptr);
    EXPECT_EQ(errno, ENOENT);
    EXPECT_FALSE(ops.rename(folder + "/missing.dat", folder + "/other.dat"));
    EXPECT_FALSE(ops.remove(folder + "/missing.dat"));
}
