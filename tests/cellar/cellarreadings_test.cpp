// The Cellar's fermenting brews with their readings: the order (stable brews
// first) and the texts of the gravity and days columns.
#include <gtest/gtest.h>

#include <cmath>

#include "base/calendar.h"
#include "cellar/cellarreadings.h"

namespace {

const TDateTime today = encodedate(2025, 7, 10) + 0.75;
constexpr UtcSeconds hour = 3600;
constexpr UtcSeconds day = 86400;

BrewFields fermenting(int num, int downago)
{
    BrewFields f;
    f.num = num;
    f.kit = "Kit " + std::to_string(num);
    f.down = std::floor(today) - downago;
    return f;
}

// Level at 1.010 for three days: stable over three days.
const std::vector<GravityPoint> level { { 0, 1.0102 }, { day, 1.0101 }, { 2 * day, 1.0100 } };
// Down by 0.004 in the last day.
const std::vector<GravityPoint> falling { { 0, 1.030 }, { day, 1.026 } };
const std::vector<GravityPoint> single { { 5 * day, 1.040 } };

std::vector<int> numbers(const std::vector<CellarEntry>& entries)
{
    std::vector<int> order;
    for (const CellarEntry& entry : entries)
        order.push_back(entry.rec->num);
    return order;
}

} // namespace

TEST(CellarReadings, StableBrewsComeFirstAmongTheFermentingOnes)
{
    RecordList list;
    createnewrec(list, fermenting(1, 20)); // longest in the fermenter
    createnewrec(list, fermenting(2, 15));
    createnewrec(list, fermenting(3, 9));
    createnewrec(list, fermenting(4, 9)); // ties with 3 on the date down
    createnewrec(list, fermenting(5, 3));
    BrewFields bottled = fermenting(6, 40);
    bottled.bottled = std::floor(today) - 10;
    createnewrec(list, bottled);

    std::vector<CellarEntry> entries = cellarentries(list, today);
    ASSERT_EQ(numbers(entries), (std::vector<int> { 6, 1, 2, 3, 4, 5 }));
    const std::vector<BrewKey> keys = fermentingkeys(entries);
    ASSERT_EQ(keys.size(), 5u);
    EXPECT_EQ(keys[0], (BrewKey { 1, "2025-06-20" }));

    // Brew 1 has no readings, 2 is still fermenting, 3, 4 and 5 are stable.
    setcellarreadings(entries, keys, { {}, falling, level, level, level }, 3);
    EXPECT_EQ(numbers(entries), (std::vector<int> { 6, 3, 4, 5, 1, 2 }));
    EXPECT_FALSE(entries[4].readings);
    EXPECT_EQ(entries[5].readings->verdict.kind, Verdict::fermenting);
    EXPECT_FALSE(entries[0].readings) << "a bottled brew takes no readings";

    // A reading moves brew 4 out of its rest; the others keep theirs, and
    // 3 and 4 are back in the order of their dates down and the list.
    std::vector<GravityPoint> moved = level;
    moved.push_back({ 2 * day + hour, 1.005 });
    setcellarreadings(entries, { keys[3] }, { moved }, 3);
    EXPECT_EQ(numbers(entries), (std::vector<int> { 6, 3, 5, 1, 2, 4 }));
    EXPECT_EQ(entries[4].readings->verdict.kind, Verdict::fermenting);
    EXPECT_DOUBLE_EQ(entries[5].readings->latest.gravity, 1.005);

    // Its readings deleted, a stable brew shows none and goes back to its
    // place by its date down.
    setcellarreadings(entries, { keys[4] }, { {} }, 3);
    EXPECT_EQ(numbers(entries), (std::vector<int> { 6, 3, 1, 2, 4, 5 }));
    EXPECT_FALSE(entries[5].readings);
}

TEST(CellarReadings, GravityColumnSaysTheLatestAndItsAge)
{
    const UtcSeconds taken = 1750000000;
    const CellarReadings latest { { taken, 1.0123 }, {} };
    struct {
        UtcSeconds after;
        bool plato;
        const char* text;
    } const cases[] = {
        { 0, false, "1.012, just now" }, { 59, false, "1.012, just now" }, { 60, false, "1.012, 1 min ago" },
        { hour - 1, false, "1.012, 59 min ago" }, { hour, false, "1.012, 1 h ago" },
        { 2 * day - 1, false, "1.012, 47 h ago" }, { 3 * day, false, "1.012, 3 days ago" },
        { 2 * hour, true, "3.1 \u00b0P, 2 h ago" },
        { -hour, false, "1.012, just now" }, // taken after the clock's now
    };
    for (const auto& c : cases)
        EXPECT_EQ(cellargravitytext(latest, taken + c.after, c.plato), c.text) << c.after;
}

TEST(CellarReadings, DaysColumnPutsTheVerdictFirst)
{
    BrewFields f = fermenting(1, 9);
    f.days1 = 7;
    const auto rec = makerecord(f);
    CellarEntry entry {};
    ASSERT_TRUE(cellarstatus(*rec, today, entry));
    const std::string days = "In the fermenter, day 9 (planned: primary 7 days)";
    EXPECT_EQ(cellardaystext(entry, 3, false), days) << "without readings, as before";

    const struct {
        std::vector<GravityPoint> points;
        bool plato;
        std::string text;
    } cases[] = {
        { level, false, "Stable at 1.010 for 3 days: ready to bottle \u00b7 " + days },
        { level, true, "Stable at 2.6 \u00b0P for 3 days: ready to bottle \u00b7 " + days },
        { falling, false, "Still fermenting: \u22120.004 in the last 24 hours \u00b7 " + days },
        { single, false, "Not enough readings \u00b7 " + days },
    };
    for (const auto& c : cases) {
        std::vector<CellarEntry> entries { entry };
        setcellarreadings(entries, { brewkeyof(*rec) }, { c.points }, 3);
        EXPECT_EQ(cellardaystext(entries[0], 3, c.plato), c.text);
    }
}
