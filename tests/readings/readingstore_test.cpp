// The readings store against real SQLite files in a temporary folder.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "readings/isotime.h"
#include "readings/readingstore.h"
#include "tests/support/tempfolder.h"

#ifndef _WIN32
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

// Fixed clock passed to every opening in this file; the store takes it as the current time, which
// is why the aside tests can spell out the suffix of a kept-aside file exactly.
const UtcSeconds day0 = utcseconds(2026, 11, 30, 18, 0, 0);
// A brew is found by its batch number and its down date together, so a later brew that reuses
// number 7 is a different key.
const BrewKey brew7 { 7, "2026-11-30" };

// Each call draws a fresh id from the reading's time. Two readings with the same brew, time and
// gravity are therefore still separate rows. The temperature can be passed as std::nullopt to make
// a reading without one.
Reading reading(
    const BrewKey& brew, UtcSeconds taken, double gravity, std::optional<double> temperature = 19.5)
{
    // Fields in order: id, brew, taken, gravity, temperature, source, note; the source is "typed"
    // and the note empty unless a test sets them afterwards.
    return { newreadingid(taken), brew, taken, gravity, temperature, "typed", "" };
}

// Runs SQL on the file directly, as another program would.
void rawsql(const std::string& path, const std::string& sql)
{
    // ASSERT_EQ in a void helper returns from the helper only; the calling test carries on but is
    // marked failed.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    const int result = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    // The message is copied out before sqlite3_free releases it, so the assertion below can still
    // print it.
    const std::string message = error ? error : "";
    sqlite3_free(error);
    // The connection is closed before the final assertion, because a failing assertion would
    // return and leave the file open beside the store under test.
    sqlite3_close(db);
    ASSERT_EQ(result, SQLITE_OK) << message;
}

std::string rawvalue(const std::string& path, const std::string& sql)
{
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr);
    std::string value;
    // sqlite3_column_text gives null for a NULL value, so it is checked before being turned into a
    // std::string.
    if (sqlite3_step(stmt) == SQLITE_ROW && sqlite3_column_text(stmt, 0))
        value = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return value;
}

// Each test gets its own temporary folder and a database path inside it, so no test sees another's
// file.
class ReadingStoreTest : public ::testing::Test {
protected:
    // An opening error fails the test. With no notice pointer the notice must be empty; tests that
    // expect a notice (read-only, kept aside) pass a string to receive it.
    std::unique_ptr<ReadingStore> open(
        std::string* notice = nullptr, IntegrityCheck check = IntegrityCheck::full)
    {
        StoreOpening opening = openreadingstore(path, day0, check);
        EXPECT_TRUE(opening.error.empty()) << opening.error;
        if (notice)
            *notice = opening.notice;
        else
            EXPECT_EQ(opening.notice, "");
        // Ownership moves to the caller. A bare open(); closes the store at once, having only
        // created or upgraded the file.
        return std::move(opening.store);
    }
    // An unknown brew gives an empty vector, not a failure.
    std::vector<Reading> readingsof(ReadingStore& store, const BrewKey& brew)
    {
        std::vector<Reading> out;
        EXPECT_TRUE(store.readings(brew, out).ok());
        return out;
    }

    // Declared before path, since members are initialised in declaration order and path is built
    // from the folder.
    TempFolder folder;
    std::string path = folder.file("malvora.readings.sqlite");
};

TEST(ReadingsDatabaseName, SitsBesideTheDataFileNamedAfterIt)
{
    EXPECT_EQ(readingsdatabasename("/home/b/malvora.dat"), "/home/b/malvora.readings.sqlite");
    EXPECT_EQ(readingsdatabasename("/tmp/x/club"), "/tmp/x/club.readings.sqlite");
}

