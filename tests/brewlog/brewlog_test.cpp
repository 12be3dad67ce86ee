// The brew log over a real data file in a temporary folder: what it tells
// its observer, what an undo needs to take each change back, and the data
// file's life through it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../records/numberedbrews.h"
#include "base/calendar.h"
#include "brewlog/brewlog.h"
#include "brewlog/brewlogobserver.h"
#include "tests/support/tempfolder.h"

namespace {

// Writes down every call, with the list's size at the time.
class RecordingObserver : public BrewLogObserver {
public:
    explicit RecordingObserver(const BrewLog& log)
        : log_(log)
    {
    }
    std::vector<std::string> calls;

    void beginreset() override { note("beginreset"); }
    void endreset() override { note("endreset"); }
    void begininsert(std::size_t first, std::size_t count) override
    {
        note("begininsert " + std::to_string(first) + "+" + std::to_string(count));
    }
    void endinsert() override { note("endinsert"); }
    void beginremove(std::size_t position) override { note("beginremove " + std::to_string(position)); }
    void endremove() override { note("endremove"); }
    void changed(std::size_t position) override { note("changed " + std::to_string(position)); }
    void beginreorder() override { note("beginreorder"); }
    void endreorder() override { note("endreorder"); }

private:
    void note(const std::string& what)
    {
        calls.push_back(what + " /" + std::to_string(log_.records().size()));
    }
    const BrewLog& log_;
};

std::vector<std::unique_ptr<tbaccrec>> brews(std::initializer_list<int> numbers)
{
    std::vector<std::unique_ptr<tbaccrec>> out;
    for (const int n : numbers) {
        BrewFields f;
        f.num = n;
        out.push_back(makerecord(f));
    }
    return out;
}

class BrewLogTest : public ::testing::Test {
protected:
    TempFolder temp;
    BrewLog log { temp.file("malvora.dat") };
    RecordingObserver observer { log };

