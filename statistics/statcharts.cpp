/*
 * Builds the statistics window's Qt charts from the brewstats figures: a bar chart of brews per
 * period, two scatter charts and two horizontal kit rankings. Every chart comes from newchart,
 * which sets the theme and adds the one callout that each hover handler looks up through
 * calloutof. The hover handlers capture copies of the chart's items and build their text from
 * those. A chart with nothing to show comes back null, and any axes made for it are deleted.
 */
#include "statistics/statcharts.h"

#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QCategoryAxis>
#include <QtCharts/QChart>
#include <QtCharts/QHorizontalBarSeries>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QValueAxis>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

#include "base/formatsettings.h"
#include "cellar/cellarstatus.h"
#include "platform/qtext.h"
#include "statistics/chartcallout.h"
#include "statistics/chartscales.h"

namespace {

// Shows `text` beside `anchor` (chart coordinates) while `state` holds.
void callout(QChart* chart, const QString& text, const QPointF& anchor, bool state)
{
    // A chart without a callout shows nothing. A state of false hides the box, as when the pointer
    // leaves.
    ChartCallout* box = calloutof(chart);
    if (!box)
        return;
    if (state)
        box->showat(text, anchor);
    else
        box->hide();
}

QChart* newchart(const QString& title, const ChartLook& look)
{
    // The callout made here becomes a child of the chart, so it lives and goes with it.
    auto* chart = new QChart;
    chart->setTheme(look.dark ? QChart::ChartThemeDark : QChart::ChartThemeLight);
    chart->setTitle(title);
    chart->legend()->hide();
    chart->setAnimationOptions(QChart::NoAnimation);
    new ChartCallout(chart);
    return chart;
}

QValueAxis* valueaxis(const QString& title, const char* format = "%d")
{
    auto* axis = new QValueAxis;
    axis->setTitleText(title);
    axis->setLabelFormat(format);
    return axis;
}

// Ticks on whole numbers, at most about ten of them, from `low` to `high`
// (widened to the next tick).
void wholeticks(QValueAxis* axis, double low, double high)
{
    // The step runs 1, 2, 5, 10, 20, 50...: when i % 3 is 1 it is multiplied by 2.5 (2 to 5), else
    // by 2. A range of 0 to 37 gives step 5 and an axis from 0 to 40. The top is never below one
    // step, so an all-zero range still has height.
    double step = 1; // 1, 2, 5, 10, 20, 50, ...
    for (int i = 0; (high - low) / step > 10; ++i)
        step *= i % 3 == 1 ? 2.5 : 2;
    axis->setTickType(QValueAxis::TicksDynamic);
    axis->setTickAnchor(0);
    axis->setTickInterval(step);
    axis->setRange(std::floor(low / step) * step, std::max(step, std::ceil(high / step) * step));
}

void attach(QChart* chart, QAbstractSeries* series, QAbstractAxis* x, QAbstractAxis* y)
{
    chart->addSeries(series);
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    series->attachAxis(x);
    series->attachAxis(y);
}

QString monthname(int month)
{
    return QLocale::c().standaloneMonthName(month, QLocale::LongFormat);
}

QString shortmonthname(int month)
{
    return QLocale::c().standaloneMonthName(month, QLocale::ShortFormat);
}

// Labels under the bars: months, quarters, half years or years as the span
// of the history leaves room for them.
QCategoryAxis* periodaxis(const std::vector<PeriodCount>& periods, int room)
{
    auto* axis = new QCategoryAxis;
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionCenter);
    axis->setStartValue(-0.5);
    // The last label is drawn only when its span ends inside the range.
    axis->setRange(-0.5, double(periods.size()) - 0.5 + 1e-9);
    for (const PeriodLabel& label : periodlabels(periods, room)) {
        QString text = QString::number(label.year);
        if (label.month != 0)
            text = label.withyear ? shortmonthname(label.month) + " " + text : shortmonthname(label.month);
        // Bars sit on whole numbers from 0, so each label's end is the right edge of its last bar,
        // end - 0.5.
        axis->append(text, double(label.end) - 0.5);
    }
    axis->setTitleText(periods.front().month == 0 ? QObject::tr("Year") : QObject::tr("Month"));
    return axis;
}

