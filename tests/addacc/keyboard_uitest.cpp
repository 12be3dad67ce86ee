// The editor by keyboard: selecting all, the digits a box takes, Alt+letter,
// the tab order and the names a screen reader reads.
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

#include "addacc/editorwidgets.h"
#include "editorfixture.h"
#include "tests/support/accessiblenames.h"

using namespace editortest;

namespace {

// Sends only a key press, with no release, straight to the field, so the field handles the
// shortcut itself. The text is the character that the key combination produces.
void press(QWidget* field, int code, Qt::KeyboardModifiers modifiers, const QString& text)
{
    QKeyEvent event(QEvent::KeyPress, code, modifiers, text);
    QApplication::sendEvent(field, &event);
}

} // namespace

TEST(EditorKeyboard, CtrlASelectsAllInNumberDateAndDigitBoxes)
{
    Editor e;
    // fullbrew gives every box a value, so Ctrl+A has text to select.
    createnewrec(e.records, fullbrew(5, "Coopers Lager", kindKit));
    Taddform& f = e.edit(0);
    for (QLineEdit* box : { f.kgusededit, f.originalgravityedit, f.minedit, f.batchnoedit }) {
        enter(box);
        // The selection made when the box is entered is removed first, so it cannot pass for the
        // result of Ctrl+A.
        box->deselect();
        const QString before = box->text();
        press(box, Qt::Key_A, Qt::ControlModifier, QStringLiteral("\x01"));
        EXPECT_EQ(box->selectedText(), before) << box->objectName().toStdString();
        EXPECT_EQ(box->text(), before);
        // Pasting stays refused.
        press(box, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
        EXPECT_EQ(box->text(), before);
    }
}

TEST(EditorKeyboard, NumberBoxesTakeNoMoreDigitsThanTheirValueHolds)
{
    Editor e;
    Taddform& f = e.add();
    // Eleven nines are cut to nine digits. The weight keeps its three decimals and is cut to seven
    // whole digits.
    retype(f.originalgravityedit, "99999999999");
    EXPECT_EQ(f.originalgravityedit->text(), "999999999");
    retype(f.primaryedit, "12345678901");
    EXPECT_EQ(f.primaryedit->text(), "123456789");
    retype(f.kgusededit, "123456789.125");
    EXPECT_EQ(f.kgusededit->text(), "1234567.125");
    f.originalgravityedit->setSelection(0, 1);
    // Replacing the first digit with two would give ten digits, so the insert is refused and the
    // text stays as it was.
    f.originalgravityedit->insert(QStringLiteral("12")); // a paste that would make ten digits
    EXPECT_EQ(f.originalgravityedit->text(), "999999999");

    f.okbuttonClick();
    EXPECT_EQ(f.accepted().origgrav, 999999999); // stored, not "not given"
    EXPECT_EQ(f.accepted().days1, 123456789);
    EXPECT_DOUBLE_EQ(f.accepted().kgused, 1234567.125);
}

TEST(EditorKeyboard, LabelsTakeTheFocusToTheirFieldsWithUniqueLetters)
{
    Editor e;
    Taddform& f = e.add();
    // An empty result means no two Alt letters in the form are the same.
    EXPECT_EQ(clashingmnemonics(&f), "");
    const std::pair<QString, QWidget*> labelled[] = { { "O&riginal gravity:", f.originalgravityedit },
        { "Brew &Kit:", f.brewkitscb }, { "&Notes:", f.Memo }, { "&1", f.add1edit },
        { "Aroma/Bou&quet:", f.aromaedit }, { "kg &used:", f.kgusededit } };
    // For each caption, the last label with exactly that text must take the focus to the paired
    // field.
    for (const auto& [text, field] : labelled) {
        QLabel* found = nullptr;
        for (QLabel* l : f.findChildren<QLabel*>())
            if (l->text() == text)
                found = l;
        ASSERT_NE(found, nullptr) << text.toStdString();
        EXPECT_EQ(found->buddy(), field) << text.toStdString();
    }
}

TEST(EditorKeyboard, TheTastingHelpButtonComesBeforeNotesAndOk)
{
    Editor e;
    Taddform& f = e.add();
    enter(f.tasteedit);
    QWidget* const after[] = { f.XButton1, f.Memo, f.okbutton, f.cancelbutton };
    for (QWidget* next : after) {
        // Tab moves on from the tasting score. The focus may land on a child of the expected
        // widget, so a composite control still passes.
        key(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* now = QApplication::focusWidget();
        EXPECT_TRUE(now == next || now->parentWidget() == next)
            << now->objectName().toStdString() << " instead of " << next->objectName().toStdString();
    }
}

TEST(EditorKeyboard, EveryControlHasAName)
{
    for (bool metric : { true, false }) {
        Editor e;
        e.metric = metric;
        Taddform& f = e.add();
        // Checked under both unit settings, because the captions change with the units.
        EXPECT_EQ(unnamedcontrols(&f), "");
    }
}
