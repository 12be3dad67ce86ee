/*
 * Works out each chart's figures from the record list: brews per month or year, two thinned
 * scatter sets, and the kits ranked by use and by average tasting score. A brew is placed in time
 * by its date down, else by its bottled date; a brew with neither is left off the time charts. The
 * two kit rankings share one grouping pass. In it, kits are matched by kitkey and named as first
 * written, so the ranking's stable sort leaves ties in order of first use. Scatter points go
 * through a grid that merges the brews falling in one cell into the first one's point, with a
 * count.
 */
#include "statistics/brewstats.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>

#include "base/calendar.h"
#include "base/codepage.h"
#include "cellar/cellarstatus.h"
#include "mainform/brewrows.h"
#include "records/brandtally.h"

namespace {

// The date a brew is placed at in time: its date down, else its bottled date.
bool brewdate(const tbaccrec& rec, TDateTime& date)
{
    // Date down wins over the bottled date; with neither, `date` keeps its old value and the
    // caller must skip the brew.
    if (givendate(rec.down))
        date = rec.down;
    else if (givendate(rec.bottled))
        date = rec.bottled;
    else
        return false;
    return true;
}

// A value must be finite and not marked as not given before it can be plotted as alcohol or
// temperature.
bool givenreal(double value)
{
    return std::isfinite(value) && !isnotgiven(value);
}

// A brew's place on a scatter chart, before it is thinned.
struct RawPoint {
    double x;
    double y;
    // Points into the record list, so the list must outlive the thinning, which reads num and name
    // through it.
    const tbaccrec* rec;
};

// Brews that fall in the same cell of the grid share the first one's point.
std::vector<BrewPoint> thinned(const std::vector<RawPoint>& points, double mincellwidth, double mincellheight)
{
    // No points gives no result; minmax_element below needs at least one point.
    if (points.empty())
        return {};
    auto [xlow, xhigh] = std::minmax_element(
        points.begin(), points.end(), [](const RawPoint& a, const RawPoint& b) { return a.x < b.x; });
    auto [ylow, yhigh] = std::minmax_element(
        points.begin(), points.end(), [](const RawPoint& a, const RawPoint& b) { return a.y < b.y; });
    const double x0 = xlow->x, y0 = ylow->y;
    // A cell is a 120th of the x span and a 60th of the y span, but never smaller than the
    // minimum. Dates over 300 days give 2.5-day cells; over 30 days they give 1-day cells, the
    // minimum. When all points are equal the span is 0, and the minimum keeps the division below
    // from being by zero.
    const double width = std::max(mincellwidth, (xhigh->x - x0) / pointcolumns);
    const double height = std::max(mincellheight, (yhigh->y - y0) / pointrows);

    std::unordered_map<std::int64_t, std::size_t> cells;
    std::vector<BrewPoint> kept;
    for (const RawPoint& point : points) {
        // Offsets from the lowest point are never negative, so the cast truncates like a floor.
        // When the span sets the size, the highest point lands in column 120 or row 60.
        const auto column = static_cast<std::int64_t>((point.x - x0) / width);
        const auto row = static_cast<std::int64_t>((point.y - y0) / height);
        // Rows never pass 60, so column * 62 + row keeps every cell's key apart. The value is the
        // index the point would take in `kept`, and it is stored only for the first point of the
        // cell.
        const auto [it, added] = cells.emplace(column * (std::int64_t(pointrows) + 2) + row, kept.size());
        if (added)
            kept.push_back({ point.x, point.y, point.rec->num, brewname(*point.rec), 1 });
        else
            ++kept[it->second].count;
    }
    return kept;
}

// The brews of each kit, in order of the kit's first use.
struct KitGroup {
    std::string name; // single-byte, as first written
    std::vector<const tbaccrec*> brews;
};

// Kits come in list order, and brews whose trimmed kit name is empty are left out. Names with the
// same kitkey share one group, which keeps the first spelling.
std::vector<KitGroup> kitgroups(const RecordList& list)
{
    std::vector<KitGroup> groups;
    std::unordered_map<std::string, std::size_t> index;
    for (const auto& rec : list) {
        std::string name = trimmedkit(shortstringview(rec->kit));
        if (name.empty())
            continue;
        const auto [it, added] = index.emplace(kitkey(name), groups.size());
        if (added)
            groups.push_back({ std::move(name), {} });
        groups[it->second].brews.push_back(rec.get());
    }
    return groups;
}

// The stable sort keeps equal items in their incoming order, which for kits is first use; only the
// first `top` are kept, so a top of 0 gives nothing.
template <typename Item, typename Better>
std::vector<Item> best(std::vector<Item> items, std::size_t top, Better better)
{
    std::stable_sort(items.begin(), items.end(), better);
    if (items.size() > top)
        items.resize(top);
    return items;
}

} // namespace