    void SetUp() override
    {
        log.setcontents({ numberedbrews(3), "malt" });
        log.setobserver(&observer);
    }
    SaveOptions options() const { return { false, encodedate(2025, 1, 15), 0 }; }
};

// Each change comes as a begin before it and an end after it, with the
// positions a model needs, and leaves the log modified.
TEST_F(BrewLogTest, ObserverSeesEachChangeAroundIt)
{
    const BrewId second = log.records()[1].id();
    const std::vector<BrewId> added = log.add(brews({ 7, 8 }));
    ASSERT_EQ(added.size(), 2u);
    EXPECT_EQ(log.remove(second), 1u);
    EXPECT_TRUE(log.putback(second, 1));
    tbaccrec changed = *log.records()[0];
    changed.num = 10;
    EXPECT_TRUE(log.exchange(log.records()[0].id(), changed));
    EXPECT_EQ(changed.num, 1) << "the old fields come back for the undo";
    EXPECT_TRUE(log.reorder({ 5, 4, 3, 2, 1 }));
    EXPECT_EQ(observer.calls,
        (std::vector<std::string> { "begininsert 3+2 /3", "endinsert /5", "beginremove 1 /5", "endremove /4",
            "begininsert 1+1 /4", "endinsert /5", "changed 0 /5", "beginreorder /5", "endreorder /5" }));
    EXPECT_EQ(brewnumbers(log.records()), (std::vector<int> { 8, 7, 3, 2, 10 }));
    EXPECT_TRUE(log.modified());
}

// A brew that is not listed changes nothing and tells nobody.
TEST_F(BrewLogTest, UnknownBrewsAreLeftAlone)
{
    const BrewId first = log.records()[0].id();
    tbaccrec other {};
    EXPECT_FALSE(log.remove(first + 100000));
    EXPECT_FALSE(log.putback(first, 0)) << "listed already";
    EXPECT_FALSE(log.exchange(first + 100000, other));
    EXPECT_TRUE(observer.calls.empty());
    EXPECT_FALSE(log.modified());
}

// Swapping contents is a restore and its undo: both ways whole.
TEST_F(BrewLogTest, SwapContentsReplacesAndGivesBackTheWhole)
{
    BrewLogContents other { numberedbrews(1), "hops" };
    log.swapcontents(other);
    EXPECT_EQ(brewnumbers(log.records()), (std::vector<int> { 1 }));
    EXPECT_EQ(log.shoppinglist(), "hops");
    EXPECT_EQ(brewnumbers(other.records), (std::vector<int> { 1, 2, 3 }));
    EXPECT_EQ(other.shoppinglist, "malt");
    EXPECT_EQ(observer.calls, (std::vector<std::string> { "beginreset /3", "endreset /1" }));
}

// What is saved loads back the same, and the save clears the modified mark.
TEST_F(BrewLogTest, SaveAndLoadRoundTrip)
{
    log.add(brews({ 9 }));
    const SaveOutcome saved = log.save("yeast", options());
    ASSERT_TRUE(saved.saved.isok()) << saved.saved.message();
    EXPECT_TRUE(saved.notices.empty());
    EXPECT_FALSE(log.modified());

    BrewLog again(temp.file("malvora.dat"));
    ASSERT_TRUE(again.load().isok());
    EXPECT_EQ(brewnumbers(again.records()), (std::vector<int> { 1, 2, 3, 9 }));
    EXPECT_EQ(again.shoppinglist(), "yeast");
    EXPECT_FALSE(again.modified());
}

// A failed load changes nothing and says why; a failed save says so too.
TEST_F(BrewLogTest, FailuresSayWhyAndChangeNothing)
{
    const Status missing = log.load();
    EXPECT_FALSE(missing.isok());
    EXPECT_FALSE(missing.message().empty());
    EXPECT_EQ(brewnumbers(log.records()), (std::vector<int> { 1, 2, 3 }));

    BrewLog nowhere(temp.file("no-such-folder/malvora.dat"));
    nowhere.setcontents({ numberedbrews(1), {} });
    nowhere.add(brews({ 2 }));
    const SaveOutcome outcome = nowhere.save({}, options());
    EXPECT_EQ(outcome.saved.message(), "File write error");
    EXPECT_TRUE(nowhere.modified());
}

// A snapshot is read without touching the log, and a restore keeps the
// current file as a snapshot of its own first.
TEST_F(BrewLogTest, SnapshotIsReadAsideAndTheCurrentFileKept)
{
    ASSERT_TRUE(log.save("malt", options()).saved.isok());
    ASSERT_TRUE(log.keepcurrentfile(encodedate(2025, 1, 15) + 0.25).isok());
    const std::vector<Snapshot> kept = log.snapshots().list(encodedate(2025, 2, 1));
    ASSERT_EQ(kept.size(), 1u);

    BrewLogContents read;
    ASSERT_TRUE(log.readsnapshot(kept[0].path, read).isok());
    EXPECT_EQ(brewnumbers(read.records), (std::vector<int> { 1, 2, 3 }));
    EXPECT_TRUE(observer.calls.empty());
    EXPECT_FALSE(log.readsnapshot(temp.file("gone.dat"), read).isok());
}

// Readings that cannot be kept in a snapshot are said and stop no save, but
// they stop what needs them kept first (a restore). The copier stays with a
// log that moved to another data file.
TEST_F(BrewLogTest, ReadingsNotKeptInASnapshotAreSaidAndStopNoSave)
{
    std::vector<std::string> targets;
    log.setreadingscopier([&](const std::string& target) {
        targets.push_back(target);
        return Status::failed("disk full");
    });
    log.setpath(temp.file("moved.dat"));
    ASSERT_TRUE(log.save("malt", options()).saved.isok());
    SaveOptions daily = options();
    daily.snapshotdays = 7;
    const SaveOutcome outcome = log.save("hops", daily);
    EXPECT_TRUE(outcome.saved.isok());
    EXPECT_EQ(
        outcome.snapshot.message(), "Warning: could not keep the fermentation readings in today's snapshot");
    EXPECT_EQ(outcome.snapshot.detail(), "disk full");
    ASSERT_EQ(targets.size(), 1u);
    EXPECT_EQ(std::filesystem::path(targets[0]).filename(), "moved-2025-01-15-000000.readings.sqlite");

    const Status kept = log.keepcurrentfile(encodedate(2025, 1, 15) + 0.25);
    EXPECT_EQ(kept.message(), "The current fermentation readings could not be kept as a snapshot.");
}

} // namespace
