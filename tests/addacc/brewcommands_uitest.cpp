// Adding, editing and deleting brews through the main window, with the data
// file read back afterwards.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QUndoStack>

#include <functional>

#include "../records/numberedbrews.h"
#include "addacc/taddform.h"
#include "tests/support/mainwindow.h"

namespace {

// Adds two helpers to the main-window fixture. One writes a data file of numbered brews and starts
// the window over it. The other loads that file again, so a test can check what was stored as well
// as what the window shows.
class BrewCommandsTest : public MainWindowTest {
protected:
    void startwith(std::initializer_list<int> numbers)
    {
        // Each number becomes a brew named "Brew <number>" and is written in the order given, so
        // the list's order follows the initializer list rather than the numbers. start() comes
        // after writedatafile so the window reads the file just written.
        std::vector<BrewFields> brews;
        for (int num : numbers)
            brews.push_back(brew(num, "Brew " + std::to_string(num)));
        writedatafile(brews);
        start();
    }

    RecordList readback()
    {
        // A load that fails is reported through EXPECT_TRUE but still yields an empty list. The
        // test then goes on, and its size checks fail instead of reading through an empty
        // optional.
        auto loaded = DataFile(datafile()).load().loaded;
        EXPECT_TRUE(loaded.has_value());
        return loaded ? std::move(loaded->records) : RecordList {};
    }
};

// With brews 3, 12 and 7 in that order, the proposed batch number is 13: one above the highest
// number, not above the last (7) or the selected row. The editor's script is registered before the
// command that opens the editor.
TEST_F(BrewCommandsTest, AddedBrewIsSelectedAndSaved)
{
    startwith({ 3, 12, 7 });
    grid()->setRow(1);
    oneditor([](Taddform& editor) {
        EXPECT_EQ(editor.batchnoedit->text(), "13");
        editor.batchnameedit->setText("New stout");
        editor.okbuttonClick();
    });
    form->Addaccount1Click();

    EXPECT_EQ(editorsopened, 1);
    // Column 0 holds the batch number, and the newly added brew's row becomes the selected row.
    EXPECT_EQ(grid()->Cells(0, grid()->Row()), "13");
    EXPECT_TRUE(rowsfollowlist());
    const RecordList saved = readback();
    ASSERT_EQ(saved.size(), 4u);
    EXPECT_EQ(saved.back()->num, 13);
    EXPECT_EQ(getshortstring(saved.back()->batchname), "New stout");
    EXPECT_EQ(getshortstring(saved.back()->kit), "Brew 7 kit"); // the last brew's kit
}

// The grid has a header row 0 above the brews, so two brews make a RowCount of 3. That count shows
// the cancelled add left no row behind.
TEST_F(BrewCommandsTest, CancelledAddStoresNothing)
{
    startwith({ 1, 2 });
    oneditor([](Taddform& editor) { editor.cancelbuttonClick(); });
    form->Addaccount1Click();
    EXPECT_EQ(form->records().size(), 2u);
    EXPECT_EQ(grid()->RowCount(), 3);
}

TEST_F(BrewCommandsTest, EditReplacesTheSelectedBrewAndSaves)
{
    BrewFields first = brew(4, "Pale");
    first.add5 = "kept by another program";
    writedatafile({ brew(2, "Dark"), first, brew(9, "Wheat") });
    start();
    // Row 2 is the second brew in file order (number 4), because row 0 is the header.
    grid()->setRow(2);
    oneditor([](Taddform& editor) {
        EXPECT_EQ(editor.batchnoedit->text(), "4");
        EXPECT_EQ(editor.batchnameedit->text(), "Pale");
        editor.batchnameedit->setText("Pale ale");
        // QLineEdit::setText clears the modified flag, so the test sets it the way typing would.
        editor.batchnameedit->setModified(true);
        editor.okbuttonClick();
    });
    form->Editaccount1Click();

    ASSERT_EQ(editorsopened, 1);
    // Column 1 holds the batch name.
    EXPECT_EQ(grid()->Cells(1, 2), "Pale ale");
    const RecordList saved = readback();
    ASSERT_EQ(saved.size(), 3u);
    EXPECT_EQ(saved[1]->num, 4);
    EXPECT_EQ(getshortstring(saved[1]->batchname), "Pale ale");
    EXPECT_EQ(getshortstring(saved[1]->add5), ""); // the editor writes the whole record
    EXPECT_EQ(getshortstring(saved[2]->batchname), "Wheat");
}

// Closing the editor with a changed field asks whether to save. The queued yes makes the reject
// path store the change, as OK would.
TEST_F(BrewCommandsTest, SaveQuestionYesStoresTheEditedBrew)
{
    startwith({ 1, 2 });
    grid()->setRow(1);
    messages.answers.push_back(Answer::yes);
    oneditor([](Taddform& editor) {
        editor.batchnameedit->setText("Changed");
        editor.batchnameedit->setModified(true);
        editor.reject(); // Escape or the close button
    });
    form->Editaccount1Click();
    EXPECT_EQ(messages.asked.size(), 1u);
    EXPECT_EQ(getshortstring(readback()[0]->batchname), "Changed");
}

// Row 0 is the header, so a double click there opens no editor even though row 2 is selected. A
// double click on row 2 opens the brew on that row.
TEST_F(BrewCommandsTest, DoubleClickEditsOnlyOnADataRow)
{
    startwith({ 1, 2 });
    grid()->setRow(2);
    doubleclickrow(0); // below the last row
    EXPECT_EQ(editorsopened, 0);

    oneditor([](Taddform& editor) {
        EXPECT_EQ(editor.batchnoedit->text(), "2");
        editor.cancelbuttonClick();
    });
    doubleclickrow(2);
    EXPECT_EQ(editorsopened, 1);
}

// Deleting row 3 of five leaves brew 4 on row 3, so the selection stays on row 3. Deleting row 5,
// the last, selects the new last row, 4. The same messages object serves every case, so its
// questions are cleared first, and form.reset() ends each case before startwith opens the next
// window.
TEST_F(BrewCommandsTest, DeleteAsksThenSelectsTheFollowingBrew)
{
    struct Case {
        int row;
        int selected;
    };
    for (const Case c : { Case { 3, 3 }, Case { 5, 4 } }) {
        startwith({ 1, 2, 3, 4, 5 });
        grid()->setRow(c.row);
        messages.asked.clear();
        messages.answers.push_back(Answer::yes);
        form->Deleteaccount1Click();

        ASSERT_EQ(messages.asked.size(), 1u);
        const std::string n = std::to_string(c.row);
        // The question uses "\r" as its line break and puts two spaces before the brew name in
        // brackets.
        EXPECT_EQ(messages.asked[0],
            "Delete the account information for\rBatch No. " + n + "  (Brew " + n
                + ")\r\rAre you sure you want to delete this entry?");
        EXPECT_EQ(form->records().size(), 4u);
        EXPECT_EQ(grid()->Row(), c.selected);
        EXPECT_TRUE(form->listmodified());
        EXPECT_TRUE(rowsfollowlist());
        EXPECT_EQ(readback().size(), 5u); // written at the next save
        form.reset();
    }
}

TEST_F(BrewCommandsTest, DeleteAnsweredNoKeepsTheBrew)
{
    // A no answer leaves the list unmarked, so nothing would be saved.
    startwith({ 1, 2 });
    grid()->setRow(1);
    messages.answers.push_back(Answer::no);
    form->Deleteaccount1Click();
    EXPECT_EQ(form->records().size(), 2u);
    EXPECT_FALSE(form->listmodified());
}

TEST_F(BrewCommandsTest, DeletingTheOnlyBrewLeavesTheBlankRowAndTheCloseSavesIt)
{
    // With no brews left, the grid keeps the header and a blank row, and row 1 stays selected. The
    // delete only marks the list as changed, and closeform writes it, so the file reads back
    // empty.
    startwith({ 1 });
    messages.answers.push_back(Answer::yes);
    form->Deleteaccount1Click();
    EXPECT_TRUE(form->records().empty());
    EXPECT_EQ(grid()->Row(), 1);
    EXPECT_EQ(grid()->RowCount(), 2);
    closeform();
    EXPECT_TRUE(readback().empty());
}

TEST_F(BrewCommandsTest, AnEmptyListHasNothingToEditOrDelete)
{
    // On an empty list, each command shows its own message in order: the Edit menu item, the
    // double click on blank row 1, then Delete. An add still works afterwards; the editor starts
    // with kitrb checked and proposes number 1.
    writedatafile({});
    start();
    form->Editaccount1Click();
    doubleclickrow(1);
    form->Deleteaccount1Click();
    EXPECT_EQ(messages.shown,
        (std::vector<std::string> {
            "No brew records to edit.", "No records to edit/view", "No brew records to delete." }));
    EXPECT_EQ(editorsopened, 0);

    oneditor([](Taddform& editor) {
        EXPECT_TRUE(editor.kitrb->isChecked());
        editor.okbuttonClick();
    });
    form->Addaccount1Click();
    EXPECT_EQ(readback().size(), 1u);
    EXPECT_EQ(grid()->Cells(0, grid()->Row()), "1");
}

} // namespace

