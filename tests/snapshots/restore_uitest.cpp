// The daily snapshots as the main window takes them, and File > "Restore
// from backup...".
#include <gtest/gtest.h>

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QUndoStack>

#include <fstream>

#include "../records/numberedbrews.h"
#include "snapshots/restoredialog.h"
#include "snapshots/snapshotfolder.h"
#include "tests/support/mainwindow.h"

namespace fs = std::filesystem;

namespace {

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
    ASSERT_EQ(folder.list().size(), 1u);
    EXPECT_EQ(folder.list()[0].brews, 2u);

    clock.set(clock.now() + 1);
    form->save();
    EXPECT_EQ(folder.list().size(), 2u) << "the next day";
}

TEST_F(RestoreTest, NoSnapshotsWhenTurnedOff)
{
    storesettings({ { "SnapshotDays", "0" } });
    writedatafile({ brew(1, "Pale") });
    start();
    form->save();
    EXPECT_TRUE(SnapshotFolder(datafile()).list().empty());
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

    FakeMessages quiet;
    const auto saved = DataFile(datafile()).load(quiet);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->records.size(), 2u);
    const auto snapshots = SnapshotFolder(datafile()).list();
    ASSERT_EQ(snapshots.size(), 2u);
    EXPECT_EQ(snapshots[0].brews, 1u) << "the file before the restore";
    const auto kept = DataFile(snapshots[0].path).load(quiet);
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
    FakeMessages quiet;
    const auto saved = DataFile(datafile()).load(quiet);
    ASSERT_TRUE(saved);
    EXPECT_EQ(brewnumbers(saved->records), (std::vector<int> { 1 }));
    EXPECT_TRUE(messages.shown.empty()) << messages.shown.front();
    EXPECT_EQ(SnapshotFolder(datafile()).list().size(), 3u) << "both days and the file before the restore";
    form->undostack()->undo();
    EXPECT_EQ(numbers(), (std::vector<int> { 1, 2, 3 }));
}

} // namespace