// An id is 32 lowercase hex digits (128 bits), two ids for the same second differ, and an id made
// one second later sorts after one made at day0.
TEST(ReadingIds, Are128BitHexThatDifferForTheSameTime)
{
    const std::string a = newreadingid(day0);
    EXPECT_EQ(a.size(), 32u);
    EXPECT_EQ(a.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_NE(a, newreadingid(day0));
    EXPECT_LT(a, newreadingid(day0 + 1)) << "in the order of their times";
}

// The file is checked as another program would see it. user_version holds the schema version, and
// the journal mode is delete, so no -wal file sits beside the database.
TEST_F(ReadingStoreTest, NewDatabaseHasTheJournalAndVersionThatTravelWhole)
{
    open();
    EXPECT_EQ(rawvalue(path, "PRAGMA user_version"), std::to_string(readingsschemaversion));
    EXPECT_EQ(rawvalue(path, "PRAGMA journal_mode"), "delete");
    EXPECT_FALSE(std::filesystem::exists(path + "-wal"));
}

TEST_F(ReadingStoreTest, AddEditDeleteAndPutBackAsUndoDoes)
{
    auto store = open();
    Reading first = reading(brew7, day0, 1.046);
    Reading second = reading(brew7, day0 + 86400, 1.030, std::nullopt);
    second.note = "krausen high";
    // second is added before first, yet the read lists first first, so the order comes from the
    // taken times, not from insertion.
    ASSERT_TRUE(store->add(second).ok());
    ASSERT_TRUE(store->add(first).ok());
    EXPECT_FALSE(store->add(first).ok()) << "an id is added once";

    std::vector<Reading> got = readingsof(*store, brew7);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].id, first.id) << "oldest first";
    EXPECT_EQ(got[1].note, "krausen high");
    EXPECT_FALSE(got[1].temperature);
    EXPECT_EQ(got[0].temperature, 19.5);
    EXPECT_EQ(got[0].taken, day0);
    // The taken column holds UTC text with a trailing Z, and day0 reads back as the same second.
    EXPECT_EQ(
        rawvalue(path, "SELECT taken FROM readings WHERE id = '" + first.id + "'"), "2026-11-30T18:00:00Z");

    // got[1] stays unchanged as the before image; updating with it is what an undo of the edit
    // does.
    Reading edited = got[1];
    edited.gravity = 1.0285;
    ASSERT_TRUE(store->update(edited).ok());
    EXPECT_DOUBLE_EQ(readingsof(*store, brew7)[1].gravity, 1.0285);
    ASSERT_TRUE(store->update(got[1]).ok()) << "undo of the edit";
    EXPECT_DOUBLE_EQ(readingsof(*store, brew7)[1].gravity, 1.030);

    ASSERT_TRUE(store->remove(first.id).ok());
    EXPECT_EQ(readingsof(*store, brew7).size(), 1u);
    // The removed reading is put back whole, with its old id.
    ASSERT_TRUE(store->add(got[0]).ok()) << "undo of the delete puts the same reading back";
    EXPECT_EQ(readingsof(*store, brew7)[0].id, first.id);
    // update matches by id; a fresh reading's id is not in the table, so it fails rather than
    // inserting.
    EXPECT_FALSE(store->update(reading(brew7, day0, 1.0)).ok()) << "no such reading";
}

// The readings stay with the number and down date they were written under. relink moves them to
// another key when the date was entered wrong.
TEST_F(ReadingStoreTest, ABrewUnderAReusedBatchNumberSeesOnlyItsOwnReadings)
{
    auto store = open();
    ASSERT_TRUE(store->add(reading(brew7, day0, 1.050)).ok());
    const BrewKey later { 7, "2027-02-01" };
    EXPECT_TRUE(readingsof(*store, later).empty());
    // After relink the old key has no readings left.
    ASSERT_TRUE(store->relink(brew7, { 7, "2026-12-01" }).ok()) << "the date down was corrected";
    EXPECT_TRUE(readingsof(*store, brew7).empty());
    EXPECT_EQ(readingsof(*store, { 7, "2026-12-01" }).size(), 1u);
}

