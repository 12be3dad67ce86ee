/*
 * GUI tests of the editor's typing aids. Covered are the alcohol figure computed from the two
 * gravities, the warnings for gravities outside 990 to 1200, the values proposed when an empty
 * field is entered, dates and day counts taken from the date down, key filters that follow the
 * locale separators, spin buttons, the priming weight turned off for forced carbonation, and the
 * notes gauge. Each case builds a fresh Editor fixture, opens the form with add() and drives it
 * through the fixture's enter, type and retype helpers.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QRadioButton>
#include <QToolButton>

#include "addacc/editorwidgets.h"
#include "base/tdatetime.h"
#include "editorfixture.h"
#include "tests/support/commadecimal.h"

using namespace editortest;

TEST(EditorAids, AlcoholFollowsTheGravitiesAsTheyAreTyped)
{
    Editor e;
    Taddform& f = e.add();
    // Entering an empty original gravity proposes 1042. The alcohol is shown only once both
    // gravities hold values.
    enter(f.originalgravityedit);
    EXPECT_EQ(f.originalgravityedit->text(), "1042");
    EXPECT_EQ(f.alcedit->text(), ""); // no final gravity yet
    enter(f.finalgravityedit);
    EXPECT_EQ(f.finalgravityedit->text(), "1006");
    EXPECT_EQ(f.alcedit->text(), "4.8");

    // A final gravity above the original shows the warning and clears the alcohol instead of
    // keeping 4.8.
    retype(f.finalgravityedit, "1050");
    EXPECT_TRUE(f.gravwarninglabel->isVisible());
    EXPECT_EQ(f.alcedit->text(), ""); // no figure of the gravities before
    retype(f.finalgravityedit, "1041");
    EXPECT_FALSE(f.gravwarninglabel->isVisible());
    EXPECT_EQ(f.alcedit->text(), "0.1");

    retype(f.originalgravityedit, "");
    EXPECT_EQ(f.alcedit->text(), ""); // no original gravity
    retype(f.finalgravityedit, "1006");
    retype(f.originalgravityedit, "1042");
    type(f.brewtempedit, ""); // proposes 21.0
    // With a brew temperature and a priming weight of 0.180 given, the same 1042 and 1006 give 5.2
    // instead of 4.8.
    retype(f.pskgusededit, "0.180");
    EXPECT_EQ(f.brewtempedit->text(), "21.0");
    EXPECT_EQ(f.alcedit->text(), "5.2");

    // The up button raises the final gravity by one, and the alcohol is worked out again at once.
    f.finalgravityspin->upbutton()->click();
    EXPECT_EQ(f.finalgravityedit->text(), "1007");
    EXPECT_EQ(f.alcedit->text(), "5.0");
}

// Ok keeps what the window shows: a brew whose gravities are wrong is saved
// with no alcohol, not with the figure of the gravities typed before.
TEST(EditorAids, GravitiesThatGiveNoAlcoholAreSavedWithoutOne)
{
    // 1200 is within the range but above the original, 1201 is outside the range, and 1042 equals
    // the original. Each of these brings up one of the two warnings and clears the 4.4.
    for (const char* finalgravity : { "1200", "1201", "1042" }) {
        Editor e;
        Taddform& f = e.add();
        retype(f.originalgravityedit, "1042");
        retype(f.finalgravityedit, "1009");
        EXPECT_EQ(f.alcedit->text(), "4.4");
        retype(f.finalgravityedit, finalgravity);
        EXPECT_TRUE(f.gravwarninglabel->isVisible() || f.fgwarninglabel->isVisible()) << finalgravity;
        EXPECT_EQ(f.alcedit->text(), "") << finalgravity;
        f.okbuttonClick();
        // The stored alcohol is marked as not given, rather than keeping the last figure that was
        // shown.
        EXPECT_TRUE(isnotgiven(f.accepted().alc)) << finalgravity;
    }
}

TEST(EditorAids, AlcoholOnlyForGravitiesAHydrometerReads)
{
    Editor e;
    Taddform& f = e.add();
    retype(f.originalgravityedit, "1042");
    // 0 is below the range a hydrometer reads, so only the warning under the final gravity shows.
    retype(f.finalgravityedit, "0");
    enter(f.alcedit);
    EXPECT_EQ(f.alcedit->text(), "");
    EXPECT_FALSE(f.gravwarninglabel->isVisible());
    EXPECT_TRUE(f.fgwarninglabel->isVisible()); // under the final gravity
    EXPECT_EQ(f.fgwarninglabel->text(), "Final gravity must be from 990 to 1200.");

    retype(f.finalgravityedit, "1006");
    // 99999 is above 1200, so the original-gravity warning names the range, and the final-gravity
    // warning goes because 1006 is valid.
    retype(f.originalgravityedit, "99999");
    EXPECT_EQ(f.alcedit->text(), "");
    EXPECT_EQ(f.gravwarninglabel->text(), "Original gravity must be from 990 to 1200.");
    EXPECT_FALSE(f.fgwarninglabel->isVisible());

    retype(f.originalgravityedit, "");
    EXPECT_FALSE(f.gravwarninglabel->isVisible()); // nothing to warn about without a gravity
    retype(f.originalgravityedit, "1042");
    EXPECT_FALSE(f.gravwarninglabel->isVisible());
    EXPECT_EQ(f.alcedit->text(), "4.8");
}

TEST(EditorAids, EmptyFieldsProposeTheirUsualValues)
{
    // Each case pairs a member pointer to one of the form's line edits with the unit setting and
    // the text that entering the empty field should propose.
    struct Case {
        QLineEdit* Taddform::*field;
        bool metric;
        const char* proposed;
    };
    // Water proposes 23.0 with metric units and 5.0 without them. The date down proposes the
    // fixture's today.
    for (const Case c :
        { Case { &Taddform::kgusededit, true, "1.000" }, Case { &Taddform::wateredit, true, "23.0" },
            Case { &Taddform::wateredit, false, "5.0" }, Case { &Taddform::pskgusededit, true, "0.180" },
            Case { &Taddform::brewtempedit, false, "70.0" }, Case { &Taddform::fermkgedit, true, "2.000" },
            Case { &Taddform::datedownedit, true, "05/03/2024" } }) {
        Editor e;
        e.metric = c.metric;
        Taddform& f = e.add();
        // Modified kit shows both the kit rows and the extract rows, so every field in the table
        // can be entered.
        f.modifiedkitrb->click();
        enter(f.*c.field);
        EXPECT_EQ((f.*c.field)->text(), c.proposed) << (f.*c.field)->objectName().toStdString();
    }
}

TEST(EditorAids, ProposedDatesFollowTheDateDown)
{
    Editor e; // today is 05/03/2024
    Taddform& f = e.add();
    f.datedownedit->setText("01/03/2024");
    // The bottling date proposes today, not the date down, and the proposal counts as typed.
    enter(f.bottlededit);
    EXPECT_EQ(f.bottlededit->text(), "05/03/2024");
    EXPECT_TRUE(f.bottlededit->isModified());
    retype(f.bottlededit, "08/03/2024");
    // Leaving the bottling date sets the primary days, from 01/03 to 08/03 giving 7. The minimum
    // date proposed is 15 days after bottling, and the maximum is a year after that.
    enter(f.minedit);
    EXPECT_EQ(f.primaryedit->text(), "7"); // leaving the bottling date
    EXPECT_EQ(f.minedit->text(), "23/03/2024");
    enter(f.maxedit);
    EXPECT_EQ(f.maxedit->text(), "23/03/2025");

    // Stepping the bottling date to 09/03 counts the primary days again, giving 8.
    f.bottUpDown->upbutton()->click();
    EXPECT_EQ(f.bottlededit->text(), "09/03/2024");
    EXPECT_EQ(f.primaryedit->text(), "8");
    // A bottling date before the date down would give a negative count, so the primary days stay
    // at 8.
    f.bottlededit->setText("28/02/2024"); // before the date down
    enter(f.primaryedit);
    EXPECT_EQ(f.primaryedit->text(), "8");
}

TEST(EditorAids, ADateAidWhoseSourceIsNoDateSaysSoAndChangesNothing)
{
    Editor e;
    Taddform& f = e.add();
    // A date down that is not a date gives exactly one message naming the text and leaves the
    // bottling date empty.
    f.datedownedit->setText("first of March");
    enter(f.bottlededit);
    EXPECT_EQ(f.bottlededit->text(), "");
    ASSERT_EQ(e.messages.shown.size(), 1u);
    EXPECT_EQ(e.messages.shown[0], "'first of March' is not a valid date");

    // February has no 31st, so the minimum date's source is refused. The message names the
    // bottling text, and the minimum typed by hand stays.
    f.bottlededit->setText("31/02/2024");
    f.minedit->setText("01/01/2025");
    enter(f.minedit);
    EXPECT_EQ(f.minedit->text(), "01/01/2025");
    EXPECT_EQ(e.messages.shown.back(), "'31/02/2024' is not a valid date");

    f.bottUpDown->upbutton()->click(); // the date spin ignores it silently
    EXPECT_EQ(f.bottlededit->text(), "31/02/2024");
    EXPECT_TRUE(f.isVisible());
}

TEST(EditorAids, KeyFiltersTakeTheLocaleSeparatorsAndEnterMovesOn)
{
    Editor e;
    // Under these settings the number boxes show a comma as the decimal sign and the date boxes a
    // full stop, as the expectations below show.
    e.fs = commadecimalsettings();
    Taddform& f = e.add();
    type(f.kgusededit, "x"); // proposes 1,000; the letter is refused
    EXPECT_EQ(f.kgusededit->text(), "1,000");
    retype(f.kgusededit, "1.5");
    EXPECT_EQ(f.kgusededit->text(), "1,5");
    // Both '-' and '/' turn into the date separator, and the trailing letter is refused.
    type(f.minedit, "01-02/2025a");
    EXPECT_EQ(f.minedit->text(), "01.02.2025");
    // The days box takes only digits, so "1-4." gives 14.
    type(f.secondaryedit, "1-4.");
    EXPECT_EQ(f.secondaryedit->text(), "14");

    enter(f.batchnameedit);
    // Return in a text box moves the focus to the next field instead of pressing Ok.
    key(f.batchnameedit, Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_TRUE(f.datedownedit->hasFocus());

    f.okbuttonClick();
    // Accepted values are read back under the comma setting, so "1,5" is stored as 1.5.
    EXPECT_DOUBLE_EQ(f.accepted().kgused, 1.5);
    EXPECT_EQ(f.accepted().days2, 14);
}

TEST(EditorAids, SpinButtonsStepTheirFields)
{
    Editor e;
    Taddform& f = e.add();
    // Stepping down from 0.05 stops at 0.000 first. A second click empties the field, so a step
    // below zero means not given.
    f.kgusededit->setText("0.05");
    f.kgusedspin->downbutton()->click();
    EXPECT_EQ(f.kgusededit->text(), "0.000");
    f.kgusedspin->downbutton()->click();
    EXPECT_EQ(f.kgusededit->text(), "");
    // Up on an empty temperature and down on an empty original gravity give the same values that
    // entering those fields proposes.
    f.tempspin->upbutton()->click();
    EXPECT_EQ(f.brewtempedit->text(), "21.0");
    f.originalgravspin->downbutton()->click();
    EXPECT_EQ(f.originalgravityedit->text(), "1042");
    f.datedownedit->setText("01/03/2024");
    // One day down from 01/03/2024 gives the leap day.
    f.downUpDown->downbutton()->click();
    EXPECT_EQ(f.datedownedit->text(), "29/02/2024");
    EXPECT_TRUE(f.ismodified());
}

TEST(EditorAids, ForcedCarbonationTakesThePrimingWeightAway)
{
    Editor e;
    Taddform& f = e.add();
    f.pskgusededit->setText("0.180");
    // Force carbonation clears the priming weight and turns off its box and caption.
    f.primingsugarcb->setCurrentIndex(f.primingsugarcb->findText("Force carbonation (CO2 bottle)"));
    EXPECT_EQ(f.pskgusededit->text(), "");
    EXPECT_FALSE(f.pskgusededit->isEnabled());
    EXPECT_FALSE(f.Label13->isEnabled());
    // Another priming sugar turns the box and its spin back on but does not bring back 0.180.
    f.primingsugarcb->setCurrentIndex(f.primingsugarcb->findText("Raw sugar"));
    EXPECT_TRUE(f.pskgusededit->isEnabled());
    EXPECT_TRUE(f.pskgusedspin->isEnabled());
    EXPECT_EQ(f.pskgusededit->text(), "");
    EXPECT_TRUE(f.ismodified());
}

TEST(EditorAids, NotesGaugeAndTastingHelp)
{
    Editor e;
    Taddform& f = e.add();
    // 1000 characters show 50 %, so the gauge measures against 2000. The 14 letters and the
    // doubled line break make 16, which shows as 1 %.
    f.Memo->setPlainText(QString(1000, QLatin1Char('a')));
    EXPECT_EQ(f.fulllabel->text(), "50 % full");
    f.Memo->setPlainText(QString(14, QLatin1Char('a')) + "\n"); // a line break counts twice
    EXPECT_EQ(f.fulllabel->text(), "1 % full");
    // Text set from code leaves the form unmodified; a typed letter marks it as modified.
    EXPECT_FALSE(f.ismodified());
    type(f.Memo, "b");
    EXPECT_TRUE(f.ismodified());

    f.XButton1->click();
    EXPECT_EQ(e.messages.shown.back(),
        "Go to \"Reports - Tasting Sheet\" to print out a Tasting Sheet for the "
        "current brew, then come back here to enter the results.");
}
