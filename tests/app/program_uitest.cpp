// The real program started as a user starts it from a terminal: what it says,
// its exit status, and the folders it leaves alone.
#include <gtest/gtest.h>

#include <QProcess>

#include <filesystem>

#include "tests/support/tempfolder.h"

namespace fs = std::filesystem;

namespace {

// Each test gets its own TempFolder, so every run sees an empty home and data folder; out and err
// hold only the output of the latest run, so checks must come after the run they are about.
class ProgramTest : public ::testing::Test {
protected:
    TempFolder temp;
    QString out, err;

    // The folder the program is expected to use for its data under the XDG_DATA_HOME that
    // environment() sets; the --paths test reads the data file name from it.
    std::string datafolder() const { return temp.file("data") + "/Orvanti/Malvora"; }

    // A home of its own with no data folder yet, and no display.
    QProcessEnvironment environment() const
    {
        // Starts from the system environment so the program can still find its libraries, removes
        // every display variable, and points home and the XDG folders into the temporary folder
        // without creating any of them.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : { "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM" })
            env.remove(name);
        env.insert("HOME", QString::fromStdString(temp.file("home")));
        env.insert("XDG_DATA_HOME", QString::fromStdString(temp.file("data")));
        env.insert("XDG_CONFIG_HOME", QString::fromStdString(temp.file("config")));
        env.insert("XDG_RUNTIME_DIR", QString::fromStdString(temp.file("run")));
        return env;
    }

    // Gives the exit code, or -1 when the program did not end normally, which no test expects; a
    // timeout is only an EXPECT because ASSERT cannot be used in a function that returns a value.
    int run(const QStringList& arguments, const QProcessEnvironment& env)
    {
        QProcess program;
        program.setProcessEnvironment(env);
        program.start(MALVORA_PROGRAM_DIR "/malvora", arguments);
        EXPECT_TRUE(program.waitForFinished(20000));
        out = QString::fromLocal8Bit(program.readAllStandardOutput());
        err = QString::fromLocal8Bit(program.readAllStandardError());
        return program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
    }
    // Each call builds a fresh environment.
    int run(const QStringList& arguments) { return run(arguments, environment()); }
};

TEST_F(ProgramTest, DataAloneIsAUsageError)
{
    // A usage error ends with status 2 and writes only to standard error.
    EXPECT_EQ(run({ "--data", "brews.dat" }), 2);
    EXPECT_TRUE(err.startsWith("malvora: --data needs --export-beerxml, --export-csv, --import-preview, "
                               "--import-readings, --export-readings or --receive-readings\n"))
        << err.toStdString();
    EXPECT_TRUE(err.contains("Try 'malvora --help'"));
    EXPECT_TRUE(out.isEmpty());
}

TEST_F(ProgramTest, WithoutADisplayItSaysSoAndEndsWithOne)
{
    // The program must fail the same way with no display variables at all and with X11 forced onto
    // a display that has no server.
    QProcessEnvironment nodisplay = environment();
    nodisplay.insert("QT_QPA_PLATFORM", "xcb");
    nodisplay.insert("DISPLAY", ":97"); // no X server there
    for (const QProcessEnvironment& env : { environment(), nodisplay }) {
        EXPECT_EQ(run({}, env), 1) << err.toStdString();
        EXPECT_TRUE(err.contains("Malvora needs a graphical display")) << err.toStdString();
        EXPECT_TRUE(err.contains("could not connect to display")) << err.toStdString();
        EXPECT_FALSE(err.contains("Reinstalling the application")) << err.toStdString();
    }
    // Even a failed start must not create the data folder.
    EXPECT_FALSE(fs::exists(temp.file("data")));
}

// Options that only tell or read leave a new user's folders as they are.
TEST_F(ProgramTest, PathsAndThePreviewMakeNoDataFolder)
{
    EXPECT_EQ(run({ "--paths" }), 0) << err.toStdString();
    EXPECT_TRUE(out.startsWith(QString::fromStdString("Data file: " + datafolder() + "/malvora.dat\n")))
        << out.toStdString();
    EXPECT_EQ(
        run({ "--import-preview", MALVORA_SOURCE_DIR "/tests/interchange/fixtures/lone-recipe.xml" }), 0)
        << err.toStdString();
    EXPECT_FALSE(out.isEmpty());
    // Exporting with no data file fails with status 1 rather than creating an empty file.
    EXPECT_EQ(run({ "--export-csv", QString::fromStdString(temp.file("brews.csv")) }), 1);
    EXPECT_TRUE(err.contains("There is no data file")) << err.toStdString();
    EXPECT_FALSE(fs::exists(temp.file("data")));
}

} // namespace