// addall skips a reading whose id is already stored, and one with the same brew, time and gravity
// as a stored reading. In this batch kept and sametimeandgravity are skipped, while otherbrew and
// the reading 600 s later are added, giving 2.
TEST_F(ReadingStoreTest, AddAllPassesOverReadingsAlreadyThere)
{
    auto store = open();
    const Reading kept = reading(brew7, day0, 1.046);
    ASSERT_TRUE(store->add(kept).ok());
    Reading sametimeandgravity = reading(brew7, day0, 1.046);
    Reading otherbrew = reading({ 8, "2026-11-30" }, day0, 1.046);
    std::vector<Reading> batch { kept, sametimeandgravity, otherbrew, reading(brew7, day0 + 600, 1.046) };
    std::size_t added = 0;
    ASSERT_TRUE(store->addall(batch, added).ok());
    EXPECT_EQ(added, 2u);
    ASSERT_TRUE(store->addall(batch, added).ok());
    EXPECT_EQ(added, 0u) << "a second import of the same file adds nothing";
    // brew7 holds kept and the reading 600 s later; otherbrew went under brew 8.
    EXPECT_EQ(readingsof(*store, brew7).size(), 2u);
}

// Two computers' databases of one brewer (a sync tool's conflict copy beside
// ours): the merge is the union by the readings' ids, each reading once.
TEST_F(ReadingStoreTest, AConflictCopyMergesByTheUnionOfItsReadings)
{
    auto ours = open();
    const Reading both = reading(brew7, day0, 1.046);
    const Reading onlyours = reading(brew7, day0 + 3600, 1.040);
    ASSERT_TRUE(ours->add(both).ok());
    ASSERT_TRUE(ours->add(onlyours).ok());
    // The copy is opened directly, so its notice is not checked and the default integrity check
    // applies.
    StoreOpening copy = openreadingstore(folder.file("malvora.readings (conflicted copy).sqlite"), day0);
    ASSERT_TRUE(copy.store);
    const Reading onlytheirs = reading({ 8, "2026-12-01" }, day0 + 7200, 1.050);
    ASSERT_TRUE(copy.store->add(both).ok());
    ASSERT_TRUE(copy.store->add(onlytheirs).ok());

    std::size_t added = 0;
    ASSERT_TRUE(ours->mergefrom(*copy.store, added).ok());
    // both is in the copy under the same id, so only onlytheirs is new.
    EXPECT_EQ(added, 1u);
    std::vector<Reading> all;
    ASSERT_TRUE(ours->allreadings(all).ok());
    std::vector<std::string> ids;
    for (const Reading& r : all)
        ids.push_back(r.id);
    // The expected order follows the readings' times (0, 3600 and 7200 s after day0), whichever
    // brew they belong to.
    EXPECT_EQ(ids, (std::vector<std::string> { both.id, onlyours.id, onlytheirs.id }));
    ASSERT_TRUE(ours->mergefrom(*copy.store, added).ok());
    EXPECT_EQ(added, 0u) << "merged twice, nothing twice";
}

// The window learns that the receiver, a program of its own on the same
// database, added a reading; its own writes do not count.
TEST_F(ReadingStoreTest, TheDataVersionTellsOfWritesByAnotherConnection)
{
    auto window = open();
    auto receiver = open();
    const std::int64_t first = window->dataversion();
    // -1 is treated as no version read, which would leave the rest of the test proving nothing.
    ASSERT_NE(first, -1);
    ASSERT_TRUE(window->add(reading(brew7, day0, 1.046)).ok());
    // A write through the same connection leaves its own data version unchanged.
    EXPECT_EQ(window->dataversion(), first);
    ASSERT_TRUE(receiver->add(reading(brew7, day0 + 900, 1.045)).ok());
    EXPECT_NE(window->dataversion(), first);
}

