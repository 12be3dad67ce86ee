// The editor's typing kept for the next start and given back to it.
#include <gtest/gtest.h>

#include <QRadioButton>
#include <QTimer>

#include <cstring>

#include "editorfixture.h"

using namespace editortest;

namespace {

bool samebrew(const BrewFields& a, const BrewFields& b)
{
    return std::memcmp(makerecord(a).get(), makerecord(b).get(), brewrecordsize) == 0;
}

TEST(EditorRecovery, TypingIsKeptForTheBrewAndGivenBackAsChanges)
{
    Editor e;
    e.records.push_back(makerecord(fullbrew(41, "Coopers Lager", kindKit)));
    e.records.push_back(makerecord(fullbrew(42, "Coopers Stout", kindModifiedKit)));
    Taddform& f = e.edit(1);
    retype(f.batchnameedit, "Typed name");
    f.brewkitscb->setCurrentText("A kit never used");
    f.extractrb->click();
    retype(f.add2edit, "More hops");
    const EditRecovery kept = f.typing();
    EXPECT_TRUE(kept.editing);
    EXPECT_EQ(kept.position, 1);
    EXPECT_EQ(kept.number, 42);
    EXPECT_EQ(kept.typed.batchname, "Typed name");

    // Given back before the window shows, as the next start does.
    EditorContext context { e.records, 1, true, getbrandinfo(e.records), true, true, e.fs, e.messages,
        e.clock };
    Taddform again(context);
    again.filltyped(kept.typed);
    again.show();
    EXPECT_EQ(again.batchnameedit->text(), "Typed name");
    EXPECT_EQ(again.brewkitscb->currentText(), "A kit never used");
    EXPECT_TRUE(again.extractrb->isChecked());
    EXPECT_TRUE(again.ismodified());
    again.okbuttonClick();
    EXPECT_EQ(again.result(), QDialog::Accepted);
    EXPECT_TRUE(samebrew(again.accepted(), kept.typed));
}

// Ended from outside, the editor closes at once instead of asking whether to
// save, as a close by the user would.
TEST(EditorRecovery, AbandonClosesWithoutTheQuestion)
{
    Editor e;
    Taddform& f = e.add();
    retype(f.batchnameedit, "Half typed");
    ASSERT_TRUE(f.ismodified());
    QTimer::singleShot(0, &f, [&f] { f.abandon(); });
    EXPECT_EQ(f.exec(), QDialog::Rejected);
    EXPECT_TRUE(e.messages.asked.empty());
    EXPECT_FALSE(f.isVisible());
}

} // namespace
