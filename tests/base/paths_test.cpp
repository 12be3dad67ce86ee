/*
 * Checks where `findshippedfile` and `findguide` look for files shipped with the program. The
 * program's own folder comes first, then prefix/share/malvora. When the file is found in neither,
 * the path beside the program is returned. Each test builds both folders in a fresh temporary
 * folder, and `findguide` looks for the program's name plus ".html".
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "../records/tempfolder.h"
#include "base/paths.h"

namespace fs = std::filesystem;

namespace {

// An installed tree: prefix/bin holds the program, prefix/share/malvora its files.
class ShippedFileTest : public ::testing::Test {
protected:
    TempFolder temp;
    // Ends with a separator, so file names are appended directly.
    std::string bin() const { return temp.file("prefix") + "/bin/"; }
    std::string share() const { return temp.file("prefix") + "/share/malvora/"; }
    void SetUp() override
    {
        fs::create_directories(bin());
        fs::create_directories(share());
    }
    // Writes one byte so the file exists; the temporary stream closes at the end of the statement.
    static void put(const std::string& name) { std::ofstream(name) << "x"; }
};

TEST_F(ShippedFileTest, BesideTheProgramComesFirst)
{
    put(bin() + "know.dat");
    // Both copies exist, so the result shows that the copy beside the program wins.
    put(share() + "know.dat");
    EXPECT_EQ(findshippedfile(bin(), "know.dat"), bin() + "know.dat");
}

TEST_F(ShippedFileTest, InstalledFolderWhenNotBesideTheProgram)
{
    put(share() + "malvora.html");
    EXPECT_EQ(findshippedfile(bin(), "malvora.html"), share() + "malvora.html");
    // The program folder given without its final separator finds it too.
    EXPECT_EQ(findshippedfile(temp.file("prefix") + "/bin", "malvora.html"), share() + "malvora.html");
}

TEST_F(ShippedFileTest, MissingEverywhereNamesTheFileBesideTheProgram)
{
    // Nothing is created, yet a path is still returned, naming the file in bin.
    EXPECT_EQ(findshippedfile(bin(), "know.dat"), bin() + "know.dat");
}

TEST_F(ShippedFileTest, GuideTakesTheProgramsNameWithHtml)
{
    put(share() + "malvora.html");
    EXPECT_EQ(findguide(bin() + "malvora", bin()), share() + "malvora.html");
    put(bin() + "malvora.html");
    EXPECT_EQ(findguide(bin() + "malvora", bin()), bin() + "malvora.html");
}

} // namespace
