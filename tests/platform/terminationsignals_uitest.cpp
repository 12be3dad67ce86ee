// The real program ended by a signal closes as its close button does: the
// settings are written and the exit save runs.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>

#include "platform/terminationsignals.h"
#include "records/datafile.h"
#include "tests/support/fakemessages.h"
#include "tests/support/tempfolder.h"

namespace fs = std::filesystem;

namespace {

class TerminationTest : public ::testing::TestWithParam<int> {
protected:
    TempFolder temp;
    std::string datafile() const { return temp.file("data") + "/Orvanti/Malvora/malvora.dat"; }

    void writedatafile()
    {
        fs::create_directories(fs::path(datafile()).parent_path());
        RecordList list;
        for (int num : { 1, 2, 3 }) {
            BrewFields brew;
            brew.num = num;
            brew.kit = "Kit " + std::to_string(num);
            createnewrec(list, brew);
        }
        ASSERT_TRUE(DataFile(datafile()).save(list, "eggs", false).status.isok());
    }

    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("HOME", QString::fromStdString(temp.file("home")));
        env.insert("XDG_DATA_HOME", QString::fromStdString(temp.file("data")));
        env.insert("XDG_CONFIG_HOME", QString::fromStdString(temp.file("config")));
        env.insert("XDG_CACHE_HOME", QString::fromStdString(temp.file("cache")));
        env.insert("XDG_RUNTIME_DIR", QString::fromStdString(temp.file("run")));
        return env;
    }

    // Starts the program over a data file of three brews; true once it
    // listens for the signals (it has taken its lock then).
    bool start(QProcess& program)
    {
        writedatafile();
        fs::create_directories(temp.file("run"));
        ::chmod(temp.file("run").c_str(), 0700);
        program.setProcessEnvironment(environment());
        program.start(MALVORA_PROGRAM_DIR "/malvora", {});
        if (!program.waitForStarted())
            return false;
        QElapsedTimer timer;
        timer.start();
        while (!fs::exists(temp.file("run") + "/malvora.socket") && timer.elapsed() < 10000)
            QThread::msleep(20);
        return fs::exists(temp.file("run") + "/malvora.socket");
    }
};

TEST_P(TerminationTest, SignalClosesTheProgramWithItsExitSave)
{
    QProcess program;
    ASSERT_TRUE(start(program));

    ::kill(pid_t(program.processId()), GetParam());
    ASSERT_TRUE(program.waitForFinished(10000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);

    // The exit save ran: the old file became the backup and the new one
    // reads back whole.
    EXPECT_TRUE(fs::exists(datafile() + "_bak"));
    EXPECT_TRUE(fs::exists(temp.file("config") + "/Orvanti/Malvora.conf"));
    const auto loaded = DataFile(datafile()).load().loaded;
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->records.size(), 3u);
    EXPECT_EQ(loaded->shoppinglist, "eggs");
}

// Signals that come faster than the program reads them fill the pipe: the
// handler drops the byte instead of blocking (which would hang the program
// inside the handler), and the code it interrupted finds errno as it left it.
TEST(TerminationSignalsHandler, FullPipeNeverBlocksAndErrnoIsKept)
{
    TerminationSignals handler;
    ASSERT_TRUE(handler.installed());
    int received = 0;
    QObject::connect(&handler, &TerminationSignals::terminationrequested, [&](int) { ++received; });
    enum { raising, done, errnochanged };
    // On the heap: a thread blocked in the handler outlives the test.
    auto* state = new std::atomic<int>(raising);
    std::thread raiser([state] {
        for (int i = 0; i < 100000; ++i) {
            errno = EDOM;
            ::raise(SIGHUP);
            if (errno != EDOM) {
                *state = errnochanged;
                return;
            }
        }
        *state = done;
    });
    QElapsedTimer timer;
    timer.start();
    while (*state == raising && timer.elapsed() < 20000)
        QThread::msleep(20);
    if (*state == raising) {
        raiser.detach();
        FAIL() << "the handler blocked on a full pipe";
    }
    raiser.join();
    EXPECT_EQ(*state, done) << "the handler changed errno";
    delete state;
    QCoreApplication::processEvents();
    EXPECT_GT(received, 0);
}

// The exit save cannot write the data file (files may grow no larger than
// 20000 bytes, as on a disk that is nearly full): the reason goes to standard
// error, and no message box holds the end.
TEST_P(TerminationTest, AFailedExitSaveDoesNotHoldTheEnd)
{
    QProcess program;
    program.setChildProcessModifier([] {
        const rlimit small { 20000, 20000 };
        ::setrlimit(RLIMIT_FSIZE, &small);
        ::signal(SIGXFSZ, SIG_IGN); // a write past the limit fails instead of ending the program
    });
    ASSERT_TRUE(start(program));

    ::kill(pid_t(program.processId()), GetParam());
    QElapsedTimer timer;
    timer.start();
    ASSERT_TRUE(program.waitForFinished(10000));
    EXPECT_LT(timer.elapsed(), 2000);
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    const QByteArray errors = program.readAllStandardError();
    EXPECT_TRUE(errors.contains("Malvora: File write error")) << errors.toStdString();
    const auto loaded = DataFile(datafile()).load().loaded;
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->records.size(), 3u); // the file as it was
}

INSTANTIATE_TEST_SUITE_P(
    Signals, TerminationTest, ::testing::Values(SIGTERM, SIGHUP, SIGINT), [](const auto& info) {
        return std::string(strsignal(info.param)).substr(0, 4) + std::to_string(info.param);
    });

} // namespace
