// Every window of the program fits the screen it opens on, buttons and all:
// run as well on a 1366 x 768 screen at twice the scale (see CMakeLists.txt),
// where a dialog sized for a large screen used to put its buttons off it.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QScreen>
#include <QScrollArea>

#include <memory>

#include "addacc/taddform.h"
#include "base/calendar.h"
#include "base/clock.h"
#include "dialogs/taboutform.h"
#include "dialogs/toptionsform.h"
#include "dialogs/tscreenmessage.h"
#include "interchange/importpreview.h"
#include "platform/windowroom.h"
#include "records/brandtally.h"
#include "snapshots/restoredialog.h"
#include "statistics/statisticsform.h"
#include "tests/support/fakemessages.h"

namespace {

// True for a control in a scroll area: it is brought into sight by scrolling.
bool scrolls(const QWidget* widget)
{
    for (const QWidget* up = widget->parentWidget(); up; up = up->parentWidget())
        if (qobject_cast<const QScrollArea*>(up))
            return true;
    return false;
}

class ScreenFitTest : public ::testing::Test {
protected:
    FormatSettings fs;
    FakeMessages messages;
    FixedClock clock { encodedate(2025, 6, 1) };
    RecordList list;

    void SetUp() override
    {
        for (int i = 1; i <= 40; ++i) {
            BrewFields f;
            f.num = i;
            f.kit = "Coopers Real Ale with a rather long kit name " + std::to_string(i);
            f.down = encodedate(2024, 1, 1) + i * 9;
            f.alc = 4.5;
            createnewrec(list, f);
        }
    }

    // The window, frame and title bar included, lies on the screen's free
    // area, and each of its buttons lies on the window or in a scroll area.
    static void expectfits(QWidget& window)
    {
        window.show();
        QApplication::processEvents();
        const QRect area = window.screen()->availableGeometry();
        SCOPED_TRACE(window.objectName().toStdString());
        const QSize whole = window.size() + QSize(framespare, framespare + titlespare);
        EXPECT_LE(whole.width(), area.width());
        EXPECT_LE(whole.height(), area.height());
        EXPECT_TRUE(area.contains(window.frameGeometry()))
            << window.frameGeometry().x() << "," << window.frameGeometry().y();
        for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
            if (!button->isVisibleTo(&window) || button->objectName().isEmpty() || scrolls(button))
                continue;
            const QRect at(button->mapTo(&window, QPoint(0, 0)), button->size());
            EXPECT_TRUE(window.rect().contains(at)) << button->objectName().toStdString();
        }
    }
};

TEST_F(ScreenFitTest, OptionsFitsTheScreen)
{
    Toptionsform options(OptionsValues {});
    expectfits(options);
}

TEST_F(ScreenFitTest, RestoreFromBackupFitsTheScreen)
{
    RestoreDialog restore({}, fs, messages);
    expectfits(restore);
}

TEST_F(ScreenFitTest, TheImportPreviewFitsTheScreen)
{
    std::vector<ImportedBrew> brews(298);
    for (std::size_t i = 0; i < brews.size(); ++i) {
        brews[i].fields.kit = "Imported kit " + std::to_string(i);
        brews[i].problems.push_back("Kit name cut to 100 characters");
    }
    ImportPlan plan = planimport(std::move(brews), list);
    TImportPreview preview("brews from a friend.csv", plan, list, fs);
    expectfits(preview);
}

TEST_F(ScreenFitTest, StatisticsFitsTheScreen)
{
    StatisticsForm statistics(fs, messages);
    statistics.fill(list, true);
    statistics.placeover(nullptr);
    expectfits(statistics);
}

TEST_F(ScreenFitTest, TheEditorAndTheSmallDialogsFitTheScreen)
{
    EditorContext context { list, 0, true, getbrandinfo(list), true, true, fs, messages, clock };
    Taddform editor(context);
    expectfits(editor);
    TAboutForm about("/home/brewer/.local/share/Orvanti/Malvora/malvora.dat", messages);
    expectfits(about);
    TScreenMessage notice;
    expectfits(notice);
}

} // namespace
