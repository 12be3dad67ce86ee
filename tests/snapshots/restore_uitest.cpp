// The daily snapshots as the main window takes them, with the readings
// database, and File > "Restore from backup...".
#include <gtest/gtest.h>

#include <QFileDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QUndoStack>

#include <fstream>

#include "../records/numberedbrews.h"
#include "readings/isotime.h"
#include "readings/readingscommands.h"
#include "readings/readingsdocument.h"
#include "readings/readingstore.h"
#include "snapshots/restoredialog.h"
#include "snapshots/snapshotfolder.h"
#include "tests/support/mainwindow.h"

namespace fs = std::filesystem;

namespace {

// Damages the middle of a database file, past the pages its opening reads.
void damage(const std::string& path)
{
    const auto size = fs::file_size(path);
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(static_cast<std::streamoff>(size / 2));
    const std::string junk(4096, '\x5a');
    file.write(junk.data(), static_cast<std::streamsize>(junk.size()));
}

class RestoreTest : public MainWindowTest {
protected:
    std::string backups() const { return fs::path(datafile()).parent_path() / "backups"; }

    std::vector<int> numbers() const { return brewnumbers(form->records()); }

    // Runs File > "Restore from backup..." and acts on its dialog.
    void inrestoredialog(std::function<void(RestoreDialog&)> act)
    {
        QTimer::singleShot(0, [act] {
            auto* dialog = qobject_cast<RestoreDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            act(*dialog);
            if (dialog->isVisible())
                dialog->reject();
        });
        action("Restore1")->trigger();
    }
};

// Saves on one day take one snapshot, of the file before the first of them.
TEST_F(RestoreTest, FirstSaveOfTheDayKeepsTheFileAsItWas)
{
    writedatafile({ brew(1, "Pale"), brew(2, "Stout") });
    start();
    form->save();
    form->save();
    SnapshotFolder folder(datafile());
    ASSERT_EQ(folder.list(clock.now()).size(), 1u);
    EXPECT_EQ(folder.list(clock.now())[0].brews, 2u);

    clock.set(clock.now() + 1);
    form->save();
    EXPECT_EQ(folder.list(clock.now()).size(), 2u) << "the next day";
}

TEST_F(RestoreTest, NoSnapshotsWhenTurnedOff)
{
    storesettings({ { "SnapshotDays", "0" } });
    writedatafile({ brew(1, "Pale") });
    start();
    form->save();
    EXPECT_TRUE(SnapshotFolder(datafile()).list(clock.now()).empty());
}

TEST_F(RestoreTest, DialogListsSnapshotsAndShowsTheChosenOnesBrews)
{
    writedatafile({ brew(1, "Pale"), brew(2, "Stout") });
    start();
    form->save();
    std::ofstream(backups() + "/malvora-2025-01-14-080000.dat") << "garbage";
    inrestoredialog([](RestoreDialog& dialog) {
        ASSERT_EQ(dialog.snapshotlist->rowCount(), 2);
        EXPECT_EQ(dialog.snapshotlist->item(0, 1)->text(), "2");
        EXPECT_EQ(dialog.snapshotlist->item(1, 1)->text(), "cannot be read");
        EXPECT_EQ(dialog.brewpreview->rowCount(), 2);
        EXPECT_EQ(dialog.brewpreview->item(1, 1)->text(), "Stout");
        EXPECT_EQ(dialog.brewpreview->editTriggers(), QAbstractItemView::NoEditTriggers);
        EXPECT_TRUE(dialog.restorebutton->isEnabled());

        dialog.snapshotlist->selectRow(1);
        EXPECT_EQ(dialog.brewpreview->rowCount(), 0);
        EXPECT_FALSE(dialog.restorebutton->isEnabled());
        EXPECT_TRUE(dialog.previewlabel->text().startsWith("This snapshot cannot be read"));
    });
    EXPECT_TRUE(messages.asked.empty());
}

// A snapshot is only read: one marked read-only (which the program refuses
// for update whoever runs it) restores. One dated after now is listed as such.
TEST_F(RestoreTest, ReadOnlySnapshotRestoresAndFutureOneIsMarked)
{
    writedatafile({ brew(1, "Pale"), brew(2, "Stout") }, "malt");
    start();
    form->save();
    const auto snapshots = SnapshotFolder(datafile()).list(clock.now());
    ASSERT_EQ(snapshots.size(), 1u);
    fs::permissions(
        snapshots[0].path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::copy_file(snapshots[0].path, backups() + "/malvora-2099-01-01-080000.dat");
    messages.answers.push_back(Answer::yes);
    grid()->setRow(1);
    form->Deleteaccount1Click();
    ASSERT_EQ(numbers(), (std::vector<int> { 2 }));

    messages.answers.push_back(Answer::yes);
    inrestoredialog([](RestoreDialog& dialog) {
        ASSERT_EQ(dialog.snapshotlist->rowCount(), 2);
        EXPECT_TRUE(dialog.snapshotlist->item(0, 0)->text().endsWith("(dated in the future)"));
        EXPECT_FALSE(dialog.snapshotlist->item(1, 0)->text().contains("future"));
        dialog.snapshotlist->selectRow(1);
        EXPECT_EQ(dialog.brewpreview->rowCount(), 2);
        dialog.restorebutton->click();
    });
    EXPECT_EQ(numbers(), (std::vector<int> { 1, 2 }));
    EXPECT_TRUE(messages.shown.empty());
}

// The restore asks first, keeps the current file as a snapshot, brings back
// the snapshot's brews and shopping list and saves them, as one step that
// Edit > Undo takes back.
TEST_F(RestoreTest, RestoreBringsBackTheSnapshotAndKeepsTheCurrentFile)
{
    writedatafile({ brew(1, "Pale"), brew(2, "Stout") }, "malt");
    start();
    form->save(); // today's snapshot: brews 1 and 2
    messages.answers.push_back(Answer::yes);
    grid()->setRow(1);
    form->Deleteaccount1Click();
    shoppingmemo()->setPlainText("hops");
    ASSERT_TRUE(form->undostack()->canUndo());

    clock.set(clock.now() + 1.0 / 24);
    messages.answers.push_back(Answer::no);
    inrestoredialog([](RestoreDialog& dialog) { dialog.restorebutton->click(); });
    EXPECT_EQ(numbers(), (std::vector<int> { 2 })) << "answered No";

    messages.answers.push_back(Answer::yes);
    inrestoredialog([](RestoreDialog& dialog) { dialog.restorebutton->click(); });
    EXPECT_EQ(numbers(), (std::vector<int> { 1, 2 }));
    EXPECT_EQ(shoppingmemo()->toPlainText(), "malt");
    EXPECT_TRUE(rowsfollowlist());

    const auto saved = DataFile(datafile()).load().loaded;
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->records.size(), 2u);
    const auto snapshots = SnapshotFolder(datafile()).list(clock.now());
    ASSERT_EQ(snapshots.size(), 2u);
    EXPECT_EQ(snapshots[0].brews, 1u) << "the file before the restore";
    const auto kept = DataFile(snapshots[0].path).load().loaded;
    EXPECT_EQ(kept->shoppinglist, "hops");

    ASSERT_TRUE(form->undostack()->canUndo());
    EXPECT_TRUE(form->undostack()->undoText().startsWith("restore of malvora-"));
    form->undostack()->undo();
    EXPECT_EQ(numbers(), (std::vector<int> { 2 }));
    EXPECT_EQ(shoppingmemo()->toPlainText(), "hops");
    EXPECT_TRUE(rowsfollowlist());
    form->undostack()->undo();
    EXPECT_EQ(numbers(), (std::vector<int> { 1, 2 })) << "the delete before the restore";
}

// A restore on a new day keeps the oldest snapshot it restores: nothing is
// pruned while restoring, and the snapshot was read before anything else.
TEST_F(RestoreTest, TheOldestKeptSnapshotIsRestored)
{
    storesettings({ { "SnapshotDays", "2" } });
    writedatafile({ brew(1, "Pale") });
    start();
    form->save(); // snapshot of day 1: brew 1
    clock.set(clock.now() + 1);
    form->addbrews({ brew(2, "Stout") }); // snapshot of day 2: brew 1
    form->addbrews({ brew(3, "Mild") });
    clock.set(clock.now() + 1);

    messages.answers.push_back(Answer::yes);
    inrestoredialog([](RestoreDialog& dialog) {
        ASSERT_EQ(dialog.snapshotlist->rowCount(), 2);
        dialog.snapshotlist->selectRow(1);
        dialog.restorebutton->click();
    });
    EXPECT_EQ(numbers(), (std::vector<int> { 1 }));
    const auto saved = DataFile(datafile()).load().loaded;
    ASSERT_TRUE(saved);
    EXPECT_EQ(brewnumbers(saved->records), (std::vector<int> { 1 }));
    EXPECT_TRUE(messages.shown.empty()) << messages.shown.front();
    EXPECT_EQ(SnapshotFolder(datafile()).list(clock.now()).size(), 3u)
        << "both days and the file before the restore";
    form->undostack()->undo();
    EXPECT_EQ(numbers(), (std::vector<int> { 1, 2, 3 }));
}

// The readings database as another program sees it, beside the window's.
class ReadingsRestoreTest : public RestoreTest {
protected:
    const BrewKey pale { 1, "2025-01-01" };