// Nine readings, 12 hours apart from hour 0 to 96, with gravity falling 0.0001 an hour. Two days
// back from the latest reading (hour 96) reaches hour 48, which gives hours 48, 60, 72, 84 and 96.
TEST_F(ReadingStoreTest, LastDaysReachesBackFromTheLatestReading)
{
    auto store = open();
    for (int hour = 0; hour <= 96; hour += 12)
        ASSERT_TRUE(store->add(reading(brew7, day0 + hour * 3600, 1.050 - hour * 0.0001)).ok());
    std::vector<Reading> last;
    ASSERT_TRUE(store->lastdays(brew7, 2, last).ok());
    ASSERT_EQ(last.size(), 5u) << "hours 48 to 96";
    EXPECT_EQ(last.front().taken, day0 + 48 * 3600);
    // last is reused here: a brew without readings must leave it empty, so lastdays does not
    // append to what was there.
    ASSERT_TRUE(store->lastdays({ 9, "2026-01-01" }, 2, last).ok());
    EXPECT_TRUE(last.empty());

    ASSERT_TRUE(store->add(reading({ 9, "2026-01-01" }, day0, 1.010)).ok());
    std::vector<std::vector<GravityPoint>> recent;
    // One list per key, in the order the keys were given, with an empty list for brew 8, which has
    // no readings. The last gravity is 1.050 - 96 × 0.0001 = 1.0404.
    ASSERT_TRUE(store->recentgravities({ brew7, { 8, "2026-01-01" }, { 9, "2026-01-01" } }, 2, recent).ok());
    ASSERT_EQ(recent.size(), 3u);
    ASSERT_EQ(recent[0].size(), 5u);
    EXPECT_EQ(recent[0].front().taken, day0 + 48 * 3600);
    EXPECT_DOUBLE_EQ(recent[0].back().gravity, 1.050 - 96 * 0.0001);
    EXPECT_TRUE(recent[1].empty());
    EXPECT_EQ(recent[2].size(), 1u);
}

// A reading whose brew is unassignedbrew waits under its source's name. Saving the device with a
// brew moves those waiting readings to that brew.
TEST_F(ReadingStoreTest, ADeviceAssignedToABrewTakesItsWaitingReadings)
{
    auto store = open();
    Reading waiting = reading(unassignedbrew, day0, 1.040);
    waiting.source = "iSpindel001";
    ASSERT_TRUE(store->add(waiting).ok());
    // Device fields: name, device id, optional brew; with no brew the device is known but
    // unassigned.
    ASSERT_TRUE(store->savedevice({ "iSpindel001", "12345", std::nullopt }).ok());
    std::optional<Device> found;
    ASSERT_TRUE(store->device("iSpindel001", found).ok());
    ASSERT_TRUE(found);
    EXPECT_EQ(found->deviceid, "12345");
    EXPECT_FALSE(found->brew);

    ASSERT_TRUE(store->savedevice({ "iSpindel001", "12345", brew7 }).ok());
    ASSERT_TRUE(store->device("iSpindel001", found).ok());
    EXPECT_EQ(found->brew, brew7);
    EXPECT_EQ(readingsof(*store, brew7).size(), 1u);
    EXPECT_TRUE(readingsof(*store, unassignedbrew).empty());
    std::vector<Device> all;
    ASSERT_TRUE(store->devices(all).ok());
    EXPECT_EQ(all.size(), 1u);
    // An unknown name is not an error: the call succeeds and empties found, which still held
    // iSpindel001.
    ASSERT_TRUE(store->device("Tilt Red", found).ok());
    EXPECT_FALSE(found);
}

