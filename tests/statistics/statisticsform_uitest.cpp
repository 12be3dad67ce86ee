/*
 * UI tests for StatisticsForm. The fixture adds three brews: Coopers Lager in January and March
 * 2024 and Muntons Gold in March 2024. It fills and shows the form, then checks chart and axis
 * titles, the note that replaces a page with nothing to show, and saving a chart through a
 * swapped-in file chooser. It also checks hover callouts and how the period axis labels change
 * with the span of history and the window width. Each later `fill` rebuilds the charts from the
 * list, so a test that edits `list` must call `fill` again before looking at the pages.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtCharts/QAbstractBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QCategoryAxis>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QValueAxis>

#include "base/calendar.h"
#include "base/formatsettings.h"
#include "statistics/chartcallout.h"
#include "statistics/statcharts.h"
#include "statistics/statisticsform.h"
#include "tests/support/fakemessages.h"

namespace {

class StatisticsFormTest : public ::testing::Test {
protected:
    FormatSettings fs;
    FakeMessages messages;
    // Must stay declared after `fs` and `messages`: members are built in declaration order, and
    // the form needs both when it is constructed.
    StatisticsForm form { fs, messages };
    RecordList list;

    // The brew temperature (20 + num) and the primary days (5 + num) come from the number, so brew
    // 2 has 22.0 °C and 7 days, which the hover test expects.
    void addbrew(int num, const char* kit, TDateTime down, double alc, int taste)
    {
        BrewFields f;
        f.num = num;
        f.kit = kit;
        f.down = down;
        f.alc = alc;
        f.brewtemp = 20.0 + num;
        f.days1 = 5 + num;
        f.taste = taste;
        createnewrec(list, f);
    }

    void SetUp() override
    {
        addbrew(1, "Coopers Lager", encodedate(2024, 1, 5), 4.5, 30);
        addbrew(2, "Muntons Gold", encodedate(2024, 3, 9), 5.5, 20);
        addbrew(3, "Coopers Lager", encodedate(2024, 3, 20), 6.0, 25);
        // With `true` the temperature axis is in °C; a later fill with `false` switches it to °F.
        form.fill(list, true);
        form.show();
    }

    QString axistitle(int page, Qt::Orientation orientation) const
    {
        // Takes the first axis of that orientation only.
        return form.chartview(page)->chart()->axes(orientation).front()->titleText();
    }
};

TEST_F(StatisticsFormTest, EveryPageWithFiguresHasATitledChartWithLabelledAxes)
{
    // Every page must have a chart with this data.
    for (int page = 0; page < StatisticsForm::pagecount; ++page) {
        SCOPED_TRACE(page);
        QChartView* view = form.chartview(page);
        ASSERT_NE(view, nullptr);
        EXPECT_FALSE(view->chart()->title().isEmpty());
        EXPECT_FALSE(axistitle(page, Qt::Horizontal).isEmpty());
        EXPECT_FALSE(axistitle(page, Qt::Vertical).isEmpty());
    }
    // Three months of bars, one empty.
    const auto* bars = qobject_cast<QAbstractBarSeries*>(
        form.chartview(StatisticsForm::periodspage)->chart()->series().front());
    ASSERT_NE(bars, nullptr);
    const QBarSet* set = bars->barSets().front();
    EXPECT_EQ(set->count(), 3);
    // The bars cover January to March; February has no brew, so its bar is 0.
    EXPECT_EQ(set->at(1), 0);
    EXPECT_EQ(axistitle(StatisticsForm::temperaturepage, Qt::Vertical), "Brewing temperature (°C)");

    form.fill(list, false);
    EXPECT_EQ(axistitle(StatisticsForm::temperaturepage, Qt::Vertical), "Brewing temperature (°F)");
}

TEST_F(StatisticsFormTest, APageWithNothingToShowSaysSoAndCannotBeSaved)
{
    form.statpages->setCurrentIndex(StatisticsForm::scorespage);
    EXPECT_NE(form.chartview(StatisticsForm::scorespage), nullptr);
    // `list[2]` is the third brew. With it untasted, each kit has at most one tasting, so the
    // scores page gets the note, has no chart, and cannot be saved.
    list[2]->taste = 0; // Coopers Lager now tasted once only
    form.fill(list, true);
    EXPECT_EQ(form.chartview(StatisticsForm::scorespage), nullptr);
    auto* note = form.findChild<QLabel*>("scorespagenote");
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->text(), "No kit has been tasted at least twice yet.");
    EXPECT_FALSE(form.Savechartas1->isEnabled());

    // With an empty list, no page gets a chart.
    form.fill(RecordList {}, true);
    for (int page = 0; page < StatisticsForm::pagecount; ++page)
        EXPECT_EQ(form.chartview(page), nullptr);
}

TEST_F(StatisticsFormTest, TheChosenFormatDecidesTheFileAndItsExtension)
{
    QTemporaryDir dir;
    form.statpages->setCurrentIndex(StatisticsForm::kitspage);
    QString proposed;
    // `true` picks the SVG filter; the name has no extension, so the file is expected as kits.svg.
    // The name offered first is the chart title with .png.
    StatisticsForm::ChartFile chosen { dir.filePath("kits"), true };
    form.choosechartname = [&](QWidget*, const QString& name) {
        proposed = name;
        return chosen;
    };
    form.Savechartas1->trigger();
    EXPECT_EQ(proposed, "Kits used most.png");
    QFile svg(dir.filePath("kits.svg"));
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    const QByteArray text = svg.readAll();
    EXPECT_TRUE(text.contains("<svg"));
    // Text at the size it has on the screen: the chart's title font.
    const QFont title = form.chartview(StatisticsForm::kitspage)->chart()->titleFont();
    // Converts points to pixels: 12 pt at 96 dpi gives 12 × 96 / 72 = 16.
    const double onscreen = title.pointSizeF() * form.logicalDpiX() / 72.0;
    EXPECT_TRUE(text.contains("font-size=\"" + QByteArray::number(onscreen) + "\"")) << onscreen;

    // The filter decides the format, so the file expected is kits.png, not the .svg name that was
    // typed.
    chosen = { dir.filePath("kits.svg"), false }; // the PNG filter with an SVG name
    form.Savechartas1->trigger();
    QFile png(dir.filePath("kits.png"));
    ASSERT_TRUE(png.open(QIODevice::ReadOnly));
    // Every PNG file begins with byte 0x89 followed by "PNG".
    EXPECT_TRUE(png.read(8).startsWith("\x89PNG"));

    EXPECT_TRUE(messages.shown.empty());
    // A missing folder makes `savechart` return false and show exactly one message.
    EXPECT_FALSE(form.savechart(dir.filePath("no such folder/kits.png")));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_NE(messages.shown[0].find("could not be saved"), std::string::npos);
}

// The callout of a page's chart, or null when it is hidden.
const ChartCallout* shown(const StatisticsForm& form, int page)
{
    // `calloutof` can give null when the chart has no callout.
    const ChartCallout* callout = calloutof(form.chartview(page)->chart());
    return callout && callout->isVisible() ? callout : nullptr;
}

TEST_F(StatisticsFormTest, HoveringShowsTheValuesAndTheBrew)
{
    auto* kits = qobject_cast<QAbstractBarSeries*>(
        form.chartview(StatisticsForm::kitspage)->chart()->series().front());
    ASSERT_NE(kits, nullptr);
    // The most used kit is the top bar, the last in the set.
    emit kits->barSets().front()->hovered(true, 1);
    ASSERT_NE(shown(form, StatisticsForm::kitspage), nullptr);
    EXPECT_EQ(shown(form, StatisticsForm::kitspage)->text(), "Coopers Lager: 2 brews");
    emit kits->barSets().front()->hovered(false, 1);
    EXPECT_EQ(shown(form, StatisticsForm::kitspage), nullptr);

    auto* points = qobject_cast<QScatterSeries*>(
        form.chartview(StatisticsForm::temperaturepage)->chart()->series().front());
    ASSERT_NE(points, nullptr);
    // Point 1 is brew 2, Muntons Gold.
    emit points->hovered(points->at(1), true);
    ASSERT_NE(shown(form, StatisticsForm::temperaturepage), nullptr);
    EXPECT_EQ(
        shown(form, StatisticsForm::temperaturepage)->text(), "Brew 2 Muntons Gold: 22.0 °C, 7 days primary");

    EXPECT_EQ(periodtip({ 2024, 3, 1 }), "March 2024: 1 brew");
    // Month 0 gives a year-only tip, and a count above 1 uses "brews".
    EXPECT_EQ(periodtip({ 2030, 0, 12 }), "2030: 12 brews");
    // Three brews at one point are named as one plus "2 more".
    EXPECT_EQ(pointtip({ 0, 0, 5, "Stout", 3 }, "4.0 %"), "Brew 5 Stout: 4.0 % (and 2 more brews here)");
}

void movemouse(QChartView* view, QPointF scenepos)
{
    // Maps scene coordinates to the view; the event goes to the viewport, where a QGraphicsView
    // takes mouse events.
    const QPoint at = view->mapFromScene(scenepos);
    QMouseEvent move(
        QEvent::MouseMove, at, view->viewport()->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &move);
}

TEST_F(StatisticsFormTest, TheValueStaysWhileThePointerMovesOverTheBar)
{
    // A fixed size plus processed events lets the chart lay out before positions are mapped.
    form.resize(900, 600);
    form.statpages->setCurrentIndex(StatisticsForm::periodspage);
    QApplication::processEvents();
    QChartView* view = form.chartview(StatisticsForm::periodspage);
    QChart* chart = view->chart();
    QAbstractSeries* bars = chart->series().front();
    // March 2024: 2 brews, the third bar. Its middle, then a few pixels
    // further up and to the side, still on the bar.
    const QPointF middle = chart->mapToPosition(QPointF(2, 1), bars);
    // Every offset stays inside the bar, which is 2 high at x = 2.
    for (const QPointF step : { QPointF(0, 0), QPointF(1, 0), QPointF(2, -3), QPointF(-3, 5) }) {
        movemouse(view, middle + step);
        ASSERT_NE(shown(form, StatisticsForm::periodspage), nullptr) << step.x() << "," << step.y();
        EXPECT_EQ(shown(form, StatisticsForm::periodspage)->text(), "March 2024: 2 brews");
    }
    // At y = 3.5 the pointer is above the bar's height of 2, so the callout hides.
    movemouse(view, chart->mapToPosition(QPointF(2, 3.5), bars)); // above the bar
    EXPECT_EQ(shown(form, StatisticsForm::periodspage), nullptr);
}

TEST_F(StatisticsFormTest, EveryMonthIsLabelledInAShortHistoryAndEveryYearInALongOne)
{
    auto labels = [this] {
        // Gives an empty list when the horizontal axis is not a category axis.
        auto* axis = qobject_cast<QCategoryAxis*>(
            form.chartview(StatisticsForm::periodspage)->chart()->axes(Qt::Horizontal).front());
        return axis ? axis->categoriesLabels() : QStringList {};
    };
    EXPECT_EQ(labels(), (QStringList { "Jan 2024", "Feb", "Mar" }));

    // January 2024 to February 2026 is 26 months, which gets half-year labels.
    addbrew(4, "Coopers Lager", encodedate(2026, 2, 1), 5.0, 0);
    form.fill(list, true);
    EXPECT_EQ(labels(), (QStringList { "Jan 2024", "Jul 2024", "Jan 2025", "Jul 2025", "Jan 2026" }));

    // May 2009 to 2026 spans 18 years, and each gets a label.
    addbrew(5, "Coopers Lager", encodedate(2009, 5, 1), 5.0, 0);
    form.fill(list, true);
    QStringList years;
    for (int year = 2009; year <= 2026; ++year)
        years << QString::number(year);
    EXPECT_EQ(labels(), years);

    // A narrow window names every 2nd, 5th... year, in even steps.
    form.resize(450, 400);
    const QStringList narrow = labels();
    ASSERT_GE(narrow.size(), 3);
    EXPECT_LT(narrow.size(), years.size());
    EXPECT_EQ(narrow.front(), "2009");
    // The step is taken from the 2nd and 3rd labels, because the first is the start year 2009 and
    // need not be a multiple of the step.
    const int step = narrow[2].toInt() - narrow[1].toInt();
    EXPECT_GT(step, 1);
    for (int i = 1; i < narrow.size(); ++i)
        EXPECT_EQ(narrow[i].toInt() % step, 0) << narrow[i].toStdString();
}

} // namespace