    std::string database() const { return readingsdatabasename(datafile()); }
    ReadingsDocument& document() const { return part<ReadingsCommands>()->document(); }

    Reading reading(int hour, double gravity) const
    {
        const UtcSeconds taken = utcseconds(2025, 1, 10, hour, 0, 0);
        return { newreadingid(taken), pale, taken, gravity, 19.0, "typed", "" };
    }
    void store(const std::string& path, const std::vector<Reading>& readings)
    {
        StoreOpening opening = openreadingstore(path, 0);
        ASSERT_TRUE(opening.store) << opening.error;
        std::size_t added = 0;
        ASSERT_TRUE(opening.store->addall(readings, added).ok());
    }
    // The gravities of the brew's readings in the database at `path`.
    static std::vector<double> gravities(const std::string& path, const BrewKey& brew)
    {
        std::vector<double> out;
        StoreOpening opening = openreadingstore(path, 0);
        std::vector<Reading> readings;
        if (opening.store)
            opening.store->readings(brew, readings);
        for (const Reading& r : readings)
            out.push_back(r.gravity);
        return out;
    }
    std::vector<double> gravities() const { return gravities(database(), pale); }
};

// The day's snapshot keeps the readings as they were; with no readings
// database, none is made, neither beside the data file nor in the snapshot.
TEST_F(ReadingsRestoreTest, TheDaysSnapshotKeepsTheReadings)
{
    writedatafile({ brew(1, "Pale") });
    start();
    form->save();
    auto snapshots = SnapshotFolder(datafile()).list(clock.now());
    ASSERT_EQ(snapshots.size(), 1u);
    EXPECT_FALSE(snapshots[0].readings);
    EXPECT_FALSE(fs::exists(database()));

    store(database(), { reading(8, 1.050), reading(20, 1.040) });
    clock.set(clock.now() + 1);
    form->save();
    snapshots = SnapshotFolder(datafile()).list(clock.now());
    ASSERT_EQ(snapshots.size(), 2u);
    EXPECT_TRUE(snapshots[0].readings);
    EXPECT_EQ(
        gravities(readingsdatabasename(snapshots[0].path), pale), (std::vector<double> { 1.050, 1.040 }));
    EXPECT_TRUE(messages.shown.empty()) << messages.shown.front();
}

// The restore brings back the snapshot's readings with its brews, after
// keeping the current ones in the snapshot it takes first; one Undo takes
// both back and Redo restores both again. The views of the readings follow.
TEST_F(ReadingsRestoreTest, RestoreUndoAndRedoTakeTheReadingsWithTheBrews)
{
    writedatafile({ brew(1, "Pale"), brew(2, "Stout") });
    store(database(), { reading(8, 1.050) });
    start();
    form->save(); // today's snapshot: both brews, one reading
    messages.answers.push_back(Answer::yes);
    grid()->setRow(2);
    form->Deleteaccount1Click();
    ASSERT_TRUE(document().add({ reading(20, 1.030) }));
    QSignalSpy followed(&document(), &ReadingsDocument::changedelsewhere);

    clock.set(clock.now() + 1.0 / 24);
    messages.answers.push_back(Answer::yes);
    inrestoredialog([](RestoreDialog& dialog) {
        EXPECT_EQ(dialog.snapshotlist->item(0, 3)->text(), "kept");
        EXPECT_TRUE(dialog.readingslabel->text().contains("restored with its brews"));
        dialog.restorebutton->click();
    });
    EXPECT_EQ(numbers(), (std::vector<int> { 1, 2 }));
    EXPECT_EQ(gravities(), (std::vector<double> { 1.050 }));
    EXPECT_EQ(followed.count(), 1);
    EXPECT_TRUE(messages.asked.back().find("fermentation readings") != std::string::npos);
    const auto snapshots = SnapshotFolder(datafile()).list(clock.now());
    ASSERT_EQ(snapshots.size(), 2u);
    EXPECT_EQ(
        gravities(readingsdatabasename(snapshots[0].path), pale), (std::vector<double> { 1.050, 1.030 }))
        << "the readings before the restore";

    form->undostack()->undo();
    EXPECT_EQ(numbers(), (std::vector<int> { 1 }));
    EXPECT_EQ(gravities(), (std::vector<double> { 1.050, 1.030 }));
    form->undostack()->redo();
    EXPECT_EQ(numbers(), (std::vector<int> { 1, 2 }));
    EXPECT_EQ(gravities(), (std::vector<double> { 1.050 }));
    form->undostack()->undo();
    EXPECT_EQ(gravities(), (std::vector<double> { 1.050, 1.030 }));
    EXPECT_EQ(followed.count(), 4);
    EXPECT_TRUE(messages.shown.empty()) << messages.shown.front();
}

// A snapshot taken before readings were kept restores the brews and leaves
// the readings as they are, and says so.
TEST_F(ReadingsRestoreTest, ASnapshotWithoutReadingsLeavesThemAsTheyAre)
{
    writedatafile({ brew(1, "Pale"), brew(2, "Stout") });
    start();
    form->save(); // no readings yet
    store(database(), { reading(8, 1.050) });
    messages.answers.push_back(Answer::yes);
    grid()->setRow(2);
    form->Deleteaccount1Click();

    messages.answers.push_back(Answer::yes);
    inrestoredialog([](RestoreDialog& dialog) {
        EXPECT_EQ(dialog.snapshotlist->item(0, 3)->text(), "none");
        EXPECT_TRUE(dialog.readingslabel->text().contains("leaves the current readings as they are"));
        dialog.restorebutton->click();
    });
    EXPECT_EQ(numbers(), (std::vector<int> { 1, 2 }));
    EXPECT_EQ(gravities(), (std::vector<double> { 1.050 }));
    EXPECT_TRUE(form->statustext().contains("holds no fermentation readings"))
        << form->statustext().toStdString();
    form->undostack()->undo();
    EXPECT_EQ(numbers(), (std::vector<int> { 1 }));
    EXPECT_EQ(gravities(), (std::vector<double> { 1.050 }));
}

// Readings that cannot be kept in the snapshot before a restore stop it:
// nothing is restored, and nothing is lost.
TEST_F(ReadingsRestoreTest, ReadingsThatCannotBeKeptStopTheRestore)
{
    writedatafile({ brew(1, "Pale"), brew(2, "Stout") });
    store(database(), { reading(8, 1.050) });
    start();
    form->save();
    messages.answers.push_back(Answer::yes);
    grid()->setRow(2);
    form->Deleteaccount1Click();
    // A folder where the copy goes: SQLite cannot write it.
    const std::string blocked
        = readingsdatabasename(backups() + "/" + snapshotname(datafile(), clock.now() + 1.0 / 24)) + ".part";
    fs::create_directories(blocked);
    std::ofstream(blocked + "/inside") << "kept";
    clock.set(clock.now() + 1.0 / 24);

    messages.answers.push_back(Answer::yes);
    inrestoredialog([](RestoreDialog& dialog) {
        dialog.snapshotlist->selectRow(0);
        dialog.restorebutton->click();
    });
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].rfind("Nothing was restored. The current fermentation readings", 0), 0u)
        << messages.shown[0];
    EXPECT_EQ(numbers(), (std::vector<int> { 1 }));
    EXPECT_EQ(gravities(), (std::vector<double> { 1.050 }));
}

