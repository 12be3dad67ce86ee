/*
 * Tests how readcommandline turns the arguments into a result: whether to exit at once, the exit
 * code, the text for standard output or error, and the run mode. Help and version exit with 0, and
 * faults exit with 2 plus a hint to use --help. Export, import and the readings receiver run
 * without the window, and each has rules on which options go together. describepaths lists the
 * data, knowledge base and user guide files and marks the ones that are missing.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/commandline.h"
#include "dialogs/programinfo.h"
#include "platform/startpaths.h"
#include "tests/support/tempfolder.h"

namespace {

TEST(CommandLine, HelpAndVersionAnswerOnStandardOutputAndEndWithZero)
{
    for (const char* option : { "--help", "-h" }) {
        // The first argument is the program path. Help goes to output and leaves the error empty.
        const CommandLine line = readcommandline({ "/usr/bin/malvora", option });
        EXPECT_TRUE(line.exitnow);
        EXPECT_EQ(line.exitcode, 0);
        EXPECT_TRUE(line.output.startsWith("Usage: malvora [options]")) << line.output.toStdString();
        EXPECT_TRUE(line.output.contains("--version")) << line.output.toStdString();
        EXPECT_TRUE(line.error.isEmpty());
    }
    for (const char* option : { "--version", "-v" }) {
        const CommandLine line = readcommandline({ "/usr/bin/malvora", option });
        EXPECT_TRUE(line.exitnow);
        EXPECT_EQ(line.exitcode, 0);
        // The version text starts with the program name and programversion.
        EXPECT_TRUE(line.output.startsWith(QString("malvora %1\n").arg(programversion)))
            << line.output.toStdString();
        EXPECT_TRUE(line.output.contains("GPL version 3 or later"));
    }
}

TEST(CommandLine, UnknownOptionsAndStrayArgumentsEndWithTwo)
{
    // Each case pairs the arguments with the start of the expected error.
    const struct {
        QStringList arguments;
        const char* fault;
    } cases[] = {
        { { "malvora", "--colour" }, "malvora: Unknown option 'colour'." },
        { { "malvora", "-x" }, "malvora: Unknown option 'x'." },
        { { "malvora", "brews.dat" }, "malvora: unexpected argument 'brews.dat'" },
        { { "malvora", "--data", "b.dat" },
            "malvora: --data needs --export-beerxml, --export-csv, --import-preview, --import-readings, "
            "--export-readings or --receive-readings" },
    };
    // Every fault exits with 2, writes nothing to output and points to --help.
    for (const auto& c : cases) {
        const CommandLine line = readcommandline(c.arguments);
        EXPECT_TRUE(line.exitnow);
        EXPECT_EQ(line.exitcode, 2);
        EXPECT_TRUE(line.output.isEmpty());
        EXPECT_TRUE(line.error.startsWith(c.fault)) << line.error.toStdString();
        EXPECT_TRUE(line.error.contains("Try 'malvora --help'"));
    }
}

TEST(CommandLine, NoOptionsStartsTheWindow)
{
    const CommandLine line = readcommandline({ "malvora" });
    EXPECT_FALSE(line.exitnow);
    EXPECT_FALSE(line.showpaths);
    // --paths alone only sets showpaths; the window still starts.
    EXPECT_TRUE(readcommandline({ "malvora", "--paths" }).showpaths);
}

TEST(CommandLine, ExportAndImportOptionsRunWithoutTheWindow)
{
    // --data with an export sets exchange and does not exit at once, so the caller runs the
    // export.
    const CommandLine line = readcommandline({ "malvora", "--data", "b.dat", "--export-beerxml", "b.xml" });
    EXPECT_FALSE(line.exitnow);
    EXPECT_TRUE(line.exchange);
    EXPECT_FALSE(readcommandline({ "malvora" }).exchange);
    EXPECT_TRUE(readcommandline({ "malvora", "--help" }).output.contains("--import-preview <file>"));
    // --paths together with an export is refused.
    const CommandLine both = readcommandline({ "malvora", "--paths", "--export-csv", "b.csv" });
    EXPECT_EQ(both.exitcode, 2);
    EXPECT_TRUE(both.error.contains("--paths does not go with")) << both.error.toStdString();
}

TEST(CommandLine, TheReceiverRunsWithoutTheWindowAndTakesItsOwnOptions)
{
    // The receiver takes --port, --brew and --data, and with them exchange stays false.
    const CommandLine line = readcommandline(
        { "malvora", "--receive-readings", "--port", "9000", "--brew", "12", "--data", "b.dat" });
    EXPECT_FALSE(line.exitnow);
    EXPECT_TRUE(line.receive);
    EXPECT_FALSE(line.exchange);
    struct Case {
        QStringList arguments;
        const char* fault;
    };
    // Faults are --port without the receiver, and the receiver combined with an import, an export
    // or --paths.
    const Case faults[] = {
        { { "malvora", "--port", "9000" }, "goes with --receive-readings" },
        { { "malvora", "--receive-readings", "--import-readings", "r.csv", "--brew", "12" },
            "does not go with" },
        { { "malvora", "--receive-readings", "--export-csv", "b.csv" }, "does not go with the export" },
        { { "malvora", "--receive-readings", "--paths" }, "--paths does not go with" },
    };
    for (const Case& c : faults) {
        const CommandLine fault = readcommandline(c.arguments);
        EXPECT_EQ(fault.exitcode, 2) << c.arguments.join(' ').toStdString();
        EXPECT_TRUE(fault.error.contains(c.fault)) << fault.error.toStdString();
    }
}

TEST(CommandLine, PathsNameTheInstalledFilesAndMarkMissingOnes)
{
    TempFolder temp;
    std::filesystem::create_directories(temp.path() / "bin");
    std::filesystem::create_directories(temp.path() / "share" / "malvora");
    std::ofstream(temp.path() / "share" / "malvora" / "know.dat") << "x";
    // Only the program file, the program folder and the app data folder are set; the others keep
    // their defaults.
    StartPaths paths;
    paths.programfile = temp.file("bin/malvora");
    paths.programdir = temp.file("bin") + "/";
    paths.appdatafolder = temp.file("data");
    const QString text = describepaths(paths);
    const QString root = QString::fromStdString(temp.path().string());
    // The data file lies in folders under the app data folder.
    EXPECT_TRUE(text.contains("Data file: " + root + "/data/Orvanti/Malvora/malvora.dat\n"))
        << text.toStdString();
    // The knowledge base is found under share beside bin. The user guide is looked for next to the
    // program; it is not there, so it is marked as not found.
    EXPECT_TRUE(text.contains("Knowledge base: " + root + "/share/malvora/know.dat\n")) << text.toStdString();
    EXPECT_TRUE(text.contains("User guide: " + root + "/bin/malvora.html (not found)\n"))
        << text.toStdString();
}

} // namespace
