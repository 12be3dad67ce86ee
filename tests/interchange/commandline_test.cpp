// The exchange options run without a window and never write the data file.
#include <QCommandLineParser>
#include <QFile>

#include <future>
#include <sstream>
#ifndef _WIN32
#include <sys/stat.h>
#endif

#include "interchange/commandline.h"
#include "interchangefixture.h"
#include "tests/support/tempfolder.h"

namespace {

// Every test gets a fresh temporary folder holding a data file of two brews. The tests then check
// that exports and previews read that file and leave it as it was.
class CommandLineTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The path goes into each run through --data. The tests compare its write time and look
        // for a backup beside it.
        data = folder.file("malvora.dat");
        // The second brew differs from fullbrew() in name and in its down date, so the data file
        // holds two distinct brews.
        BrewFields other = fullbrew();
        other.batchname = "Winter warmer";
        other.down = 45400;
        // ASSERT stops SetUp at once if the save fails, so no test runs against a missing or
        // half-written file.
        ASSERT_TRUE(DataFile(data).save(listof({ fullbrew(), other }), "", false).status.isok());
        // Only the owner may read the file, so every exchange option has to work on a data file it
        // cannot write.
        std::filesystem::permissions(data, std::filesystem::perms::owner_read); // read only
    }

    // Returns the status that runinterchangeoptions gives, or -1 when it gives none, which means
    // the options left the program to open its window.
    int run(const std::vector<std::string>& arguments)
    {
        QCommandLineParser parser;
        addinterchangeoptions(parser);
        // QCommandLineParser takes the program name as the first entry, so the test's arguments
        // follow it.
        QStringList list { "malvora" };
        for (const std::string& a : arguments)
            list << QString::fromStdString(a);
        // This is EXPECT rather than ASSERT because run returns a value. A parse failure is
        // reported with the parser's text, and the run still goes on.
        EXPECT_TRUE(parser.parse(list)) << parser.errorText().toStdString();
        // Both streams are emptied first, so each check sees only the output of the latest run.
        out.str({});
        err.str({});
        // The lambda reads userdata when it is called, not when run starts. A test can therefore
        // set userdata between runs and change the list used without --data.
        const CommandLineWorld world { [this] { return userdata; }, true, FormatSettings() };
        return runinterchangeoptions(parser, world, out, err).value_or(-1);
    }

    TempFolder folder;
    std::string data;
    // The default path lies in a folder that does not exist, so a run without --data finds no data
    // file unless a test sets this.
    std::string userdata = "/nonexistent/malvora.dat";
    std::ostringstream out, err;
};

} // namespace

TEST_F(CommandLineTest, ExportsWriteTheBrewsAndLeaveTheDataFileAlone)
{
    // The write time is taken before the export, so an unchanged time shows the data file was not
    // rewritten.
    const auto before = std::filesystem::last_write_time(data);
    EXPECT_EQ(run({ "--data", data, "--export-beerxml", folder.file("out.xml"), "--export-csv",
                  folder.file("out.csv") }),
        0)
        << err.str();
    EXPECT_EQ(readimportfile(folder.file("out.xml"), true, FormatSettings()).brews.size(), 2u);
    // rfind(x, 0) == 0 is a starts-with check: the header, a CRLF, then the first row, whose brew
    // number is 12.
    EXPECT_EQ(readfile(folder.file("out.csv")).rfind(std::string(csvheader) + "\r\n12,", 0), 0u);
    EXPECT_EQ(std::filesystem::last_write_time(data), before);
    // No backup beside the data file shows the export did not go through a save.
    EXPECT_FALSE(std::filesystem::exists(backupname(data)));
}