// Another data file opened has readings of its own: the window's readings
// and that file's snapshots are those beside it from then on.
TEST_F(ReadingsRestoreTest, AnotherDataFileOpenedKeepsItsOwnReadings)
{
    writedatafile({ brew(1, "Pale") });
    store(database(), { reading(8, 1.050) });
    const std::string other = temp.file("other.dat");
    {
        RecordList list;
        createnewrec(list, brew(1, "Other"));
        ASSERT_TRUE(DataFile(other).save(list, "", false).status.isok());
    }
    store(readingsdatabasename(other), { reading(9, 1.020) });
    start();
    ASSERT_EQ(document().readings(pale).size(), 1u);
    onmodal<QFileDialog>([&](QFileDialog& chooser) {
        chooser.selectFile(QString::fromStdString(other));
        static_cast<QDialog&>(chooser).accept();
    });
    action("OpenDataFile1")->trigger();
    ASSERT_EQ(form->datafilename(), other);
    const std::vector<Reading> shown = document().readings(pale);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].gravity, 1.020);

    form->save();
    const auto snapshots = SnapshotFolder(other).list(clock.now());
    ASSERT_EQ(snapshots.size(), 1u);
    EXPECT_EQ(gravities(readingsdatabasename(snapshots[0].path), pale), (std::vector<double> { 1.020 }));
}

