// A save killed at any moment leaves the data file as it was or as it was
// being saved, and a whole backup. The save runs in a child process that is
// killed with SIGKILL at moments spread over the time a save takes.
#include <gtest/gtest.h>

#ifndef _WIN32

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <thread>

#include "records/datafile.h"
#include "tests/support/filebytes.h"
#include "tests/support/tempfolder.h"

namespace {

using filebytes::Bytes;
using Clock = std::chrono::steady_clock;

RecordList brews(int count, const std::string& kit)
{
    RecordList list;
    for (int n = 1; n <= count; ++n) {
        BrewFields f;
        f.num = n;
        f.kit = kit + " " + std::to_string(n);
        f.notes = std::string(static_cast<std::size_t>(n % 1500), 'n');
        createnewrec(list, f);
    }
    return list;
}

// Saves in a child process and kills it after `delay`, unless it ended
// first. Gives how long the child ran.
Clock::duration savekilledafter(DataFile& file, const RecordList& list, Clock::duration delay)
{
    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        _exit(file.save(list, "new list", true).status.isok() ? 0 : 1);
    }
    int status = 0;
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (Clock::now() - start >= delay) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    return Clock::now() - start;
}

} // namespace

TEST(SaveKill, KilledSaveLeavesTheOldOrTheNewFileAndAWholeBackup)
{
#ifdef __SANITIZE_ADDRESS__
    // Each forked child of a sanitized process takes seconds to start; the
    // plain build runs this test, and the sanitized one every other save test.
    GTEST_SKIP() << "runs in the build without the sanitizers";
#endif
    TempFolder folder;
    const std::string path = folder.file("malvora.dat");
    const RecordList oldlist = brews(2000, "Old");
    const RecordList newlist = brews(2001, "New");
    ASSERT_TRUE(DataFile(path).save(brews(1999, "Older"), "", false).status.isok());
    const Bytes older = filebytes::read(path);
    ASSERT_TRUE(DataFile(path).save(oldlist, "", false).status.isok());
    const Bytes old = filebytes::read(path);
    ASSERT_TRUE(DataFile(path).save(newlist, "new list", false).status.isok());
    const Bytes saved = filebytes::read(path);

    // New files each time: a killed save may have left the two names on one file.
    auto reset = [&] {
        std::filesystem::remove(path);
        std::filesystem::remove(backupname(path));
        filebytes::write(path, old);
        filebytes::write(backupname(path), older);
    };
    DataFile file(path);
    reset();
    ASSERT_TRUE(file.load().loaded);
    // The slowest of three whole saves sets the span the kills are spread
    // over, twice over so that some saves end before their kill even when
    // the disk is slower later in the run than it was for these three.
    Clock::duration savetime {};
    for (int run = 0; run < 3; ++run) {
        reset();
        savetime = std::max(savetime, savekilledafter(file, newlist, std::chrono::seconds(30)));
        ASSERT_EQ(filebytes::read(path), saved);
    }
    std::cout << "a whole save takes up to " << std::chrono::duration<double>(savetime).count() << " s\n";

    int sawold = 0, sawnew = 0;
    auto killafter = [&](Clock::duration after, int kill) {
        reset();
        savekilledafter(file, newlist, after);
        const Bytes data = filebytes::read(path);
        const Bytes backup = filebytes::read(backupname(path));
        ASSERT_TRUE(data == old || data == saved) << "kill " << kill << ": the data file is damaged";
        ASSERT_TRUE(backup == (data == saved ? old : older) || backup == old)
            << "kill " << kill << ": the backup is damaged";
        (data == saved ? sawnew : sawold)++;
    };
    constexpr int kills = 240;
    for (int i = 0; i < kills; ++i)
        ASSERT_NO_FATAL_FAILURE(killafter(savetime * 2 * (i + 1) / kills, i));
    // A machine busier now than when the saves were timed: later kills, until
    // one comes after a whole save.
    int kill = kills;
    for (Clock::duration after = savetime * 4; sawnew == 0 && after < std::chrono::seconds(60); after *= 2)
        ASSERT_NO_FATAL_FAILURE(killafter(after, kill++));
    EXPECT_GT(sawold, 0);
    EXPECT_GT(sawnew, 0);

    // The next whole save removes what the killed saves left behind.
    ASSERT_TRUE(file.save(newlist, "new list", true).status.isok());
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string> { "malvora.dat", "malvora.dat_bak" }));
}

#else

TEST(SaveKill, KilledSaveLeavesTheOldOrTheNewFileAndAWholeBackup)
{
    GTEST_SKIP() << "kills a forked child, which needs POSIX";
}

#endif
