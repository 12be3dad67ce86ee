/*
 * Turns each record's dates into a cellar entry. cellarstatus tries the bottled path first, where
 * bottledstatus compares today with the use-by days. It then tries the fermenting path.
 * cellarentries collects the entries and sorts them with cellarorder, which breaks ties within a
 * state with sortdate. All comparisons use whole day numbers from daynumber, and givenday filters
 * out dates that are not given. The remaining functions turn entries and summary counts into
 * display text.
 */
#include "cellar/cellarstatus.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "base/calendar.h"

namespace {

// The date that orders a brew within its state.
TDateTime sortdate(const CellarEntry& entry)
{
    const tbaccrec& rec = *entry.rec;
    switch (entry.state) {
    case CellarState::pastbest:
        return rec.maxub;
    case CellarState::ready:
        // HUGE_VAL sorts ready brews without a max use-by date after every ready brew that has a
        // deadline.
        return entry.nomaxub ? HUGE_VAL : rec.maxub;
    case CellarState::conditioning:
        return rec.minub;
    case CellarState::bottled:
        return rec.bottled;
    case CellarState::fermenting:
        return rec.down;
    }
    // Reached only for a value outside the enum.
    return 0;
}

// The day of a date that is given; nothing for one that is not.
std::optional<int> givenday(TDateTime date)
{
    // Out-of-range dates are rejected before daynumber sees them.
    if (!isdatetimeinrange(date))
        return std::nullopt;
    const int day = daynumber(date);
    return isoutday(day) ? std::nullopt : std::optional<int>(day);
}

bool bottledstatus(const tbaccrec& rec, int today, int bottled, CellarEntry& entry)
{
    const std::optional<int> min = givenday(rec.minub);
    const std::optional<int> max = givenday(rec.maxub);
    // Drops a brew more than cellarkeepdays past its max. With max day 100, today 190 (90 days
    // past) stays in as past its best, while today 191 drops out.
    if (max && today - *max > cellarkeepdays)
        return false;
    // The checks run in order. With min day 110 and max day 140: today 100 gives conditioning for
    // 10 days, today 120 gives ready with 20 days left, and today 145 gives 5 days past.
    if (min && today < *min)
        entry = { CellarState::conditioning, *min - today };
    else if (max && today > *max)
        entry = { CellarState::pastbest, today - *max };
    else if (max)
        entry = { CellarState::ready, *max - today };
    else if (min)
        entry = { CellarState::ready, today - *min, true };
    else
        entry = { CellarState::bottled, today - bottled };
    return true;
}

std::string plannedtext(const tbaccrec& rec)
{
    std::string planned;
    // A negative planned count means none was planned; zero still shows "primary 0 days".
    if (rec.days1 >= 0)
        planned = "primary " + daycount(rec.days1);
    if (rec.days2 >= 0)
        planned += (planned.empty() ? "" : ", ") + std::string("secondary ") + daycount(rec.days2);
    // The leading space lets this follow "day N" directly.
    return planned.empty() ? planned : " (planned: " + planned + ")";
}

} // namespace

bool givendate(TDateTime date)
{
    return givenday(date).has_value();
}

bool cellarstatus(const tbaccrec& rec, TDateTime today, CellarEntry& entry)
{
    const int day = daynumber(today);
    bool found = false;
    // A bottled date on or before today wins over the date down. A later bottled date falls
    // through to the fermenting check.
    if (const std::optional<int> bottled = givenday(rec.bottled); bottled && *bottled <= day)
        found = bottledstatus(rec, day, *bottled, entry);
    else if (const std::optional<int> down = givenday(rec.down); down && *down <= day) {
        entry = { CellarState::fermenting, day - *down };
        found = true;
    }
    // The brace assignments above reset every other field to its default, including rec, id and
    // readings, so rec is set here afterwards.
    if (found)
        entry.rec = &rec;
    return found;
}

std::vector<CellarEntry> cellarentries(const RecordList& list, TDateTime today)
{
    std::vector<CellarEntry> entries;
    // One entry is reused across the loop. Each successful cellarstatus overwrites it completely,
    // and only found brews are pushed.
    CellarEntry entry {};
    for (const BrewRef& brew : list)
        if (cellarstatus(*brew, today, entry)) {
            entry.id = brew.id();
            entries.push_back(entry);
        }
    // The stable sort keeps list order for ties.
    std::stable_sort(entries.begin(), entries.end(), cellarorder);
    return entries;
}

bool cellarorder(const CellarEntry& a, const CellarEntry& b)
{
    // States compare in enum order, so pastbest comes first.
    if (a.state != b.state)
        return a.state < b.state;
    // Only fermenting brews can have readings, so this puts stable fermenters first.
    if (a.stable() != b.stable())
        return a.stable();
    // Earlier dates first. For pastbest, an earlier max date means longer past.
    return sortdate(a) < sortdate(b);
}

std::string cellarstatename(CellarState state)
{
    switch (state) {
    case CellarState::pastbest:
        return "Past its best";
    case CellarState::ready:
        return "Ready";
    case CellarState::conditioning:
        return "Conditioning";
    case CellarState::bottled:
        return "Bottled";
    case CellarState::fermenting:
        return "Fermenting";
    }
    return {};
}

std::string cellardaystext(const CellarEntry& entry)
{
    switch (entry.state) {
    case CellarState::pastbest:
        return daycount(entry.days) + " past";
    case CellarState::ready:
        if (entry.nomaxub)
            return entry.days == 0 ? "ready from today" : "ready for " + daycount(entry.days);
        // Zero days means today is the max use-by day.
        return entry.days == 0 ? "last day at its best" : "best within " + daycount(entry.days);
    case CellarState::conditioning:
        return "ready in " + daycount(entry.days);
    case CellarState::bottled:
        return entry.days == 0 ? "Bottled today" : "Bottled " + daycount(entry.days) + " ago";
    case CellarState::fermenting:
        return "In the fermenter, day " + std::to_string(entry.days) + plannedtext(*entry.rec);
    }
    return {};
}

CellarSummary cellarsummary(const std::vector<CellarEntry>& entries)
{
    CellarSummary summary;
    for (const CellarEntry& entry : entries) {
        // Each comparison adds 0 or 1.
        summary.ready += entry.state == CellarState::ready;
        summary.pastbest += entry.state == CellarState::pastbest;
    }
    summary.total = static_cast<int>(entries.size());
    return summary;
}

std::string cellartablabel(const CellarSummary& summary)
{
    // For example, 2 ready and 1 past its best gives "Cellar (3)".
    const int waiting = summary.ready + summary.pastbest;
    return waiting > 0 ? "Cellar (" + std::to_string(waiting) + ")" : "Cellar";
}

std::string cellartooltip(const CellarSummary& summary)
{
    std::string text;
    if (summary.ready > 0)
        text = std::to_string(summary.ready) + " ready to drink";
    if (summary.pastbest > 0)
        text += (text.empty() ? "" : ", ") + std::to_string(summary.pastbest) + " past its best";
    return text.empty() ? "Nothing is ready to drink" : text;
}

std::string daycount(int days)
{
    // The singular is used for 1 and -1 only.
    return std::to_string(days) + (days == 1 || days == -1 ? " day" : " days");
}