// Horizontal bars with the first item at the top; `labelled` writes each
// bar's value beyond its end.
template <typename Item, typename Value>
QChart* rankedchart(const QString& title, const QString& valuetitle, const std::vector<Item>& items,
    Value value, QString (*tip)(const Item&), bool labelled, const ChartLook& look)
{
    if (items.empty())
        return nullptr;
    QChart* chart = newchart(title, look);
    auto* set = new QBarSet(valuetitle);
    QStringList names;
    double most = 0;
    // Items go in reversed, so the first item is drawn at the top. The hover handler turns the
    // index back with count - 1 - index.
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        *set << value(*it);
        most = std::max(most, double(value(*it)));
        names << toqs(it->name);
    }
    auto* series = new QHorizontalBarSeries;
    series->append(set);
    series->setBarWidth(0.7);
    auto* kitaxis = new QBarCategoryAxis;
    kitaxis->append(names);
    kitaxis->setTitleText(QObject::tr("Kit"));
    auto* values = valueaxis(valuetitle);
    chart->addSeries(series);
    chart->addAxis(values, Qt::AlignBottom);
    chart->addAxis(kitaxis, Qt::AlignLeft);
    series->attachAxis(values);
    series->attachAxis(kitaxis);
    if (labelled) {
        series->setLabelsVisible(true);
        series->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
        set->setLabelColor(chart->titleBrush().color());
        most *= 1.12; // room for the longest bar's label
    }
    // The value axis runs from 0 to the longest bar, plus room for labels when they are shown, in
    // whole steps.
    wholeticks(values, 0, most);
    const std::size_t count = items.size();
    QObject::connect(
        set, &QBarSet::hovered, chart, [chart, series, set, items, tip, count](bool state, int index) {
            // The index is checked against the captured count before items is read. The callout is
            // anchored at the bar's end.
            if (index >= 0 && std::size_t(index) < count)
                callout(chart, tip(items[count - 1 - std::size_t(index)]),
                    chart->mapToPosition(QPointF(set->at(index), index), series), state);
        });
    return chart;
}

QString kittip(const KitCount& kit)
{
    return QObject::tr("%1: %2 brews").arg(toqs(kit.name)).arg(kit.count);
}

QString scoretip(const KitScore& score)
{
    return QObject::tr("%1: %2 out of %3 on average, %4 tastings")
        .arg(toqs(score.name))
        .arg(score.average, 0, 'f', 1)
        .arg(fullscore)
        .arg(score.tastings);
}

// Draws a filled, antialiased circle `size` pixels across on a transparent square, to use as the
// marker of every scatter point.
QImage dotimage(const QColor& colour, int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(QRectF(0.5, 0.5, size - 1, size - 1));
    return image;
}

// A scatter chart whose points show their brew when hovered. The value axis
// leaves a margin around the points, so none is cut at an edge.
QChart* pointchart(const QString& title, const std::vector<BrewPoint>& points, QAbstractAxis* x,
    QValueAxis* y, std::function<QString(const BrewPoint&)> value, const ChartLook& look)
{
    if (points.empty()) {
        delete x;
        delete y;
        return nullptr;
    }
    QChart* chart = newchart(title, look);
    auto* series = new QScatterSeries;
    series->setMarkerSize(7);
    series->setBorderColor(Qt::transparent);
    QList<QPointF> xy;
    xy.reserve(qsizetype(points.size()));
    double low = points.front().y, high = low;
    for (const BrewPoint& p : points) {
        xy.append(QPointF(p.x, p.y));
        low = std::min(low, p.y);
        high = std::max(high, p.y);
    }
    series->replace(xy);
    attach(chart, series, x, y);
    // Drawn as one image per point rather than an item per point, so that
    // thousands of points stay quick.
    series->setLightMarker(dotimage(series->color(), 7));
    // The margin is 6% of the value span, at least 0.5. Values from 4.0 to 14.0 give 0.6, a range
    // of 3.4 to 14.6, before nice numbers widen it.
    const double margin = std::max(0.5, (high - low) * 0.06);
    y->setRange(low - margin, high + margin);
    y->applyNiceNumbers();
    QObject::connect(series, &QScatterSeries::hovered, chart,
        [chart, series, points, xy, value](const QPointF& at, bool state) {
            // The hovered position is matched exactly against the plotted positions, which are in
            // the same order as `points`. A position that is not found shows nothing.
            const auto found = std::find(xy.begin(), xy.end(), at);
            if (found != xy.end()) {
                const BrewPoint& point = points[std::size_t(found - xy.begin())];
                callout(chart, pointtip(point, value(point)), chart->mapToPosition(at, series), state);
            }
        });
    return chart;
}

// A time axis over day counts with a margin on either side and ticks in
// even steps of years or months.
QCategoryAxis* dateaxis(const std::vector<BrewPoint>& points, int room)
{
    auto* axis = new QCategoryAxis;
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    if (points.empty())
        return axis;
    const auto [first, last] = std::minmax_element(
        points.begin(), points.end(), [](const BrewPoint& a, const BrewPoint& b) { return a.x < b.x; });
    // The margin on each side is at least 15 days or 4% of the span, so brews over 1000 days get
    // 40-day margins.
    const double margin = std::max(15.0, (last->x - first->x) * 0.04);
    const double low = first->x - margin, high = last->x + margin;
    axis->setStartValue(low);
    axis->setRange(low, high);
    // Each tick is placed at its day count and labelled with the year alone, or with a short month
    // and the year.
    for (const DateTick& tick : dateticks(low, high, room)) {
        const QString year = QString::number(tick.year);
        axis->append(tick.month == 0 ? year : shortmonthname(tick.month) + " " + year, tick.day);
    }
    return axis;
}

} // namespace

QString periodtip(const PeriodCount& period)
{
    // Month bars name the full month and the year; year bars name the year alone.
    const QString when = period.month == 0 ? QString::number(period.year)
                                           : monthname(period.month) + " " + QString::number(period.year);
    return period.count == 1 ? QObject::tr("%1: 1 brew").arg(when)
                             : QObject::tr("%1: %2 brews").arg(when).arg(period.count);
}