// Only saved, unassigned devices that have waiting readings are listed. The typed reading belongs
// to no device, and GravityMon has sent nothing.
TEST_F(ReadingStoreTest, TheDevicesWaitingForABrewAreThoseWithWaitingReadings)
{
    auto store = open();
    // Tilt Red sent first; a typed reading of no brew is no device's.
    const std::pair<const char*, UtcSeconds> sent[] = { { "iSpindel001", day0 + 60 }, { "Tilt Red", day0 },
        { "iSpindel001", day0 + 120 }, { "typed", day0 - 60 } };
    for (const auto& [source, taken] : sent) {
        Reading waiting = reading(unassignedbrew, taken, 1.040);
        waiting.source = source;
        ASSERT_TRUE(store->add(waiting).ok());
    }
    ASSERT_TRUE(store->savedevice({ "iSpindel001", "", std::nullopt }).ok());
    ASSERT_TRUE(store->savedevice({ "Tilt Red", "", std::nullopt }).ok());
    ASSERT_TRUE(store->savedevice({ "GravityMon", "", std::nullopt }).ok()); // nothing sent yet
    std::vector<std::string> waiting;
    ASSERT_TRUE(store->waitingdevices(waiting).ok());
    EXPECT_EQ(waiting, (std::vector<std::string> { "Tilt Red", "iSpindel001" }));

    ASSERT_TRUE(store->savedevice({ "Tilt Red", "", brew7 }).ok());
    ASSERT_TRUE(store->waitingdevices(waiting).ok());
    // Once Tilt Red has a brew its readings no longer wait, so it drops out of the list.
    EXPECT_EQ(waiting, std::vector<std::string> { "iSpindel001" });
}

// The version 1 schema written here has only the readings table and its index. Opening must raise
// user_version and keep the reading. savedevice succeeding shows that whatever devices need was
// created by the upgrade.
TEST_F(ReadingStoreTest, AFirstVersionDatabaseIsBroughtUpToDateWithItsReadings)
{
    rawsql(path,
        "CREATE TABLE readings (id TEXT PRIMARY KEY NOT NULL, brew_num INTEGER NOT NULL, brew_down TEXT NOT "
        "NULL,"
        " taken TEXT NOT NULL, gravity REAL NOT NULL, temperature REAL, source TEXT NOT NULL DEFAULT '',"
        " note TEXT NOT NULL DEFAULT '');"
        "CREATE INDEX readings_by_brew ON readings (brew_num, brew_down, taken, gravity);"
        "INSERT INTO readings VALUES ('0123456789abcdef0123456789abcdef', 7, '2026-11-30', "
        "'2026-11-30T18:00:00Z',"
        " 1.046, 20.0, 'typed', 'pitched');"
        "PRAGMA user_version = 1;");
    auto store = open();
    EXPECT_EQ(rawvalue(path, "PRAGMA user_version"), std::to_string(readingsschemaversion));
    const std::vector<Reading> got = readingsof(*store, brew7);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].note, "pitched");
    EXPECT_TRUE(store->savedevice({ "Tilt Red", "", brew7 }).ok());
}

TEST_F(ReadingStoreTest, ANewerDatabaseOpensReadOnlyWithANotice)
{
    // The temporary store closes at the end of the statement, before the version is raised past
    // any this build knows.
    open()->add(reading(brew7, day0, 1.046));
    rawsql(path, "PRAGMA user_version = 99");
    std::string notice;
    auto store = open(&notice);
    ASSERT_TRUE(store);
    EXPECT_NE(notice.find("newer version of Malvora"), std::string::npos) << notice;
    EXPECT_TRUE(store->readonly());
    EXPECT_EQ(readingsof(*store, brew7).size(), 1u);
    // Writes are refused on a read-only store, and the file keeps its count and its version of 99.
    EXPECT_FALSE(store->add(reading(brew7, day0 + 60, 1.040)).ok());
    EXPECT_FALSE(store->remove(readingsof(*store, brew7)[0].id).ok());
    EXPECT_EQ(rawvalue(path, "SELECT count(*) FROM readings"), "1");
    EXPECT_EQ(rawvalue(path, "PRAGMA user_version"), "99");
}

// Damages the middle of the database file.
void damage(const std::string& path)
{
    const auto size = std::filesystem::file_size(path);
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(static_cast<std::streamoff>(size / 2));
    const std::string junk(4096, '\x5a');
    file.write(junk.data(), static_cast<std::streamsize>(junk.size()));
}

