// The single-instance folder rests on POSIX owners and modes: Linux only.
#ifndef _WIN32
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>

#include "platform/instancefolder.h"
#include "tests/support/tempfolder.h"

namespace fs = std::filesystem;

namespace {

// Only the permission bits; the sticky bit is masked off, so 01777 would read back as 0777.
mode_t modeof(const std::string& path)
{
    struct stat info { };
    ::stat(path.c_str(), &info);
    return info.st_mode & 0777;
}

class InstanceFolderTest : public ::testing::Test {
protected:
    TempFolder temp;
    std::string runtime() const { return temp.file("run"); }
    std::string cache() const { return temp.file("cache"); }
    // The expected fallback: the given cache folder with the fixed Orvanti/Malvora tail.
    std::string fallback() const { return cache() + "/Orvanti/Malvora"; }
};

TEST_F(InstanceFolderTest, PrivateRuntimeFolderIsUsedAsItIs)
{
    fs::create_directories(runtime());
    ::chmod(runtime().c_str(), 0700);
    EXPECT_EQ(chooseinstancefolder(runtime(), cache()).path, runtime());
    // A usable runtime folder means the cache side is never even created.
    EXPECT_FALSE(fs::exists(fallback()));
}

// A missing runtime folder, one that others may enter or write to (as /tmp),
// or a link: the lock goes to a folder of the user's own, closed to others.
TEST_F(InstanceFolderTest, UnusableRuntimeFolderFallsBackToAPrivateCacheFolder)
{
    fs::create_directories(temp.file("shared"));
    ::chmod(temp.file("shared").c_str(), 01777);
    fs::create_directories(temp.file("private"));
    ::chmod(temp.file("private").c_str(), 0700);
    // The link's target is a private 0700 folder, yet the link is still refused, so the link
    // itself is judged and not what it points to.
    fs::create_directory_symlink(temp.file("private"), temp.file("link"));
    // The empty string means no runtime folder was given.
    for (const std::string& dir :
        { std::string(), temp.file("missing"), temp.file("shared"), temp.file("link") }) {
        const InstanceFolder chosen = chooseinstancefolder(dir, cache());
        EXPECT_EQ(chosen.path, fallback()) << dir;
        // Checked on every pass, because later passes reuse the fallback made by the first.
        EXPECT_EQ(modeof(fallback()), 0700u) << dir;
    }
}

TEST_F(InstanceFolderTest, FallbackFolderLeftOpenToOthersIsClosed)
{
    fs::create_directories(fallback());
    ::chmod(fallback().c_str(), 0777);
    // An existing fallback that is open to others is reused and tightened, not refused.
    EXPECT_EQ(chooseinstancefolder({}, cache()).path, fallback());
    EXPECT_EQ(modeof(fallback()), 0700u);
}

TEST_F(InstanceFolderTest, NoFolderToBeHadGivesAReason)
{
    fs::create_directories(cache() + "/Orvanti");
    // A plain file at the fallback path blocks both using and making the folder.
    std::ofstream(fallback()) << "a file where the folder should be";
    const InstanceFolder chosen = chooseinstancefolder({}, cache());
    EXPECT_TRUE(chosen.path.empty());
    EXPECT_NE(chosen.problem.find("is not a folder"), std::string::npos) << chosen.problem;
    // With neither folder given there is still a reason.
    EXPECT_FALSE(chooseinstancefolder({}, {}).problem.empty());
}

} // namespace

#endif // _WIN32
