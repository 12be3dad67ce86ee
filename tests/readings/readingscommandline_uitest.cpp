// The readings options run without a window, read the data file and never
// write it, and write the readings database beside it.
#include <gtest/gtest.h>

#include <QCommandLineParser>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "readings/isotime.h"
#include "readings/readingscommandline.h"
#include "readings/readingstore.h"
#include "records/datafile.h"
#include "tests/support/fakemessages.h"
#include "tests/support/tempfolder.h"

namespace {

// Each test gets a temporary folder holding a saved data file and a Tilt-style CSV; the file has
// brews 3 and 7, both put down on day 46356, and the CSV has two rows, one on that day and one on
// the next.
class ReadingsCommandLine : public testing::Test {
protected:
    void SetUp() override
    {
        RecordList list;
        // There are two brews so the tests can show that an import for brew 7 leaves brew 3
        // without readings.
        for (int num : { 3, 7 }) {
            BrewFields brew;
            brew.num = num;
            brew.kit = "Kit " + std::to_string(num);
            brew.down = 46356; // 2026-11-30
            createnewrec(list, brew);
        }
        FakeMessages quiet;
        ASSERT_TRUE(DataFile(data).save(list, "", false).status.isok());
        // The timepoints are spreadsheet day counts. 46356.75 is three quarters into the date
        // down, which is 18:00 in the offset-0 zone that run uses, and that is the time the export
        // check expects.
        std::ofstream(folder.file("tilt.csv")) << "Timepoint,Temp,SG,Beer,Color,Comment\n"
                                                  "46356.75,68.0,1.052,Pale Ale,RED,\n"
                                                  "46357.75,66.2,1.040,Pale Ale,RED,\n";
    }

    // Parses the given options behind a program name and runs them against this folder's data
    // file. It returns the exit status, or -1 when runreadingsoptions returns no value.
    int run(const QStringList& arguments)
    {
        QCommandLineParser parser;
        addinterchangeoptions(parser);
        addreadingsoptions(parser);
        // QCommandLineParser::parse takes the first element as the program name, so one is put
        // before the options.
        EXPECT_TRUE(parser.parse(QStringList { "malvora" } + arguments)) << parser.errorText().toStdString();
        // Both streams are emptied so that each call's output is checked on its own.
        out.str({});
        err.str({});
        const CommandLineWorld world { [this] { return data; }, true, FormatSettings() };
        // Offset 0 makes local times equal UTC, so the CSV's times and the exported times agree.
        return runreadingsoptions(parser, world, FixedZone(0), out, err).value_or(-1);
    }

    // Opens the readings database named after the data file and counts the readings stored under
    // the brew key. The checks therefore go to the database, not to any printed text.
    std::size_t stored(const BrewKey& brew)
    {
        auto store = openreadingstore(folder.file("malvora.readings.sqlite"), 0).store;
        std::vector<Reading> readings;
        EXPECT_TRUE(store->readings(brew, readings).ok());
        return readings.size();
    }

    // Declared before data, whose initializer calls folder.file, because members are initialized
    // in declaration order.
    TempFolder folder;
    std::string data = folder.file("malvora.dat");
    std::ostringstream out, err;
};

TEST_F(ReadingsCommandLine, ImportsOnceAndExportsTheBrewsReadings)
{
    const QString tilt = QString::fromStdString(folder.file("tilt.csv"));
    const auto before = std::filesystem::last_write_time(data);
    EXPECT_EQ(run({ "--import-readings", tilt, "--brew", "7" }), 0) << err.str();
    EXPECT_EQ(out.str(), "2 readings added, 0 already there.\n");
    // Importing the same file again stores nothing new, because both rows are recognised as
    // already present.
    EXPECT_EQ(run({ "--import-readings", tilt, "--brew", "7" }), 0);
    EXPECT_EQ(out.str(), "0 readings added, 2 already there.\n");
    EXPECT_EQ(stored({ 7, "2026-11-30" }), 2u);
    EXPECT_EQ(stored({ 3, "2026-11-30" }), 0u);
    // The data file's modification time is unchanged after both imports.
    EXPECT_EQ(std::filesystem::last_write_time(data), before) << "the data file is only read";

    const std::string exported = folder.file("out.csv");
    EXPECT_EQ(run({ "--export-readings", QString::fromStdString(exported), "--brew", "7", "--data",
                  QString::fromStdString(data) }),
        0)
        << err.str();
    std::ifstream in(exported);
    std::string heading, first;
    std::getline(in, heading);
    std::getline(in, first);
    // The first exported row starts with the UTC time in ISO form, then the gravity to four
    // decimals.
    EXPECT_EQ(first.substr(0, 28), "2026-11-30T18:00:00Z,1.0520,");
}

// Each case must end with status 1 and a message on standard error that contains the expected
// fragment.
TEST_F(ReadingsCommandLine, FaultsGoToStandardErrorWithStatusOne)
{
    const QString tilt = QString::fromStdString(folder.file("tilt.csv"));
    std::ofstream(folder.file("bad.csv")) << "Time,SG\n2026-11-30 18:00,1.050\n2026-11-30 19:00,oops\n";
    const struct {
        QStringList arguments;
        const char* error;
    } cases[] = {
        { { "--import-readings", tilt, "--brew", "9" }, "There is no brew with batch number 9" },
        { { "--import-readings", tilt, "--brew", "seven" }, "--brew takes a batch number" },
        { { "--import-readings", tilt }, "with --brew" },
        { { "--import-readings", QString::fromStdString(folder.file("bad.csv")), "--brew", "7" },
            "Line 3: the gravity \"oops\" cannot be read." },
        { { "--import-readings", QString::fromStdString(folder.file("none.csv")), "--brew", "7" },
            "Cannot open" },
        { { "--export-readings", "/nonexistent/x.csv", "--brew", "7" }, "Cannot write" },
        { { "--export-readings", "x.csv", "--brew", "7", "--data", "/nonexistent/m.dat" }, "no data file" },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(run(c.arguments), 1) << c.arguments.join(' ').toStdString();
        EXPECT_NE(err.str().find(c.error), std::string::npos) << err.str();
    }
    EXPECT_EQ(stored({ 7, "2026-11-30" }), 0u) << "a bad file stores nothing";
}

} // namespace
