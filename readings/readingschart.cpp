/*
 * Draws a brew's readings as a Qt chart and shows the nearest reading as a tip while the pointer
 * rests on a line. setreadings builds a new QChart on each call and keeps a copy of the readings,
 * in order of time taken, with a pointer to the model that formats their texts. hovered and
 * showreadingnear look the reading up in that copy. X values are milliseconds since 1970, as the
 * date-time axis takes them.
 */
#include "readings/readingschart.h"

#include <QDateTime>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QPen>
#include <QtCharts/QDateTimeAxis>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QValueAxis>

#include <algorithm>
#include <cmath>

#include "base/thinline.h"
#include "readings/fermentation.h"
#include "reports/chartscale.h"

namespace {

double msecs(UtcSeconds when)
{
    return double(when) * 1000.0;
}

// The gravity as the axis shows it.
double axisgravity(double gravity, bool plato)
{
    return plato ? platoofgravity(gravity) : gravity;
}

QValueAxis* valueaxis(const QString& title)
{
    auto* axis = new QValueAxis;
    axis->setTitleText(title);
    return axis;
}

// Labels with as many decimals as the step between ticks needs, and at least
// `fewest`, so that no two read the same ("21, 21, 22" for 20.5, 21, 21.5).
void labelbystep(QValueAxis* axis, int fewest)
{
    // Ticks split the range into tickCount - 1 steps, never fewer than one: 18 to 22 with 5 ticks
    // gives a step of 1. Labels never show more than 4 decimals.
    const double step = (axis->max() - axis->min()) / std::max(axis->tickCount() - 1, 1);
    axis->setLabelFormat(QString("%.%1f").arg(std::min(stepdecimals(step, fewest), 4)));
}

// The points of a line as the chart draws it. A chart is rarely wider than
// this many pixels; a line through 20,000 readings keeps a few points a
// column, looks the same, and is laid out many times faster (the chart
// strokes the whole line again for its hover area each time its size
// changes). The hover finds its reading among all of them.
constexpr double chartcolumns = 1000;

QList<QPointF> asdrawn(const std::vector<QPointF>& points)
{
    if (points.empty())
        return {};
    const double first = points.front().x();
    // Times map onto columns 0 to 1000 across the span: for readings from 0 to 2,000,000 ms, one
    // at 1,000,000 ms falls in column 500. The 1 ms floor keeps a lone reading, or readings all at
    // one time, from dividing by zero.
    const double span = std::max(points.back().x() - first, 1.0);
    const std::vector<QPointF> kept = thinline(
        points, [&](const QPointF& p) { return (p.x() - first) / span * chartcolumns; },
        [](const QPointF& p) { return p.y(); });
    return QList<QPointF>(kept.begin(), kept.end());
}

} // namespace

ReadingsChart::ReadingsChart(QWidget* parent)
    : QChartView(new QChart, parent)
{
    setObjectName("readingschart");
    setRenderHint(QPainter::Antialiasing);
    setMouseTracking(true);
}