std::vector<PeriodCount> brewsperperiod(const RecordList& list)
{
    std::vector<int> months; // year * 12 + month - 1 of each dated brew
    months.reserve(list.size());
    TDateTime date = 0;
    for (const auto& rec : list) {
        if (!brewdate(*rec, date))
            continue;
        const CivilDate civil = decodedate(date);
        months.push_back(civil.year * 12 + civil.month - 1);
    }
    if (months.empty())
        return {};
    // More than maxmonthbars (480) months from the first to the last brew switches to a bar per
    // year. For example, January 1980 to June 2025 spans 546 months, so years 1980 to 2025 give 46
    // bars.
    const auto [low, high] = std::minmax_element(months.begin(), months.end());
    const bool byyear = *high - *low + 1 > maxmonthbars;
    const int first = byyear ? *low / 12 : *low;
    const int last = byyear ? *high / 12 : *high;
    // There is one bar for each period from the first to the last, empty ones included. A month
    // index turns back into a year and month: 24301 gives year 2025, month 2.
    std::vector<PeriodCount> periods(std::size_t(last - first + 1));
    for (std::size_t i = 0; i < periods.size(); ++i) {
        const int period = first + int(i);
        periods[i] = byyear ? PeriodCount { period, 0, 0 } : PeriodCount { period / 12, period % 12 + 1, 0 };
    }
    // Each dated brew adds one to its period. Every month lies between low and high, so the index
    // stays in range.
    for (const int month : months)
        ++periods[std::size_t((byyear ? month / 12 : month) - first)].count;
    return periods;
}

// x is the day count with the time of day dropped, so brews of one day share a column; cells are
// at least one day by 0.05 percent.
std::vector<BrewPoint> alcoholpoints(const RecordList& list)
{
    std::vector<RawPoint> points;
    TDateTime date = 0;
    for (const auto& rec : list)
        if (givenreal(rec->alc) && brewdate(*rec, date))
            points.push_back({ std::floor(date), rec->alc, rec.get() });
    return thinned(points, 1.0, 0.05);
}

// Only brews with a given temperature and a days1 of 0 or more are plotted; x is days1 and y is
// the temperature as stored.
std::vector<BrewPoint> temperaturepoints(const RecordList& list)
{
    std::vector<RawPoint> points;
    for (const auto& rec : list)
        if (givenreal(rec->brewtemp) && rec->days1 >= 0)
            points.push_back({ double(rec->days1), rec->brewtemp, rec.get() });
    return thinned(points, 1.0, 0.05);
}

namespace {

// Names are turned into UTF-8 here, and the largest count comes first.
std::vector<KitCount> countsof(const std::vector<KitGroup>& groups, std::size_t top)
{
    std::vector<KitCount> counts;
    for (const KitGroup& group : groups)
        counts.push_back({ ansitoutf8(group.name), int(group.brews.size()) });
    return best(
        std::move(counts), top, [](const KitCount& a, const KitCount& b) { return a.count > b.count; });
}

// A brew counts as a tasting only when its score is above 0, and untasted brews add 0 to the
// total. A kit needs two tastings: scores 40 and 30 plus one untasted brew give 70 / 2 = 35 over 2
// tastings.
std::vector<KitScore> scoresof(const std::vector<KitGroup>& groups, std::size_t top)
{
    std::vector<KitScore> scores;
    for (const KitGroup& group : groups) {
        int tastings = 0;
        long total = 0;
        for (const tbaccrec* rec : group.brews) {
            const int score = tastingscore(*rec);
            tastings += score > 0;
            total += score;
        }
        if (tastings >= 2)
            scores.push_back({ ansitoutf8(group.name), double(total) / tastings, tastings });
    }
    // A higher average comes first, then more tastings; the stable sort leaves remaining ties in
    // order of first use.
    return best(std::move(scores), top, [](const KitScore& a, const KitScore& b) {
        return a.average != b.average ? a.average > b.average : a.tastings > b.tastings;
    });
}

} // namespace

std::vector<KitCount> kitsusedmost(const RecordList& list, std::size_t top)
{
    return countsof(kitgroups(list), top);
}

// Each part is clamped to its own range, so the sum stays within 0 to 50. Appearance 9, aroma 5
// and taste -3 give 7 + 5 + 0 = 12.
int tastingscore(const tbaccrec& rec)
{
    return std::clamp(rec.appearance, 0, 7) + std::clamp(rec.aroma, 0, 8) + std::clamp(rec.taste, 0, 35);
}

std::vector<KitScore> kitscores(const RecordList& list, std::size_t top)
{
    return scoresof(kitgroups(list), top);
}

BrewStatistics brewstatistics(const RecordList& list)
{
    // The kits are grouped once for both of their charts.
    const std::vector<KitGroup> groups = kitgroups(list);
    // The values go in the order of BrewStatistics' fields: periods, alcohol, kits, scores,
    // temperature.
    return { brewsperperiod(list), alcoholpoints(list), countsof(groups, topkits), scoresof(groups, topkits),
        temperaturepoints(list) };
}
