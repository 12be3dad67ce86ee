/*
 * Checks how a brew's dates decide whether the cellar lists it, which state it gets and what its
 * days text says, and then how listed entries are ordered and counted. A table of boundary cases
 * runs each brew through makerecord and cellarstatus against one fixed evening, and reads the text
 * back with cellardaystext. A second test builds a RecordList with createnewrec and checks the
 * order that cellarentries returns. A third checks the tab label and tooltip made from a
 * CellarSummary, and that cellarsummary counts the entries.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "base/calendar.h"
#include "cellar/cellarstatus.h"

namespace {

const TDateTime today = encodedate(2025, 7, 10) + 0.75; // an evening: the time plays no part

// A brew bottled on the day given, with use-by dates that many days from today.
BrewFields bottledbrew(int num, int bottledago, int minfromtoday, int maxfromtoday)
{
    BrewFields f;
    f.num = num;
    f.kit = "Kit " + std::to_string(num);
    // The brew goes down ten days before it is bottled, so a case that drops the bottled date
    // reads as fermenting from that day: a brew bottled 10 days ago but dated in 1900 below is on
    // day 20.
    f.down = std::floor(today) - bottledago - 10;
    // The fractions on bottled and maxub give each date a time of day, so the cases show that only
    // whole days count. With maxfromtoday 0, maxub lies 0.15 day after this evening and still
    // reads "last day at its best". With -1, it lies only 0.85 day before and reads "1 day past".
    f.bottled = std::floor(today) - bottledago + 0.4;
    f.minub = std::floor(today) + minfromtoday;
    f.maxub = std::floor(today) + maxfromtoday + 0.9;
    return f;
}

// One row of the boundary table: what labels the trace, listed is the expected return of
// cellarstatus, and state and days are checked only when listed is true.
struct StatusCase {
    const char* what;
    BrewFields brew;
    bool listed;
    CellarState state;
    std::string days;
};

// Takes the brew by value, applies one change and returns the copy, so a case inside the braced
// table can alter a field. The lambdas passed here capture nothing, which lets them convert to
// this plain function pointer.
BrewFields with(BrewFields f, void (*change)(BrewFields&))
{
    change(f);
    return f;
}

} // namespace

TEST(CellarStatus, EachSideOfEachBoundary)
{
    // Neighbouring cases sit on each side of one rule: a brew 90 days past its max use-by is kept
    // and one 91 days past is dropped, a min use-by one day ahead still reads as conditioning, and
    // when max comes before min the days past count from max (40, not 10).
    const StatusCase cases[] = {
        { "day before min use-by", bottledbrew(1, 14, 1, 365), true, CellarState::conditioning,
            "ready in 1 day" },
        { "on min use-by", bottledbrew(1, 15, 0, 365), true, CellarState::ready, "best within 365 days" },
        { "on max use-by", bottledbrew(1, 380, -365, 0), true, CellarState::ready, "last day at its best" },
        { "day after max use-by", bottledbrew(1, 381, -366, -1), true, CellarState::pastbest, "1 day past" },
        { "90 days past", bottledbrew(1, 470, -455, -90), true, CellarState::pastbest, "90 days past" },
        { "91 days past", bottledbrew(1, 471, -456, -91), false, {}, "" },
        { "bottled today", bottledbrew(1, 0, 15, 380), true, CellarState::conditioning, "ready in 15 days" },
        { "no use-by dates",
            with(bottledbrew(1, 40, 0, 0), [](BrewFields& f) { f.minub = f.maxub = nodate; }), true,
            CellarState::bottled, "Bottled 40 days ago" },
        { "no use-by dates, bottled today",
            with(bottledbrew(1, 0, 0, 0), [](BrewFields& f) { f.minub = f.maxub = nodate; }), true,
            CellarState::bottled, "Bottled today" },
        { "min use-by only, reached today",
            with(bottledbrew(1, 30, 0, 0), [](BrewFields& f) { f.maxub = nodate; }), true, CellarState::ready,
            "ready from today" },
        { "use-by dates in 1900 count as not given",
            with(bottledbrew(1, 2, 0, 0),
                [](BrewFields& f) {
                    f.minub = encodedate(1900, 6, 15);
                    f.maxub = encodedate(1900, 12, 31);
                }),
            true, CellarState::bottled, "Bottled 2 days ago" },
        { "min use-by only, reached",
            with(bottledbrew(1, 30, -5, 0), [](BrewFields& f) { f.maxub = nodate; }), true,
            CellarState::ready, "ready for 5 days" },
        { "max use-by only", with(bottledbrew(1, 30, 0, 20), [](BrewFields& f) { f.minub = nodate; }), true,
            CellarState::ready, "best within 20 days" },
        { "max before min, past both", bottledbrew(1, 60, -10, -40), true, CellarState::pastbest,
            "40 days past" },
        { "bottled date after today: still fermenting",
            with(bottledbrew(1, -3, 20, 400), [](BrewFields& f) { f.days1 = 7; }), true,
            CellarState::fermenting, "In the fermenter, day 7 (planned: primary 7 days)" },
        { "fermenting with both planned",
            with(BrewFields {},
                [](BrewFields& f) {
                    f.down = std::floor(today) - 1;
                    f.days1 = 1;
                    f.days2 = 14;
                }),
            true, CellarState::fermenting,
            "In the fermenter, day 1 (planned: primary 1 day, secondary 14 days)" },
        { "down today, nothing planned", with(BrewFields {}, [](BrewFields& f) { f.down = today - 0.5; }),
            true, CellarState::fermenting, "In the fermenter, day 0" },
        { "down after today", with(BrewFields {}, [](BrewFields& f) { f.down = today + 1; }), false, {}, "" },
        { "bottled in 1900",
            with(bottledbrew(1, 10, 0, 10), [](BrewFields& f) { f.bottled = encodedate(1900, 3, 3); }), true,
            CellarState::fermenting, "In the fermenter, day 20" },
        { "no dates at all", BrewFields {}, false, {}, "" },
        { "dates not numbers",
            with(BrewFields {},
                [](BrewFields& f) {
                    f.down = std::numeric_limits<double>::quiet_NaN();
                    f.bottled = 1e300;
                }),
            false, {}, "" },
    };
    for (const StatusCase& c : cases) {
        SCOPED_TRACE(c.what);
        const auto rec = makerecord(c.brew);
        CellarEntry entry {};
        // ASSERT rather than EXPECT: a wrong listing ends the test before the state and text of an
        // entry are read.
        ASSERT_EQ(cellarstatus(*rec, today, entry), c.listed);
        if (!c.listed)
            continue;
        EXPECT_EQ(entry.state, c.state);
        EXPECT_EQ(cellardaystext(entry), c.days);
        // The entry must point at the very record that makerecord owns.
        EXPECT_EQ(entry.rec, rec.get());
    }
}

TEST(CellarStatus, SortedByUrgencyThenByTheDateThatMatters)
{
    RecordList list;
    createnewrec(list, with(BrewFields {}, [](BrewFields& f) {
        f.num = 1;
        f.down = std::floor(today) - 20;
    }));
    createnewrec(list, bottledbrew(2, 20, 5, 380)); // conditioning, min in 5 days
    createnewrec(list, bottledbrew(3, 100, -80, 30)); // ready, 30 days left
    createnewrec(list, bottledbrew(4, 400, -380, -10)); // past by 10
    createnewrec(list, with(bottledbrew(5, 50, 0, 0), [](BrewFields& f) { f.minub = f.maxub = nodate; }));
    createnewrec(list, bottledbrew(6, 100, -80, 2)); // ready, 2 days left
    createnewrec(list, bottledbrew(7, 400, -380, -50)); // past by 50
    createnewrec(list, bottledbrew(8, 20, 2, 380)); // conditioning, min in 2 days
    createnewrec(list, with(bottledbrew(9, 30, -5, 0), [](BrewFields& f) { f.maxub = nodate; }));
    createnewrec(list, bottledbrew(10, 100, -80, 2)); // ties with 6: list order
    createnewrec(list, bottledbrew(11, 500, -480, -120)); // gone from the cellar

    std::vector<int> order;
    for (const CellarEntry& entry : cellarentries(list, today))
        order.push_back(entry.rec->num);
    // Past best comes first with the most days past leading (7 at 50, then 4 at 10). Ready brews
    // follow by fewest days left (6 and 10 at 2, then 3 at 30), with 9, which has no max use-by,
    // last among them. Conditioning brews come next by soonest readiness (8 in 2, 2 in 5), then
    // bottled brew 5 and fermenting brew 1. Brew 11, 120 days past, is not listed.
    EXPECT_EQ(order, (std::vector<int> { 7, 4, 6, 10, 3, 9, 8, 2, 5, 1 }));
}

TEST(CellarStatus, TabLabelAndTooltipCountReadyAndPastBrews)
{
    struct Case {
        CellarSummary summary;
        const char* label;
        const char* tooltip;
    };
    // Each summary gives ready, pastbest and total in that order. The label adds the first two (2
    // + 1 gives "Cellar (3)") and drops the count when that sum is zero; the total shows in
    // neither text.
    const Case cases[] = {
        { { 2, 1, 9 }, "Cellar (3)", "2 ready to drink, 1 past its best" },
        { { 0, 1, 4 }, "Cellar (1)", "1 past its best" },
        { { 5, 0, 5 }, "Cellar (5)", "5 ready to drink" },
        { { 0, 0, 3 }, "Cellar", "Nothing is ready to drink" },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cellartablabel(c.summary), c.label);
        EXPECT_EQ(cellartooltip(c.summary), c.tooltip);
    }

    RecordList list;
    createnewrec(list, bottledbrew(1, 100, -80, 2));
    createnewrec(list, bottledbrew(2, 400, -380, -10));
    createnewrec(list, bottledbrew(3, 20, 5, 380));
    // Brew 3 is conditioning, so it counts only towards the total.
    const CellarSummary summary = cellarsummary(cellarentries(list, today));
    EXPECT_EQ(summary.ready, 1);
    EXPECT_EQ(summary.pastbest, 1);
    EXPECT_EQ(summary.total, 3);
}