TEST_F(ReadingStoreTest, ADamagedDatabaseIsKeptAsideAndANewOneStarted)
{
    {
        std::vector<Reading> many;
        for (int i = 0; i < 400; ++i)
            many.push_back(reading(brew7, day0 + i * 60, 1.046));
        std::size_t added = 0;
        ASSERT_TRUE(open()->addall(many, added).ok());
    }
    damage(path);
    // The size is taken after the damage, to show below that the kept-aside file is the damaged
    // file at its full length.
    const auto size = std::filesystem::file_size(path);
    {
        std::string notice;
        // whenneeded skips the full check when nothing points to damage, so the damaged middle
        // goes unseen here until checkintegrity is called.
        auto unchecked = open(&notice, IntegrityCheck::whenneeded);
        ASSERT_TRUE(unchecked) << "the start reads the first pages only";
        EXPECT_EQ(notice, "");
        EXPECT_FALSE(unchecked->checkintegrity().ok()) << "the snapshot's check finds it";
    }
    std::string notice;
    // The default full check finds the damage, so the file is moved aside and a new empty database
    // is started.
    auto store = open(&notice);
    ASSERT_TRUE(store);
    // The suffix comes from the clock given to openreadingstore, here day0.
    const std::string aside = path + ".damaged-20261130-180000";
    EXPECT_NE(notice.find(aside), std::string::npos) << notice;
    EXPECT_EQ(std::filesystem::file_size(aside), size) << "kept as it was";
    EXPECT_TRUE(readingsof(*store, brew7).empty());
    // The new database accepts writes at once.
    EXPECT_TRUE(store->add(reading(brew7, day0, 1.046)).ok());
}

TEST_F(ReadingStoreTest, AJournalLeftBehindHasTheWholeFileChecked)
{
    {
        // Copies of one reading; each gets its own id below, while all share brew, time and
        // gravity.
        std::vector<Reading> many(300, reading(brew7, day0, 1.046));
        for (Reading& r : many)
            r.id = newreadingid(r.taken);
        std::size_t added = 0;
        ASSERT_TRUE(open()->addall(many, added).ok());
    }
    damage(path);
    // A leftover rollback journal beside the file makes even a whenneeded opening check the whole
    // file, which finds the damage.
    std::ofstream(path + "-journal") << "cut short";
    std::string notice;
    auto store = open(&notice, IntegrityCheck::whenneeded);
    ASSERT_TRUE(store);
    EXPECT_NE(notice.find("damaged"), std::string::npos);
}

// A database that another program holds locked is busy, not damaged: it is
// left where it is, with every reading, and the check says it could not run.
TEST_F(ReadingStoreTest, ABusyDatabaseIsNeverKeptAside)
{
    ASSERT_TRUE(open()->add(reading(brew7, day0, 1.046)).ok());
    // Opened before the lock is taken; checkintegrity later runs on this connection.
    auto store = open(nullptr, IntegrityCheck::whenneeded);
    ASSERT_TRUE(store);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    // In rollback journal mode BEGIN EXCLUSIVE keeps every other connection from reading until
    // ROLLBACK, so both the check and a fresh full opening meet a locked file.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);

    const StoreStatus checked = store->checkintegrity();
    EXPECT_FALSE(checked.ok());
    // damaged is false, which is what keeps a busy file from being moved aside.
    EXPECT_FALSE(checked.damaged) << checked.error;
    const StoreOpening opening = openreadingstore(path, day0, IntegrityCheck::full);
    EXPECT_FALSE(opening.store);
    EXPECT_NE(opening.error.find("locked"), std::string::npos) << opening.error;
    // No aside name: the locked file stays where it is.
    EXPECT_EQ(opening.aside, "");

    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // After the lock is released the same connection checks clean and still has the reading.
    EXPECT_TRUE(store->checkintegrity().ok());
    EXPECT_EQ(readingsof(*store, brew7).size(), 1u);
}