// A database damaged since it was last checked is found by the day's
// snapshot, whether the window has it open or not: it is kept aside and the
// user told, a new one is started, and the data file's save and snapshot go
// on untouched.
class DamagedReadingsTest : public ReadingsRestoreTest, public ::testing::WithParamInterface<bool> { };

TEST_P(DamagedReadingsTest, IsFoundAtTheDaysSnapshot)
{
    writedatafile({ brew(1, "Pale") });
    std::vector<Reading> many;
    for (int i = 0; i < 400; ++i)
        many.push_back(reading(i % 24, 1.050 - i * 0.00001));
    store(database(), many);
    damage(database());
    start();
    if (GetParam()) {
        ASSERT_NE(document().store(), nullptr) << "only its first pages are read";
    }
    QSignalSpy followed(&document(), &ReadingsDocument::changedelsewhere);
    form->save();

    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_NE(messages.shown[0].find("was damaged"), std::string::npos) << messages.shown[0];
    EXPECT_EQ(followed.count(), 1);
    bool aside = false;
    for (const auto& entry : fs::directory_iterator(fs::path(database()).parent_path()))
        aside = aside || entry.path().filename().string().starts_with("malvora.readings.sqlite.damaged-");
    EXPECT_TRUE(aside);
    EXPECT_TRUE(gravities().empty()) << "a new database";
    const auto snapshots = SnapshotFolder(datafile()).list(clock.now());
    ASSERT_EQ(snapshots.size(), 1u);
    EXPECT_EQ(snapshots[0].brews, 1u);
    EXPECT_FALSE(snapshots[0].readings);
    const auto saved = DataFile(datafile()).load().loaded;
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->records.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(OpenOrNot, DamagedReadingsTest, ::testing::Bool());

} // namespace
