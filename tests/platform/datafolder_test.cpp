/*
 * Tests where the data file is placed. choosedatafilename picks either the application data folder
 * or the program's folder, making the data folders as it goes, and returns the name together with
 * any problem text; finddatafilename gives the same answer without making anything. Each test gets
 * a temporary folder holding an empty program folder and an empty application data folder. The
 * last test builds a small sysfs tree to check how blockdeviceremovable finds a device's removable
 * flag.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/datafolder.h"
#include "tests/support/tempfolder.h"

namespace fs = std::filesystem;

namespace {

class DataFolderTest : public ::testing::Test {
protected:
    TempFolder temp;
    // Ends in a slash, so expected names are built by appending the file name.
    std::string programdir() const { return temp.file("program") + "/"; }
    std::string appdata() const { return temp.file("appdata"); }
    std::string inappdata() const { return appdata() + "/Orvanti/Malvora/malvora.dat"; }
    void SetUp() override
    {
        fs::create_directories(temp.path() / "program");
        fs::create_directories(appdata());
    }
};

TEST_F(DataFolderTest, FoldersAreCreatedWhenMissing)
{
    // Without a removable drive the file goes two folders down in application data; those folders
    // are made, but the file itself is not.
    EXPECT_EQ(choosedatafilename(programdir(), appdata(), false).filename, inappdata());
    EXPECT_TRUE(fs::is_directory(appdata() + "/Orvanti/Malvora"));
    EXPECT_FALSE(fs::exists(inappdata()));
}

TEST_F(DataFolderTest, MissingApplicationDataFolderIsCreatedToo)
{
    fs::remove_all(appdata());
    EXPECT_EQ(choosedatafilename(programdir(), appdata(), false).filename, inappdata());
    EXPECT_TRUE(fs::is_directory(appdata() + "/Orvanti/Malvora"));
}

TEST_F(DataFolderTest, RemovableDriveOrNoApplicationDataKeepsTheFileBesideTheProgram)
{
    fs::create_directories(appdata() + "/Orvanti/Malvora");
    std::ofstream(inappdata()) << "x";
    // A removable drive, or an empty application data path, keeps the file beside the program even
    // though a data file already exists in application data; otherwise that existing place wins.
    EXPECT_EQ(choosedatafilename(programdir(), appdata(), true).filename, programdir() + "malvora.dat");
    EXPECT_EQ(choosedatafilename(programdir(), "", false).filename, programdir() + "malvora.dat");
    EXPECT_EQ(choosedatafilename(programdir(), appdata(), false).filename, inappdata());
}

TEST_F(DataFolderTest, FolderThatCannotBeMadeKeepsTheFileBesideAWritableProgram)
{
    // A file where the folder should be stops the folder, whoever runs the test.
    std::ofstream(appdata() + "/Orvanti") << "x";
    // The program folder is writable, so the file goes beside it and no problem is reported.
    const DataFileChoice choice = choosedatafilename(programdir(), appdata(), false);
    EXPECT_EQ(choice.filename, programdir() + "malvora.dat");
    EXPECT_EQ(choice.problem, "");
}

TEST_F(DataFolderTest, FolderThatCannotBeMadeBesideAReadOnlyProgramIsReported)
{
    std::ofstream(appdata() + "/Orvanti") << "x";
    // A program folder that is not there cannot be written, even by root.
    const std::string installed = temp.file("usr") + "/bin/";
    // This program folder was never made, so the file stays in application data. The problem text
    // names the folder on its own line, gives the system's reason and says data cannot be saved,
    // and the blocking file is left as it was.
    const DataFileChoice choice = choosedatafilename(installed, appdata(), false);
    EXPECT_EQ(choice.filename, inappdata());
    EXPECT_NE(choice.problem.find(appdata() + "/Orvanti/Malvora\n"), std::string::npos) << choice.problem;
    EXPECT_NE(choice.problem.find("Not a directory"), std::string::npos) << choice.problem;
    EXPECT_NE(choice.problem.find("cannot be saved"), std::string::npos) << choice.problem;
    EXPECT_TRUE(fs::is_regular_file(appdata() + "/Orvanti"));
}

// The options that only read or tell find the same name and make nothing.
TEST_F(DataFolderTest, FindingTheNameMakesNoFolder)
{
    fs::remove_all(appdata());
    // Even with the application data folder gone, the name is found and nothing is made.
    EXPECT_EQ(finddatafilename(programdir(), appdata(), false).filename, inappdata());
    EXPECT_FALSE(fs::exists(appdata()));

    std::ofstream(temp.file("Orvanti")) << "x"; // in the way of a data folder made in the temporary folder
    // A file in the temporary folder blocks the first data subfolder. A writable program folder
    // then gets the file, while an absent one gets the data folder name with the reason, the same
    // text choosedatafilename reports.
    const DataFileChoice beside = finddatafilename(programdir(), temp.path().string(), false);
    EXPECT_EQ(beside.filename, programdir() + "malvora.dat");
    EXPECT_EQ(beside.problem, "");
    const DataFileChoice blocked = finddatafilename(temp.file("usr") + "/bin/", temp.path().string(), false);
    EXPECT_EQ(blocked.filename, temp.path().string() + "/Orvanti/Malvora/malvora.dat");
    EXPECT_NE(blocked.problem.find("Not a directory"), std::string::npos) << blocked.problem;
    EXPECT_EQ(
        choosedatafilename(temp.file("usr") + "/bin/", temp.path().string(), false).problem, blocked.problem);
}

// A sysfs tree with a removable disk sdb holding partition sdb1, and a fixed
// disk sda.
TEST_F(DataFolderTest, RemovableBlockDevicesAreFoundThroughTheirDisk)
{
#ifdef _WIN32
    GTEST_SKIP() << "Linux finds removable drives through sysfs";
#endif
    const fs::path sys = temp.path() / "sys";
    const fs::path devices = sys / "devices";
    fs::create_directories(devices / "sdb" / "sdb1");
    fs::create_directories(devices / "sda" / "sda1");
    std::ofstream(devices / "sdb" / "removable") << "1\n";
    std::ofstream(devices / "sdb" / "sdb1" / "partition") << "1\n";
    std::ofstream(devices / "sda" / "removable") << "0\n";
    std::ofstream(devices / "sda" / "sda1" / "partition") << "1\n";
    fs::create_directories(sys / "class" / "block");
    // class/block holds links to the device folders, partitions included, as sysfs does.
    for (const char* name : { "sdb", "sda" })
        fs::create_directory_symlink(devices / name, sys / "class" / "block" / name);
    fs::create_directory_symlink(devices / "sdb" / "sdb1", sys / "class" / "block" / "sdb1");
    fs::create_directory_symlink(devices / "sda" / "sda1", sys / "class" / "block" / "sda1");

    // Only the disks carry a removable file, so partition sdb1 takes the flag of its disk sdb. A
    // name with no block entry, or an empty name, is not removable.
    EXPECT_TRUE(blockdeviceremovable(sys.string(), "/dev/sdb1"));
    EXPECT_TRUE(blockdeviceremovable(sys.string(), "/dev/sdb"));
    EXPECT_FALSE(blockdeviceremovable(sys.string(), "/dev/sda1"));
    EXPECT_FALSE(blockdeviceremovable(sys.string(), "overlay"));
    EXPECT_FALSE(blockdeviceremovable(sys.string(), ""));
}

} // namespace
