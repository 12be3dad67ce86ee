/*
 * Tests OpenNoteKeeper and processrunning. open writes this process's note beside the data file
 * and returns notes left by other copies. Opening another file removes the note and writes it
 * beside the new file, and destroying the keeper removes it. processrunning tells a live process
 * id from one that has ended.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QProcess>

#include <filesystem>

#include "support/tempfolder.h"
#include "sync/opennotekeeper.h"

TEST(OpenNoteKeeper, NoteLivesWhileTheFileIsOpenAndOthersAreFound)
{
    TempFolder folder;
    const std::string data = folder.file("malvora.dat");
    const std::int64_t now = QDateTime::currentSecsSinceEpoch();
    writeopennote(
        realfileops(), opennotepath(data, "LAPTOP", "jane"), { "LAPTOP", "jane", 42, now - 600, now - 60 });
    // This note's updated time is 0, far beyond the age limit, so only LAPTOP's note is reported.
    writeopennote(realfileops(), opennotepath(data, "OLDPC", "jane"), { "OLDPC", "jane", 42, 0, 0 });
    std::string mine;
    {
        OpenNoteKeeper keeper;
        const std::vector<OpenNote> others = keeper.open(data);
        ASSERT_EQ(others.size(), 1u);
        EXPECT_EQ(others[0].host, "LAPTOP");
        const QString since = QDateTime::fromSecsSinceEpoch(now - 600).toString("HH:mm");
        // The expected text shows since only as HH:mm, so the check is made only when since falls
        // on today's date.
        if (QDateTime::fromSecsSinceEpoch(now - 600).date() == QDate::currentDate()) {
            EXPECT_EQ(OpenNoteKeeper::message(others[0]),
                "Malvora is also open on LAPTOP since " + since
                    + "; changes from both are merged when saved.");
        }
        mine = opennotepath(data, keeper.note().host, keeper.note().user);
        ASSERT_TRUE(std::filesystem::exists(mine));
        EXPECT_EQ(keeper.note().process, QCoreApplication::applicationPid());

        // Another file: the note moves with it.
        const std::string other = folder.file("other.dat");
        // No notes lie beside other.dat, so none are reported; the note beside the first file is
        // removed and a new one is written beside other.dat.
        EXPECT_TRUE(keeper.open(other).empty());
        EXPECT_FALSE(std::filesystem::exists(mine));
        mine = opennotepath(other, keeper.note().host, keeper.note().user);
        EXPECT_TRUE(std::filesystem::exists(mine));
    }
    EXPECT_FALSE(std::filesystem::exists(mine)) << "removed at the end";
}

TEST(OpenNoteKeeper, TellsARunningProcessFromAnEndedOne)
{
    EXPECT_TRUE(processrunning(QCoreApplication::applicationPid()));
    // Process 1 belongs to another user, yet it must still be reported as running.
    EXPECT_TRUE(processrunning(1)) << "another user's process runs too";
    QProcess child;
    child.start("sleep", { "30" });
    ASSERT_TRUE(child.waitForStarted());
    const std::int64_t pid = child.processId();
    EXPECT_TRUE(processrunning(pid));
    child.kill();
    ASSERT_TRUE(child.waitForFinished());
    // waitForFinished has reaped the killed child, so its pid no longer names a running process.
    EXPECT_FALSE(processrunning(pid));
}
