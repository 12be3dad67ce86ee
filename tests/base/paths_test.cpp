#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "base/paths.h"
#include "tests/support/tempfolder.h"

namespace fs = std::filesystem;

namespace {

// The path as written; on Windows, where both \ and / separate folders, in one
// spelling.
std::string spelled(const std::string& path)
{
#ifdef _WIN32
    return fs::path(path).lexically_normal().string();
#else
    return path;
#endif
}

// An installed tree: prefix/bin holds the program, prefix/share/malvora its files.
class ShippedFileTest : public ::testing::Test {
protected:
    TempFolder temp;
    std::string bin() const { return temp.file("prefix") + "/bin/"; }
    std::string share() const { return temp.file("prefix") + "/share/malvora/"; }
    void SetUp() override
    {
        fs::create_directories(bin());
        fs::create_directories(share());
    }
    static void put(const std::string& name) { std::ofstream(name) << "x"; }
};

TEST_F(ShippedFileTest, BesideTheProgramComesFirst)
{
    put(bin() + "know.dat");
    put(share() + "know.dat");
    EXPECT_EQ(findshippedfile(bin(), "know.dat"), bin() + "know.dat");
}

TEST_F(ShippedFileTest, InstalledFolderWhenNotBesideTheProgram)
{
    put(share() + "malvora.html");
    EXPECT_EQ(spelled(findshippedfile(bin(), "malvora.html")), spelled(share() + "malvora.html"));
    // The program folder given without its final separator finds it too.
    EXPECT_EQ(spelled(findshippedfile(temp.file("prefix") + "/bin", "malvora.html")),
        spelled(share() + "malvora.html"));
}

TEST_F(ShippedFileTest, MissingEverywhereNamesTheFileBesideTheProgram)
{
    EXPECT_EQ(findshippedfile(bin(), "know.dat"), bin() + "know.dat");
}

TEST_F(ShippedFileTest, GuideTakesTheProgramsNameWithHtml)
{
    put(share() + "malvora.html");
    EXPECT_EQ(spelled(findguide(bin() + "malvora", bin())), spelled(share() + "malvora.html"));
    put(bin() + "malvora.html");
    EXPECT_EQ(findguide(bin() + "malvora", bin()), bin() + "malvora.html");
}

TEST(PathParts, NameAndFolderWithItsSeparator)
{
    struct Case {
        const char* path;
        const char* folder;
        const char* name;
    };
    for (const Case c : {
             Case { "/home/ann/.local/share/Orvanti/Malvora/malvora.dat",
                 "/home/ann/.local/share/Orvanti/Malvora/", "malvora.dat" },
             Case { "malvora.dat", "", "malvora.dat" },
             Case { "/malvora.dat", "/", "malvora.dat" },
             Case { "/home/ann/", "/home/ann/", "" },
         }) {
        const PathParts parts = splitpath(c.path);
        EXPECT_EQ(parts.folder, c.folder) << c.path;
        EXPECT_EQ(parts.name, c.name) << c.path;
    }
}

} // namespace
