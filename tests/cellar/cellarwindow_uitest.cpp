// The Cellar tab and the Statistics window in the main window: where they
// sit, what the tab's label says, and how both follow the brews.
#include <gtest/gtest.h>

#include <QTableView>
#include <QTimer>

#include "addacc/taddform.h"
#include "cellar/cellartab.h"
#include "mainform/mainwindow.h"
#include "statistics/statisticsform.h"

namespace {

// Writes six brews to the data file and then starts the main window on them; tests reach the
// Cellar tab and its grid through the window's tab widget.
class CellarWindowTest : public MainWindowTest {
protected:
    // The clock says 2025-01-15: brew 1 is past its best, 2 and 3 are ready,
    // 4 is conditioning, 5 is in the fermenter, 6 left the cellar long ago.
    void SetUp() override
    {
        MainWindowTest::SetUp();
        const TDateTime today = encodedate(2025, 1, 15);
        std::vector<BrewFields> brews;
        // Each row is days since bottling, then min and max use-by in days from today. A bottling
        // value of -1 leaves brew 5 with only its down date, nine days ago, so it is fermenting.
        const int days[][3] = { { 400, -385, -5 }, { 100, -85, 280 }, { 60, -45, 20 }, { 5, 10, 375 },
            { -1, 0, 0 }, { 900, -885, -520 } };
        for (int i = 0; i < 6; ++i) {
            BrewFields f = brew(i + 1, "Brew " + std::to_string(i + 1), today - days[i][0] - 10, 5.0);
            if (days[i][0] >= 0) {
                f.bottled = today - days[i][0];
                f.minub = today + days[i][1];
                f.maxub = today + days[i][2];
            }
            brews.push_back(f);
        }
        writedatafile(brews);
        start();
    }

    QTableView* cellargrid() const { return part<QTableView>("cellargrid"); }
    int cellarindex() const { return tabs()->indexOf(sheet("cellarsheet")); }

    QStringList cellarnumbers() const
    {
        QStringList numbers;
        for (int row = 0; row < cellargrid()->model()->rowCount(); ++row)
            numbers << cellargrid()->model()->index(row, 1).data().toString();
        return numbers;
    }
};

TEST_F(CellarWindowTest, TheSixthTabCountsTheBrewsThatNeedTheBrewer)
{
    EXPECT_EQ(cellarindex(), tabs()->indexOf(sheet("linkssheet")) + 1);
    EXPECT_EQ(tabs()->tabText(cellarindex()), "Cellar (3)");
    EXPECT_EQ(tabs()->tabToolTip(cellarindex()), "2 ready to drink, 1 past its best");
    // Brew 6, 520 days past its max use-by, is left out, and brew 3 with 20 days left comes before
    // brew 2 with 280.
    EXPECT_EQ(cellarnumbers(), (QStringList { "1", "3", "2", "4", "5" }));
    // The status line counts every record on the brews tab but only the listed brews on the Cellar
    // tab.
    EXPECT_EQ(form->statustext(), "   6 brews recorded");

    tabs()->setCurrentWidget(sheet("cellarsheet"));
    QApplication::processEvents();
    // On the Cellar tab, adding and editing stay enabled while deleting and showing all columns do
    // not, and the search box is hidden; the grid takes the focus with its first row current.
    EXPECT_TRUE(action("Addaccount1")->isEnabled());
    EXPECT_TRUE(action("Editaccount1")->isEnabled());
    EXPECT_FALSE(action("Deleteaccount1")->isEnabled());
    EXPECT_FALSE(action("Seeallcolumns1")->isEnabled());
    EXPECT_FALSE(searchedit()->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), cellargrid());
    EXPECT_EQ(cellargrid()->currentIndex().row(), 0);
    EXPECT_EQ(form->statustext(), "   5 brews in the cellar");

    tabs()->setCurrentWidget(sheet("brewssheet"));
    EXPECT_EQ(form->statustext(), "   6 brews recorded");
    EXPECT_TRUE(action("Deleteaccount1")->isEnabled());
}

TEST_F(CellarWindowTest, EnterOpensTheBrewInTheEditorAndTheTabFollowsTheEdit)
{
    tabs()->setCurrentWidget(sheet("cellarsheet"));
    cellargrid()->selectRow(1); // brew 3, ready for 20 more days
    // The editor handler is set before Return opens the editor. It moves brew 3's max use-by to
    // five days before today, marks the box modified and confirms.
    onmodal<Taddform>([](Taddform& editor) {
        EXPECT_EQ(editor.batchnoedit->text(), "3");
        editor.maxedit->setText(
            QString::fromStdString(formatdate(encodedate(2025, 1, 10), FormatSettings {})));
        editor.maxedit->setModified(true);
        editor.okbuttonClick();
    });
    presskey(cellargrid(), Qt::Key_Return);

    EXPECT_EQ(form->records()[2]->maxub, encodedate(2025, 1, 10));
    // Brew 3 is now 5 days past, the same as brew 1, and the tie keeps brew 1 first, so the row
    // order holds and only the state and counts change.
    EXPECT_EQ(cellarnumbers(), (QStringList { "1", "3", "2", "4", "5" }));
    EXPECT_EQ(cellargrid()->model()->index(1, 0).data().toString(), "Past its best");
    EXPECT_EQ(tabs()->tabToolTip(cellarindex()), "1 ready to drink, 2 past its best");
}

TEST_F(CellarWindowTest, ADeleteOnTheBrewsTabLeavesTheCellarAndTheStatistics)
{
    form->Statistics1Click();
    auto* statistics = part<StatisticsForm>("StatisticsForm");
    ASSERT_TRUE(statistics->isVisible());
    ASSERT_NE(statistics->chartview(StatisticsForm::periodspage), nullptr);

    // Position 1 on the brews tab is brew 2, and the queued yes answers the delete question.
    brewstab()->selectposition(1); // brew 2, ready
    messages.answers.push_back(Answer::yes);
    form->Deleteaccount1Click();
    EXPECT_EQ(cellarnumbers(), (QStringList { "1", "3", "4", "5" }));
    EXPECT_EQ(tabs()->tabText(cellarindex()), "Cellar (2)");

    // Only brew 6 is left: a brew past the cellar and without a kit count.
    for (int i = 0; i < 4; ++i) {
        brewstab()->selectposition(0);
        messages.answers.push_back(Answer::yes);
        form->Deleteaccount1Click();
    }
    // Only brew 6 is left and it is not listed, so the label loses its count; the periods chart
    // stays while the scores chart is gone.
    EXPECT_EQ(tabs()->tabText(cellarindex()), "Cellar");
    EXPECT_EQ(tabs()->tabToolTip(cellarindex()), "Nothing is ready to drink");
    EXPECT_NE(statistics->chartview(StatisticsForm::periodspage), nullptr);
    EXPECT_EQ(statistics->chartview(StatisticsForm::scorespage), nullptr);
}

} // namespace