#ifndef _WIN32
// A device is written, never replaced by a file: a pipe (as /dev/stdout is
// under a shell's pipe) gets the document, a full one says so.
TEST_F(CommandLineTest, ExportToADeviceWritesIntoIt)
{
    const std::string pipe = folder.file("pipe");
    // Opening a FIFO for reading blocks until a writer opens it. The reader therefore starts on
    // its own thread before run writes the export.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    auto reader = std::async(std::launch::async, [&] { return readfile(pipe); });
    EXPECT_EQ(run({ "--data", data, "--export-beerxml", pipe }), 0) << err.str();
    // get() waits for the reader, which ends once the export closes its end of the pipe.
    EXPECT_NE(reader.get().find("<RECIPES>"), std::string::npos);
    // The path is still a FIFO, so the export wrote into it and did not swap it for a regular
    // file.
    EXPECT_TRUE(std::filesystem::is_fifo(pipe));

    for (const char* option : { "--export-beerxml", "--export-csv" }) {
        // Writing to /dev/full fails with a disk-full error. Both export formats must return
        // status 1 and name the path in quotes.
        EXPECT_EQ(run({ "--data", data, option, "/dev/full" }), 1) << option;
        EXPECT_NE(err.str().find("\"/dev/full\""), std::string::npos) << err.str();
        EXPECT_NE(err.str().find("The disk is full."), std::string::npos) << err.str();
        EXPECT_TRUE(std::filesystem::is_character_file("/dev/full"));
    }
}
#endif

TEST_F(CommandLineTest, PreviewPrintsTheBrewsAnImportWouldAdd)
{
    const std::string file = folder.file("in.xml");
    BrewFields fresh = fullbrew();
    fresh.batchname = "Spring bitter";
    fresh.down = 45500;
    QFile xml(QString::fromStdString(file));
    ASSERT_TRUE(xml.open(QIODevice::WriteOnly));
    // The document holds a brew equal to one already in the data file, plus one new brew.
    xml.write(beerxmlof(listof({ fullbrew(), fresh })));
    xml.close();
    EXPECT_EQ(run({ "--data", data, "--import-preview", file }), 0) << err.str();
    // The first is in the list already, so only the second would be added.
    EXPECT_EQ(out.str(),
        "13\tSpring bitter\tCoopers Real Ale\tModified kit\t2024-07-27\t1046\t1010\t23\tSafale S-04\t\n");
    // With no --data, run falls back to the userdata lambda given in the world.
    userdata = data; // the user's own list when --data is not given
    EXPECT_EQ(run({ "--import-preview", file }), 0);
    const std::string printed = out.str();
    // The same file previewed against the same list again prints exactly one row.
    EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 1);
}

TEST_F(CommandLineTest, ErrorsGoToStandardErrorWithStatusOne)
{
    EXPECT_EQ(run({ "--data", folder.file("none.dat"), "--export-csv", folder.file("x.csv") }), 1);
    EXPECT_NE(err.str().find("There is no data file"), std::string::npos);
    // The message quotes the file's bare name, since a quote comes right before none.xml.
    EXPECT_EQ(run({ "--data", data, "--import-preview", folder.file("none.xml") }), 1);
    EXPECT_NE(err.str().find("\"none.xml\": The file could not be opened"), std::string::npos) << err.str();
    // The parent folder does not exist, so the export cannot create the file.
    EXPECT_EQ(run({ "--data", data, "--export-beerxml", folder.file("no/such/folder.xml") }), 1);
    EXPECT_NE(err.str().find("Cannot write"), std::string::npos);
    EXPECT_EQ(run({ "--data", data }), 2); // nothing to do: a usage error
    EXPECT_EQ(run({}), -1); // nothing for the exchange: the window opens
    // run empties out on each call, so this checks only the last run, the one with no arguments.
    EXPECT_TRUE(out.str().empty());
}

// This needs no data file: it only asks whether any exchange option was given. The --opt=value
// form counts too.
TEST(CommandLine, OptionsAreFoundByTheParser)
{
    QCommandLineParser parser;
    addinterchangeoptions(parser);
    ASSERT_TRUE(parser.parse({ "malvora" }));
    EXPECT_FALSE(interchangeoptionset(parser));
    ASSERT_TRUE(parser.parse({ "malvora", "--export-csv=x.csv" }));
    EXPECT_TRUE(interchangeoptionset(parser));
}