QString pointtip(const BrewPoint& point, const QString& value)
{
    // A brew with a positive number is named with it; otherwise the name stands alone.
    QString text
        = point.num > 0 ? QObject::tr("Brew %1 %2").arg(point.num).arg(toqs(point.name)) : toqs(point.name);
    text += ": " + value;
    if (point.count > 1)
        text += QObject::tr(" (and %1 more brews here)").arg(point.count - 1);
    return text;
}

QChart* periodschart(const std::vector<PeriodCount>& periods, const ChartLook& look)
{
    if (periods.empty())
        return nullptr;
    // The first period's month decides between year and month bars, since brewsperperiod makes
    // every period the same kind.
    const bool byyear = periods.front().month == 0;
    QChart* chart = newchart(byyear ? QObject::tr("Brews per year") : QObject::tr("Brews per month"), look);
    auto* set = new QBarSet(QObject::tr("Brews"));
    int most = 0;
    for (const PeriodCount& period : periods) {
        *set << period.count;
        most = std::max(most, period.count);
    }
    auto* series = new QBarSeries;
    series->append(set);
    series->setBarWidth(0.8);
    auto* counts = valueaxis(QObject::tr("Brews"));
    // Bars stand at 0, 1, 2 and so on; the period axis labels them, and the counts axis gets whole
    // ticks.
    attach(chart, series, periodaxis(periods, look.labelroom), counts);
    wholeticks(counts, 0, most);
    QObject::connect(set, &QBarSet::hovered, chart, [chart, series, periods](bool state, int index) {
        if (index >= 0 && std::size_t(index) < periods.size()) {
            // The callout is anchored at the top of the hovered bar.
            const PeriodCount& period = periods[std::size_t(index)];
            callout(
                chart, periodtip(period), chart->mapToPosition(QPointF(index, period.count), series), state);
        }
    });
    return chart;
}

QChart* alcoholchart(const std::vector<BrewPoint>& points, const ChartLook& look)
{
    QCategoryAxis* dates = dateaxis(points, look.labelroom);
    dates->setTitleText(QObject::tr("Date down"));
    const FormatSettings& fs = look.fs;
    // The tip gives the alcohol to one decimal and the date, both formatted by the look's
    // settings.
    return pointchart(
        QObject::tr("Alcohol by volume over time"), points, dates,
        valueaxis(QObject::tr("Alcohol (% by volume)"), "%.1f"),
        [&fs](const BrewPoint& p) {
            return toqs(formatfixed(p.y, 1, fs)) + " % " + QObject::tr("on") + " "
                + toqs(formatdate(p.x, fs));
        },
        look);
}

QChart* kitschart(const std::vector<KitCount>& kits, const ChartLook& look)
{
    // Labelled bars of brew counts, with the kit used most at the top.
    return rankedchart(
        QObject::tr("The kits used most"), QObject::tr("Brews"), kits,
        [](const KitCount& kit) { return kit.count; }, &kittip, true, look);
}

QChart* scoreschart(const std::vector<KitScore>& scores, const ChartLook& look)
{
    QChart* chart = rankedchart(
        QObject::tr("Average tasting score per kit (kits tasted at least twice)"),
        QObject::tr("Average score (out of %1)").arg(fullscore), scores,
        [](const KitScore& score) { return score.average; }, &scoretip, false, look);
    // The score axis is set to 0 to 50 in steps of 5, whatever the best average is.
    if (chart)
        for (QAbstractAxis* axis : chart->axes(Qt::Horizontal))
            if (auto* values = qobject_cast<QValueAxis*>(axis))
                wholeticks(values, 0, fullscore);
    return chart;
}

QChart* temperaturechart(const std::vector<BrewPoint>& points, const ChartLook& look)
{
    // The units setting changes only the label; values are plotted as stored.
    const QString unit = look.MetricUnits ? QStringLiteral("°C") : QStringLiteral("°F");
    auto* days = valueaxis(QObject::tr("Primary fermentation (days)"));
    if (!points.empty()) {
        const auto [low, high] = std::minmax_element(
            points.begin(), points.end(), [](const BrewPoint& a, const BrewPoint& b) { return a.x < b.x; });
        // The days axis is padded by one day on each side and never goes below 0. Days 3 to 21
        // give an axis from 2 to 22 with a tick every 2.
        wholeticks(days, std::max(0.0, low->x - 1), high->x + 1);
    }
    const FormatSettings& fs = look.fs;
    return pointchart(
        QObject::tr("Brewing temperature against days of primary fermentation"), points, days,
        valueaxis(QObject::tr("Brewing temperature (%1)").arg(unit), "%.0f"),
        [&fs, unit](const BrewPoint& p) {
            // The tip gives the temperature to one decimal with its unit, then the days as
            // daycount writes them.
            return toqs(formatfixed(p.y, 1, fs)) + " " + unit + ", " + toqs(daycount(int(p.x))) + " "
                + QObject::tr("primary");
        },
        look);
}