TEST_F(ReadingStoreTest, AFileThatIsNoDatabaseIsKeptAsideToo)
{
    // A text line in place of a database; even the quick whenneeded opening sees it and moves it
    // aside.
    std::ofstream(path) << "Timepoint,Temp,SG\n";
    std::string notice;
    auto store = open(&notice, IntegrityCheck::whenneeded);
    ASSERT_TRUE(store);
    EXPECT_NE(notice.find("damaged"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(path + ".damaged-20261130-180000"));
}

TEST_F(ReadingStoreTest, ASnapshotRestoresTheReadingsAsTheyWere)
{
    auto store = open();
    const Reading before = reading(brew7, day0, 1.046);
    ASSERT_TRUE(store->add(before).ok());
    const std::string snapshot = folder.file("backups/malvora-2026-11-30-180000.readings.sqlite");
    std::filesystem::create_directories(folder.path() / "backups");
    ASSERT_TRUE(store->backupto(snapshot).ok());
    // No .part file is left beside the snapshot once backupto returns.
    EXPECT_FALSE(std::filesystem::exists(snapshot + ".part"));
    ASSERT_TRUE(store->remove(before.id).ok());
    ASSERT_TRUE(store->add(reading(brew7, day0 + 60, 1.040)).ok());

    // The restore brings back exactly the state of the snapshot: before returns, and the reading
    // added later is gone.
    ASSERT_TRUE(store->restorefrom(snapshot).ok());
    const std::vector<Reading> got = readingsof(*store, brew7);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].id, before.id);
    EXPECT_FALSE(store->restorefrom(folder.file("missing.sqlite")).ok());
    EXPECT_EQ(readingsof(*store, brew7).size(), 1u) << "a failed restore changes nothing";
}

#ifndef _WIN32
// A writer killed at any moment leaves a database that passes the integrity
// check, each reading there whole or not at all.
TEST_F(ReadingStoreTest, AKillDuringWritesLeavesAWholeDatabase)
{
    // Creates the file once so every child opens an existing database.
    open();
    for (int round = 0; round < 6; ++round) {
        // Each of six rounds forks a writer that adds readings until it is killed; the parent then
        // reopens the file and checks it.
        const pid_t child = fork();
        if (child == 0) {
            StoreOpening opening = openreadingstore(path, day0);
            for (int i = 0;; ++i) {
                // round × 100000 seconds keeps the rounds' times apart. Every reading has gravity
                // 1.050 and temperature 20.0, so a torn row would show in the count below.
                Reading r = reading(brew7, day0 + round * 100000 + i, 1.050, 20.0);
                // Note lengths cycle from 0 to 899 bytes, so rows differ in size.
                r.note = std::string(static_cast<std::size_t>(i % 900), 'n');
                const StoreStatus status
                    = opening.store ? opening.store->add(r) : StoreStatus { opening.error };
                if (!status.ok()) {
                    std::fprintf(stderr, "%s\n", status.error.c_str());
                    // _exit ends the forked child without running atexit handlers or destructors
                    // copied from the parent.
                    _exit(1);
                }
            }
        }
        // The kill lands later each round: 20 ms in the first and 105 ms in the sixth.
        usleep(static_cast<useconds_t>(20000 + round * 17000));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer failed by itself";
        std::string notice;
        // A full check on reopening must give no notice, meaning nothing was moved aside.
        auto store = open(&notice);
        ASSERT_TRUE(store);
        EXPECT_EQ(notice, "") << "still whole after kill " << round;
        EXPECT_EQ(rawvalue(path, "PRAGMA integrity_check"), "ok");
        // Compared against the same literals the writer used, so any row holding other values
        // would be counted.
        EXPECT_EQ(
            rawvalue(path, "SELECT count(*) FROM readings WHERE gravity <> 1.050 OR temperature <> 20.0"),
            "0");
    }
}
#endif

} // namespace