void ReadingsChart::setreadings(
    const std::vector<Reading>& readings, const ChartMarks& marks, const ReadingsModel& texts, bool dark)
{
    // The model is kept by pointer, so it must outlive this chart or last until the next call.
    readings_ = readings;
    texts_ = &texts;
    const bool plato = texts.look().plato;
    const bool metric = texts.look().metric;
    auto* chart = new QChart;
    chart->setTheme(dark ? QChart::ChartThemeDark : QChart::ChartThemeLight);
    chart->legend()->setAlignment(Qt::AlignBottom);

    auto* gravity = new QLineSeries;
    gravity->setName(tr("Gravity"));
    auto* temperature = new QLineSeries;
    temperature->setName(metric ? tr("Temperature (°C)") : tr("Temperature (°F)"));
    std::vector<QPointF> gravitypoints;
    std::vector<QPointF> temperaturepoints;
    gravitypoints.reserve(readings.size());
    for (const Reading& r : readings) {
        gravitypoints.push_back({ msecs(r.taken), axisgravity(r.gravity, plato) });
        if (r.temperature)
            temperaturepoints.push_back(
                { msecs(r.taken), metric ? *r.temperature : fahrenheitofcelsius(*r.temperature) });
    }
    gravity->replace(asdrawn(gravitypoints));
    temperature->replace(asdrawn(temperaturepoints));
    gravity->setPointsVisible(readings.size() <= 200);
    chart->addSeries(gravity);
    chart->addSeries(temperature);

    // The time range comes from the first and last readings, so they must be sorted by taken,
    // which the hover's search also needs. The date down widens the range when the original
    // gravity is marked.
    UtcSeconds first = readings.empty() ? 0 : readings.front().taken;
    UtcSeconds last = readings.empty() ? 0 : readings.back().taken;
    auto* og = new QScatterSeries;
    og->setName(tr("Original gravity"));
    og->setMarkerSize(11);
    if (marks.og && marks.down) {
        og->append(msecs(*marks.down), axisgravity(*marks.og, plato));
        first = readings.empty() ? *marks.down : std::min(first, *marks.down);
        last = readings.empty() ? *marks.down : std::max(last, *marks.down);
    }
    chart->addSeries(og);
    auto* fg = new QLineSeries;
    fg->setName(tr("Final gravity"));
    fg->setPen(QPen(QColor(dark ? "#e0a040" : "#a05a00"), 1.5, Qt::DashLine));
    if (marks.fg) {
        fg->append(msecs(first), axisgravity(*marks.fg, plato));
        // At least an hour wide, for both this line and the time axis: readings only at time t
        // give t to t + 3600.
        fg->append(msecs(std::max(last, first + 3600)), axisgravity(*marks.fg, plato));
    }
    chart->addSeries(fg);

    auto* time = new QDateTimeAxis;
    time->setFormat("d MMM");
    time->setTitleText(tr("Date"));
    time->setRange(
        QDateTime::fromSecsSinceEpoch(first), QDateTime::fromSecsSinceEpoch(std::max(last, first + 3600)));
    QValueAxis* left = valueaxis(plato ? tr("Gravity (°P)") : tr("Gravity"));
    QValueAxis* right = valueaxis(temperature->name());
    chart->addAxis(time, Qt::AlignBottom);
    chart->addAxis(left, Qt::AlignLeft);
    chart->addAxis(right, Qt::AlignRight);
    for (QAbstractSeries* series : { static_cast<QAbstractSeries*>(gravity),
             static_cast<QAbstractSeries*>(og), static_cast<QAbstractSeries*>(fg) }) {
        series->attachAxis(time);
        series->attachAxis(left);
    }
    temperature->attachAxis(time);
    temperature->attachAxis(right);
    // Values all the same (a fermenter held at 19.5 °C) give no range to
    // round: spread one around them first.
    for (const auto& [axis, spread] : { std::pair { left, plato ? 0.5 : 0.002 }, std::pair { right, 1.0 } }) {
        // A steady 19.5 °C with spread 1 gives floor(19.5) - 1 = 18 to ceil(19.5) + 1 = 21, and
        // applyNiceNumbers then rounds that.
        if (axis->max() - axis->min() < 1e-9)
            axis->setRange(std::floor(axis->min() / spread) * spread - spread,
                std::ceil(axis->max() / spread) * spread + spread);
        axis->applyNiceNumbers();
    }
    labelbystep(left, plato ? 1 : 3);
    labelbystep(right, 0);
    connect(gravity, &QLineSeries::hovered, this, &ReadingsChart::hovered);
    connect(temperature, &QLineSeries::hovered, this, &ReadingsChart::hovered);

    // setChart releases the old chart without deleting it, so it is deleted here, and the tip, its
    // child, goes with it. tip_ is cleared first so it never points at the deleted item.
    QChart* old = this->chart();
    tip_ = nullptr;
    setChart(chart);
    delete old;
}

void ReadingsChart::hovered(const QPointF& point, bool state)
{
    if (!state) {
        hidereading();
        return;
    }
    // Only the time of the hovered point counts, so hovering over the temperature line finds the
    // same reading as hovering over the gravity line at that time.
    showreadingnear(static_cast<UtcSeconds>(point.x() / 1000.0));
}

void ReadingsChart::showreadingnear(UtcSeconds when)
{
    if (readings_.empty() || !texts_)
        return;
    // Binary search for the first reading taken at or after `when`, then one step back when the
    // earlier reading is strictly nearer or there is no later one. With readings at 100 and 200,
    // `when` 140 gives 100 (40 < 60), 150 gives 200 because ties go to the later, and 250 gives
    // 200.
    auto at = std::lower_bound(
        readings_.begin(), readings_.end(), when, [](const Reading& r, UtcSeconds t) { return r.taken < t; });
    if (at == readings_.end() || (at != readings_.begin() && when - (at - 1)->taken < at->taken - when))
        at = at == readings_.begin() ? at : at - 1;
    const Reading& r = *at;
    QString text = texts_->timetext(r) + "\n" + tr("Gravity %1").arg(texts_->gravitytext(r.gravity));
    if (r.temperature)
        text += "\n" + texts_->temperaturetext(r.temperature) + (texts_->look().metric ? " °C" : " °F");
    if (!r.note.empty())
        text += "\n" + QString::fromStdString(r.note);
    if (!tip_) {
        tip_ = new QGraphicsSimpleTextItem(chart());
        tip_->setZValue(11);
    }
    tip_->setBrush(palette().color(QPalette::Text));
    tip_->setText(text);
    // The tip is placed at the reading's gravity point, mapped through the first series (the
    // gravity line), even when the hover was on temperature.
    const QPointF spot = chart()->mapToPosition(
        { msecs(r.taken), axisgravity(r.gravity, texts_->look().plato) }, chart()->series().front());
    const QRectF area = chart()->plotArea();
    // The tip starts 12 pixels right of the point and 6 above it, then is pulled left to end
    // inside the plot area and down so it starts no higher than the area's top.
    QPointF place = spot + QPointF(12, -tip_->boundingRect().height() - 6);
    place.setX(std::min(place.x(), area.right() - tip_->boundingRect().width()));
    place.setY(std::max(place.y(), area.top()));
    tip_->setPos(place);
    tip_->show();
}

void ReadingsChart::hidereading()
{
    if (tip_)
        tip_->hide();
}

QString ReadingsChart::hovertext() const
{
    return tip_ && tip_->isVisible() ? tip_->text() : QString();
}
