/*
 * Picks where labels and ticks fall so that they neither crowd nor leave gaps. periodlabels groups
 * runs of bars by a key (month, quarter, half year or a run of years) and gives each group one
 * label. dateticks walks the years or months between two day counts and keeps the ones on an even
 * step. Both choose their step with evenstep: the smallest listed step that keeps the number of
 * labels within the room given.
 */
#include "statistics/chartscales.h"

#include <algorithm>
#include <cmath>

#include "base/calendar.h"

namespace {

// The smallest step of `steps` that cuts `span` into at most `most` parts.
int evenstep(int span, int most, std::initializer_list<int> steps)
{
    // Steps are tried in order, and the first whose `most` parts cover the span wins, else the
    // last one. A 30-year span with most 10 gives 5, since 1 * 10 and 2 * 10 fall short.
    int chosen = 1;
    for (const int step : steps)
        if ((chosen = step) * most >= span)
            break;
    return chosen;
}

// One label per group of bars; a group ends where `key` changes.
template <typename Key>
std::vector<PeriodLabel> grouped(const std::vector<PeriodCount>& periods, Key key, bool withyear)
{
    std::vector<PeriodLabel> labels;
    // Each pass extends `end` while the key matches the group's first bar. The year is named when
    // asked for, at the first label, and at each January.
    for (std::size_t i = 0; i < periods.size();) {
        std::size_t end = i + 1;
        while (end < periods.size() && key(periods[end]) == key(periods[i]))
            ++end;
        labels.push_back(
            { i, end, periods[i].year, periods[i].month, withyear || i == 0 || periods[i].month == 1 });
        i = end;
    }
    return labels;
}

} // namespace

std::vector<PeriodLabel> periodlabels(const std::vector<PeriodCount>& periods, int room)
{
    if (periods.empty())
        return {};
    const bool bymonth = periods.front().month != 0;
    const std::size_t bars = periods.size();
    // Up to 12 month bars get a label per month, up to 24 a label per quarter and up to 48 a label
    // per half year. Since (month - 1) / 3 puts January to March in one group, a history that
    // begins in May starts with a two-bar quarter.
    if (bymonth && bars <= 12)
        return grouped(
            periods, [](const PeriodCount& p) { return p.year * 12 + p.month; }, false);
    if (bymonth && bars <= 48) {
        const int months = bars <= 24 ? 3 : 6;
        return grouped(
            periods, [months](const PeriodCount& p) { return p.year * 12 + (p.month - 1) / months; }, true);
    }
    // Year labels are used here, also for more than 48 month bars. The key groups years by step,
    // so step 5 puts 2018 and 2019 together, then 2020 to 2024. Each label names its group's first
    // year.
    const int years = periods.back().year - periods.front().year + 1;
    const int step
        = evenstep(years, std::max(room, 1), { 1, 2, 5, 10, 20, 50, 100, 200, 500, 1000, 2000, 5000 });
    std::vector<PeriodLabel> labels = grouped(
        periods, [step](const PeriodCount& p) { return p.year / step; }, false);
    for (PeriodLabel& label : labels) {
        label.month = 0;
        label.withyear = false;
    }
    return labels;
}

std::vector<DateTick> dateticks(TDateTime low, TDateTime high, int room)
{
    // Reversed or out-of-range bounds give no ticks; the negated comparison also turns away NaN.
    if (!(low <= high) || !isdatetimeinrange(low) || !isdatetimeinrange(high))
        return {};
    const CivilDate first = decodedate(low), last = decodedate(high);
    const int months = (last.year - first.year) * 12 + last.month - first.month + 1;
    std::vector<DateTick> ticks;
    // From three years of months upward, ticks fall on 1 January of years that are multiples of
    // the step, with at most 10 of them. A 1 January before `low` is skipped.
    if (months >= 36) {
        const int most = std::clamp(room, 1, 10);
        const int step = evenstep(last.year - first.year + 1, most, { 1, 2, 5, 10, 20, 50, 100, 200, 500 });
        for (int year = (first.year + step - 1) / step * step; year <= last.year; year += step) {
            const TDateTime day = encodedate(year, 1, 1);
            if (day >= low)
                ticks.push_back({ day, year, 0 });
        }
        return ticks;
    }
    // A month label needs two year-label widths, so the room is halved and capped at 6. Ticks fall
    // where (month - 1) is a multiple of the step, so a step of 3 gives January, April, July and
    // October.
    const int step = evenstep(months, std::clamp(room / 2, 1, 6), { 1, 2, 3, 6, 12 });
    for (int index = first.year * 12 + first.month - 1; index <= last.year * 12 + last.month - 1; ++index) {
        const int month = index % 12 + 1;
        const TDateTime day = encodedate(index / 12, month, 1);
        if ((month - 1) % step == 0 && day >= low)
            ticks.push_back({ day, index / 12, month });
    }
    return ticks;
}
