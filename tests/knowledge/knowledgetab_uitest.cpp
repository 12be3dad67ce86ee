/*
 * GUI tests for KnowledgeTab against a know.dat in a temporary folder, with messages caught by
 * FakeMessages instead of shown. The tests drive the search box, the search button, the result
 * list kblb, the article box kbedit and the progress bar pb. SetUp shows the tab and computes the
 * green and red expected for headings and matches, as readableon makes them on the article box's
 * background. The long-search tests act from a zero-delay timer. That timer can only fire once the
 * running search handles events, so its checks and clicks happen mid-search.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>

#include "base/contrast.h"
#include "kbfiles.h"
#include "knowledge/knowledgetab.h"
#include "platform/readablecolour.h"
#include "records/tempfolder.h"
#include "tests/support/accessiblenames.h"
#include "tests/support/fakemessages.h"

namespace {

const std::vector<std::string> threearticles = {
    "Cleaning the fermenter\nSubject: hygiene\n\nScrub, rinse and sanitise.",
    "Yeast and pitching\nSubject: fermentation\n\nPitch the YEAST at 20 C.\nRehydrate yeast first.",
    "Bottling day\nSubject: packaging\n\nDead yeast settles in each bottle.",
};

// Green and red as they read on the article box's background.
QColor green;
// Reset in every SetUp from the palette the tab has at that time.
QColor red;

class KnowledgeTabTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        tab.resize(700, 400);
        tab.show();
        tab.activateWindow();
        // Lets the show and activation take effect before the background colour is read.
        QApplication::processEvents();
        const QColor background = tab.kbedit->palette().color(QPalette::Base);
        green = readableon(QColor(0, 128, 0), background);
        red = readableon(QColor(255, 0, 0), background);
    }
    void writeknow(const std::string& bytes) { kbfiles::writefile(folder.file("know.dat"), bytes); }
    void search(const QString& text)
    {
        tab.kbsearchedit->setText(text);
        tab.kbsearchbutton->click();
    }
    QStringList listed() const
    {
        QStringList titles;
        for (int i = 0; i < tab.kblb->count(); ++i)
            titles << tab.kblb->item(i)->text();
        return titles;
    }
    // The colour of the article box's text at a position.
    QColor colourat(int position) const
    {
        QTextCursor cursor(tab.kbedit->document());
        // QTextCursor::charFormat gives the format of the character before the cursor, hence
        // position + 1.
        cursor.setPosition(position + 1);
        return cursor.charFormat().foreground().color();
    }

    TempFolder folder;
    FakeMessages messages;
    KnowledgeTab tab { folder.path().string(), messages };
};

} // namespace

TEST_F(KnowledgeTabTest, SearchListsMatchesAndShowsTheFirstWithHeadingAndMatchesColoured)
{
    writeknow(kbfiles::knowbytes(threearticles));
    search("yeast");
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(listed(), (QStringList { "Yeast and pitching", "Bottling day" }));
    EXPECT_EQ(tab.kblb->currentRow(), 0);
    EXPECT_EQ(tab.kbsearchbutton->text(), "&Search");
    // The progress bar is hidden once the search has finished.
    EXPECT_FALSE(tab.pb->isVisible());

    const QString text = tab.kbedit->toPlainText();
    EXPECT_EQ(text,
        "Yeast and pitching\nSubject: fermentation\n\nPitch the YEAST at 20 C.\n"
        "Rehydrate yeast first.\n\n[Item courtesy of 3rd party source]");
    // A match inside the heading is red, and the rest of the heading block is green.
    EXPECT_EQ(colourat(0), red); // "Yeast" in the title
    EXPECT_EQ(colourat(text.indexOf("and pitching")), green); // rest of the heading
    EXPECT_EQ(colourat(text.indexOf("fermentation")), green);
    EXPECT_EQ(colourat(text.indexOf("YEAST")), red);
    EXPECT_EQ(colourat(text.indexOf("yeast first")), red);
    EXPECT_EQ(colourat(text.indexOf("Pitch")), QColor(Qt::black));
    // The added courtesy line is neither match red nor heading green.
    EXPECT_NE(colourat(text.indexOf("[Item")), red);
    EXPECT_NE(colourat(text.indexOf("[Item")), green);
}

TEST_F(KnowledgeTabTest, ClickingAnotherEntryShowsItForTheCurrentSearchText)
{
    writeknow(kbfiles::knowbytes(threearticles));
    search("yeast");
    // The box text changes without a new search. The click uses it, with spaces trimmed and case
    // ignored, so only "bottle" is coloured and the old "yeast" matches are not.
    tab.kbsearchedit->setText("  BOTTLE ");
    tab.kblb->setCurrentRow(1);
    const QString text = tab.kbedit->toPlainText();
    ASSERT_TRUE(text.startsWith("Bottling day\n"));
    EXPECT_EQ(colourat(text.indexOf("bottle.")), red);
    EXPECT_NE(colourat(text.indexOf("yeast")), red);
}

TEST_F(KnowledgeTabTest, MessagesForEmptyTextMissingFileAndNoMatch)
{
    search("");
    EXPECT_EQ(messages.shown, std::vector<std::string> { "Enter a search string" });
    EXPECT_TRUE(tab.kbedit->hasFocus());

    messages.shown.clear();
    search("yeast");
    EXPECT_EQ(messages.shown, std::vector<std::string> { "know.dat not found" });

    writeknow(kbfiles::knowbytes(threearticles));
    search("yeast");
    messages.shown.clear();
    QString buttonbehindmessage;
    // Records the button caption at the moment the message appears.
    messages.onshow = [&] { buttonbehindmessage = tab.kbsearchbutton->text(); };
    search("lager");
    messages.onshow = nullptr;
    EXPECT_EQ(messages.shown, std::vector<std::string> { "Search string not found" });
    EXPECT_EQ(buttonbehindmessage, "&Search"); // the search has ended when it says so
    EXPECT_EQ(listed().size(), 0);
    // When nothing is found, the article shown before stays in the box.
    EXPECT_TRUE(tab.kbedit->toPlainText().startsWith("Yeast and pitching")); // kept

    // The file goes away between the search and the click.
    search("yeast");
    std::filesystem::remove(folder.file("know.dat"));
    messages.shown.clear();
    // The list keeps its entries, but opening one reports the missing file and empties the article
    // box.
    tab.kblb->setCurrentRow(1);
    EXPECT_EQ(messages.shown, std::vector<std::string> { "know.dat not found" });
    EXPECT_TRUE(tab.kbedit->toPlainText().isEmpty());
    EXPECT_EQ(listed().size(), 2);
}

TEST_F(KnowledgeTabTest, EveryControlHasAName)
{
    EXPECT_EQ(unnamedcontrols(&tab), "");
}

TEST_F(KnowledgeTabTest, ColoursStayReadableUnderADarkPalette)
{
    writeknow(kbfiles::knowbytes(threearticles));
    search("yeast");
    QPalette dark = tab.palette();
    dark.setColor(QPalette::Base, QColor(42, 42, 42));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    // The palette changes after the article is shown. Each coloured part must still reach
    // readablecontrast against the dark background.
    tab.setPalette(dark);
    const QString text = tab.kbedit->toPlainText();
    const QColor background = tab.kbedit->palette().color(QPalette::Base);
    EXPECT_EQ(background, QColor(42, 42, 42));
    for (const char* part : { "Yeast and", "fermentation", "YEAST" }) {
        const QColor shown = colourat(text.indexOf(part));
        EXPECT_GE(
            contrastratio({ shown.red(), shown.green(), shown.blue() }, { 42, 42, 42 }), readablecontrast)
            << part;
    }
    // The match colour stays more red than green after being adjusted.
    EXPECT_GT(colourat(text.indexOf("YEAST")).red(), colourat(text.indexOf("YEAST")).green()); // still red
}

TEST_F(KnowledgeTabTest, EnterInTheSearchBoxSearchesAndGoesNoFurther)
{
    writeknow(kbfiles::knowbytes(threearticles));
    tab.kbsearchedit->setText("rinse");
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
    // The Return key must be handled by the search box, run the search and leave the text as
    // typed.
    EXPECT_TRUE(QApplication::sendEvent(tab.kbsearchedit, &enter));
    EXPECT_EQ(listed(), QStringList { "Cleaning the fermenter" });
    EXPECT_EQ(tab.kbsearchedit->text(), "rinse");
}

// A file long enough that the search pauses many times.
std::string longknow(int articles)
{
    std::vector<std::string> list;
    for (int i = 0; i < articles; ++i)
        list.push_back("Malt article " + std::to_string(i) + "\n\nmalt\nfiller\nfiller\nfiller");
    return kbfiles::knowbytes(list);
}

TEST_F(KnowledgeTabTest, StopKeepsTheEntriesFoundAndOpensNone)
{
    writeknow(longknow(2000));
    QString captionwhilerunning;
    bool pbshown = false;
    QTimer::singleShot(0, &tab, [&] {
        captionwhilerunning = tab.kbsearchbutton->text();
        pbshown = tab.pb->isVisible();
        // While the search runs, the button reads "&Stop" and the bar is visible. This click stops
        // the search.
        tab.kbsearchbutton->click();
    });
    search("MALT");
    EXPECT_EQ(captionwhilerunning, "&Stop");
    EXPECT_TRUE(pbshown);
    EXPECT_GT(tab.kblb->count(), 0);
    EXPECT_LT(tab.kblb->count(), 2000);
    // A stopped search opens no article and shows no message.
    EXPECT_TRUE(tab.kbedit->toPlainText().isEmpty());
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(tab.kbsearchbutton->text(), "&Search");
    EXPECT_FALSE(tab.pb->isVisible());
    EXPECT_FALSE(tab.searching());
    // The list's updates are on again after the search stops.
    EXPECT_TRUE(tab.kblb->updatesEnabled());
}

TEST_F(KnowledgeTabTest, ClickingSearchAgainBeforeTheStopLandsStartsNoSecondSearch)
{
    writeknow(longknow(2000));
    int clicksdone = 0;
    QTimer::singleShot(0, &tab, [&] {
        tab.kbsearchbutton->click(); // Stop
        // The second click must not start another search while the first is still ending.
        tab.kbsearchbutton->click(); // reads "&Search" again, but the first search still unwinds
        clicksdone = 2;
    });
    search("MALT");
    EXPECT_EQ(clicksdone, 2);
    EXPECT_LT(tab.kblb->count(), 2000);
    EXPECT_TRUE(tab.kbedit->toPlainText().isEmpty());
    EXPECT_FALSE(tab.searching());
}

TEST_F(KnowledgeTabTest, ClosingTheWindowEndsARunningSearch)
{
    writeknow(longknow(2000));
    // Closing the tab during the search must end it.
    QTimer::singleShot(0, &tab, [&] { tab.close(); });
    search("MALT");
    EXPECT_LT(tab.kblb->count(), 2000);
    EXPECT_FALSE(tab.searching());
}

TEST_F(KnowledgeTabTest, ClickingTheListWithNothingSelectedChangesNothing)
{
    writeknow(kbfiles::knowbytes(threearticles));
    search("yeast");
    const QString shown = tab.kbedit->toPlainText();
    tab.kblb->clearSelection();
    // kblbClick is called directly with no row selected, and it must leave the box and messages
    // unchanged.
    tab.kblbClick();
    EXPECT_EQ(tab.kbedit->toPlainText(), shown);
    EXPECT_TRUE(messages.shown.empty());
}