namespace {

// Undo and redo of the brew commands (Edit > Undo, Edit > Redo).
class BrewUndoTest : public BrewCommandsTest {
protected:
    void deleterow(int row)
    {
        // The yes is queued before the command because the command asks its question at once.
        grid()->setRow(row);
        messages.answers.push_back(Answer::yes);
        form->Deleteaccount1Click();
    }
    // The window's brew numbers in list order.
    std::vector<int> numbers() const { return brewnumbers(form->records()); }
};

TEST_F(BrewUndoTest, UndoneDeleteComesBackInItsPlaceSelectedAndIsSaved)
{
    // Undo stays disabled until a command is pushed. Undoing the delete of row 2 puts brew 2 back
    // on row 2 and selects it. Redo removes it again and leaves brew 3 selected on row 2. The last
    // undo comes before closeform, so the file holds all three brews.
    startwith({ 1, 2, 3 });
    EXPECT_FALSE(action("Undo1")->isEnabled());
    deleterow(2);
    EXPECT_EQ(action("Undo1")->text(), "Undo delete of brew 2");
    action("Undo1")->trigger();
    EXPECT_EQ(numbers(), (std::vector<int> { 1, 2, 3 }));
    EXPECT_EQ(grid()->Row(), 2);
    EXPECT_TRUE(rowsfollowlist());
    EXPECT_EQ(action("Redo1")->text(), "Redo delete of brew 2");

    action("Redo1")->trigger();
    EXPECT_EQ(numbers(), (std::vector<int> { 1, 3 }));
    EXPECT_EQ(grid()->Row(), 2);
    action("Undo1")->trigger();
    closeform();
    EXPECT_EQ(readback().size(), 3u);
}

// The list's order may change between a command and its undo (a sort): the
// brew comes back at its old position in the new order, and the rows still
// follow the list.
TEST_F(BrewUndoTest, UndoAfterASortKeepsRowsAndListTogether)
{
    // Only the brew count, the agreement of rows and list, and the selected row's number are
    // checked here, not where brew 1 lands among 4, 3 and 2.
    startwith({ 1, 2, 3, 4 });
    deleterow(1);
    grid()->SortByColumn(0, sdDescending);
    ASSERT_EQ(numbers(), (std::vector<int> { 4, 3, 2 }));
    action("Undo1")->trigger();
    EXPECT_EQ(form->records().size(), 4u);
    EXPECT_TRUE(rowsfollowlist());
    EXPECT_EQ(grid()->Cells(0, grid()->Row()), "1");
}

TEST_F(BrewUndoTest, EditAndAddAreUndoneAndRedone)
{
    // Undo walks back most recent first: the add of brew 5 (one above 4), then the edit of brew 4,
    // whose name returns to the "Brew 4" that startwith gave it. A redo followed by an undo leaves
    // the edit undone, so the file saved on close still says "Brew 4".
    startwith({ 2, 4 });
    grid()->setRow(2);
    oneditor([](Taddform& editor) {
        editor.batchnameedit->setText("Pale ale");
        editor.batchnameedit->setModified(true);
        editor.okbuttonClick();
    });
    form->Editaccount1Click();
    oneditor([](Taddform& editor) {
        editor.batchnameedit->setText("Stout");
        editor.okbuttonClick();
    });
    form->Addaccount1Click();
    EXPECT_EQ(numbers(), (std::vector<int> { 2, 4, 5 }));
    EXPECT_EQ(action("Undo1")->text(), "Undo add of brew 5");

    action("Undo1")->trigger();
    EXPECT_EQ(numbers(), (std::vector<int> { 2, 4 }));
    EXPECT_EQ(action("Undo1")->text(), "Undo edit of brew 4");
    action("Undo1")->trigger();
    EXPECT_EQ(grid()->Cells(1, 2), "Brew 4");
    EXPECT_EQ(grid()->Row(), 2);
    action("Redo1")->trigger();
    EXPECT_EQ(grid()->Cells(1, 2), "Pale ale");
    action("Undo1")->trigger();
    closeform();
    const RecordList saved = readback();
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(getshortstring(saved[1]->batchname), "Brew 4");
}

// What an import does: several brews added as one step, taken out and put
// back together.
TEST_F(BrewUndoTest, SeveralBrewsAddedAsOneStep)
{
    startwith({ 1 });
    std::vector<std::unique_ptr<tbaccrec>> imported;
    for (int num : { 7, 8, 9 })
        imported.push_back(makerecord(brew(num, "Imported")));
    // QUndoStack takes ownership of a pushed command and runs its redo at once. The three brews
    // therefore appear without a trigger, and the last of them (row 4) is selected.
    form->undostack()->push(new AddBrewsCommand(form->brewlist(), std::move(imported), "import of 3 brews"));
    EXPECT_EQ(numbers(), (std::vector<int> { 1, 7, 8, 9 }));
    EXPECT_EQ(grid()->Row(), 4);
    EXPECT_EQ(action("Undo1")->text(), "Undo import of 3 brews");
    action("Undo1")->trigger();
    EXPECT_EQ(numbers(), (std::vector<int> { 1 }));
    action("Redo1")->trigger();
    EXPECT_EQ(numbers(), (std::vector<int> { 1, 7, 8, 9 }));
    EXPECT_TRUE(rowsfollowlist());
}

// Ctrl+Z in a text box is the box's own; on the list it undoes the delete.
TEST_F(BrewUndoTest, CtrlZInATextBoxStaysTheBoxsOwn)
{
    startwith({ 1, 2, 3 });
    // Deleting brew 3 gives the keyboard undo something to restore.
    deleterow(3);
    searchedit()->setFocus();
    QTest::keyClicks(searchedit(), "abc");
    QTest::keyClick(searchedit(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_NE(searchedit()->text(), "abc");
    EXPECT_EQ(form->records().size(), 2u);

    // The shopping memo sits on another tab, so that tab is made current before the memo gets the
    // focus, and the brews tab is restored before the grid does.
    tabs()->setCurrentWidget(sheet("shoppingsheet"));
    shoppingmemo()->setFocus();
    QTest::keyClicks(shoppingmemo(), "hops");
    QTest::keyClick(shoppingmemo(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_NE(shoppingmemo()->toPlainText(), "hops");
    EXPECT_EQ(form->records().size(), 2u);

    tabs()->setCurrentWidget(sheet("brewssheet"));
    grid()->setFocus();
    QTest::keyClick(grid(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(form->records().size(), 3u);
    // On the grid, Ctrl+Shift+Z redoes the delete that Ctrl+Z just undid.
    QTest::keyClick(grid(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(form->records().size(), 2u);
}

} // namespace
