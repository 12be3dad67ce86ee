/*
 * Tests the brew merge. mergebrews takes base, our and their record lists, each with a shopping
 * list, and returns the merged list, the conflicts, counts of incoming changes and any renumbered
 * brews; mergecopy does the same from two sides without a base. Small brews are built from a
 * number and notes and compared as "number:notes" strings. Later tests settle conflicts with one
 * Keep choice per conflict and check where the kept versions land and how renumberings are worded.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sync/brewmerge.h"
#include "sync/mergesummary.h"

namespace {

// A brew written as "3:c": batch number 3 whose notes read "c". "-1:c" has
// no number.
struct Brew {
    int num;
    std::string notes;
};

// Each brew goes through createnewrec, so every other field gets the values it fills in, and only
// number and notes tell brews apart.
RecordList brews(const std::vector<Brew>& list)
{
    RecordList out;
    for (const Brew& b : list) {
        BrewFields f;
        f.num = b.num;
        f.notes = b.notes;
        createnewrec(out, f);
    }
    return out;
}

// A null record, as on the deleting side of a conflict, prints as "-".
std::string describe(const tbaccrec* rec)
{
    return rec ? std::to_string(rec->num) + ":" + getnotesstring(*rec) : "-";
}

// Works on any list of smart pointers that have get(), such as RecordList or a merged result.
template <typename List> std::vector<std::string> describelist(const List& list)
{
    std::vector<std::string> out;
    for (const auto& rec : list)
        out.push_back(describe(rec.get()));
    return out;
}

// Each conflict prints as "ours | theirs", e.g. "2:x | -" when the other side deleted brew 2.
std::vector<std::string> describe(const std::vector<BrewConflict>& conflicts)
{
    std::vector<std::string> out;
    for (const BrewConflict& c : conflicts)
        out.push_back(describe(c.ours.get()) + " | " + describe(c.theirs.get()));
    return out;
}

// Every shopping list is empty, so only the brews shape the result.
MergeResult merge3(
    const std::vector<Brew>& base, const std::vector<Brew>& ours, const std::vector<Brew>& theirs)
{
    const RecordList b = brews(base), o = brews(ours), t = brews(theirs);
    return mergebrews({ b, "" }, { o, "" }, { t, "" });
}

// rule names the case in a failure trace; summary is what incomingsummary gives for the incoming
// changes, empty when nothing came from the other side.
struct ThreeWayCase {
    const char* rule;
    std::vector<Brew> base, ours, theirs;
    std::vector<std::string> merged;
    std::vector<std::string> conflicts;
    std::string summary;
};

// Summaries count only what the other side did. In "ours moves on" both sides added a brew 2:
// theirs keeps 2 and ours becomes 4, one past their highest number 3, staying in our position. In
// "pairs identical brews first" the base holds 5:a and 5:b; our 5:b pairs with base 5:b, their 5:a
// with base 5:a, leaving their 5:y as a change of 5:b. So 5:a is deleted here only and 5:b changed
// there only, giving "5:y" and one change.
const ThreeWayCase threewaycases[] = {
    { "nothing changed", { { 1, "a" }, { 2, "b" } }, { { 1, "a" }, { 2, "b" } }, { { 1, "a" }, { 2, "b" } },
        { "1:a", "2:b" }, {}, "" },
    { "added here", { { 1, "a" } }, { { 1, "a" }, { 2, "b" } }, { { 1, "a" } }, { "1:a", "2:b" }, {}, "" },
    { "added there", { { 1, "a" } }, { { 1, "a" } }, { { 1, "a" }, { 2, "b" } }, { "1:a", "2:b" }, {},
        "Changed on another computer: 1 brew added" },
    { "changed here", { { 1, "a" }, { 2, "b" } }, { { 1, "a" }, { 2, "x" } }, { { 1, "a" }, { 2, "b" } },
        { "1:a", "2:x" }, {}, "" },
    { "changed there", { { 1, "a" }, { 2, "b" } }, { { 1, "a" }, { 2, "b" } }, { { 1, "a" }, { 2, "y" } },
        { "1:a", "2:y" }, {}, "Changed on another computer: 1 brew changed" },
    { "deleted here", { { 1, "a" }, { 2, "b" } }, { { 1, "a" } }, { { 1, "a" }, { 2, "b" } }, { "1:a" }, {},
        "" },
    { "deleted there", { { 1, "a" }, { 2, "b" } }, { { 1, "a" }, { 2, "b" } }, { { 1, "a" } }, { "1:a" }, {},
        "Changed on another computer: 1 brew deleted" },
    { "the same change on both sides is one", { { 1, "a" }, { 2, "b" } }, { { 1, "a" }, { 2, "x" } },
        { { 1, "a" }, { 2, "x" } }, { "1:a", "2:x" }, {}, "" },
    { "deleted on both sides", { { 1, "a" }, { 2, "b" } }, { { 1, "a" } }, { { 1, "a" } }, { "1:a" }, {},
        "" },
    { "the same brew added on both sides is one", { { 1, "a" } }, { { 1, "a" }, { 2, "b" } },
        { { 1, "a" }, { 2, "b" } }, { "1:a", "2:b" }, {}, "" },
    { "changed differently", { { 1, "a" }, { 2, "b" } }, { { 1, "a" }, { 2, "x" } },
        { { 1, "a" }, { 2, "y" } }, { "1:a" }, { "2:x | 2:y" }, "" },
    { "changed here, deleted there", { { 1, "a" }, { 2, "b" } }, { { 1, "a" }, { 2, "x" } }, { { 1, "a" } },
        { "1:a" }, { "2:x | -" }, "" },
    { "deleted here, changed there", { { 1, "a" }, { 2, "b" } }, { { 1, "a" } }, { { 1, "a" }, { 2, "y" } },
        { "1:a" }, { "- | 2:y" }, "" },
    { "two brews added under one number: ours moves on", { { 1, "a" } }, { { 1, "a" }, { 2, "mine" } },
        { { 1, "a" }, { 2, "theirs" }, { 3, "more" } }, { "1:a", "4:mine", "2:theirs", "3:more" }, {},
        "Changed on another computer: 2 brews added" },
    { "brews without a number added on both sides are both kept", { { 1, "a" } },
        { { 1, "a" }, { -1, "mine" } }, { { 1, "a" }, { -1, "theirs" } }, { "1:a", "-1:mine", "-1:theirs" },
        {}, "Changed on another computer: 1 brew added" },
    { "a shared number pairs identical brews first", { { 5, "a" }, { 5, "b" } }, { { 5, "b" } },
        { { 5, "a" }, { 5, "y" } }, { "5:y" }, {}, "Changed on another computer: 1 brew changed" },
    { "this window's order is kept, changes in place", { { 1, "a" }, { 2, "b" }, { 3, "c" } },
        { { 3, "c" }, { 1, "a" }, { 2, "b" } }, { { 1, "a" }, { 2, "y" }, { 3, "c" } },
        { "3:c", "1:a", "2:y" }, {}, "Changed on another computer: 1 brew changed" },
    { "several changes counted", { { 1, "a" }, { 2, "b" }, { 3, "c" } },
        { { 1, "a" }, { 2, "b" }, { 3, "c" } }, { { 1, "x" }, { 3, "c" }, { 4, "d" }, { 5, "e" } },
        { "1:x", "3:c", "4:d", "5:e" }, {},
        "Changed on another computer: 2 brews added, 1 changed, 1 deleted" },
};

} // namespace

// SCOPED_TRACE puts the rule's name on any failure inside the loop.
TEST(BrewMerge, ThreeWayRules)
{
    for (const ThreeWayCase& c : threewaycases) {
        SCOPED_TRACE(c.rule);
        MergeResult r = merge3(c.base, c.ours, c.theirs);
        EXPECT_EQ(describelist(r.merged), c.merged);
        EXPECT_EQ(describe(r.conflicts), c.conflicts);
        EXPECT_EQ(incomingsummary(r.incoming), c.summary);
    }
}

// Both sides added a different brew 8; ours takes 9, one past the highest number in use, and the
// move is recorded from 8 to 9.
TEST(BrewMerge, RenumberedAdditionIsReported)
{
    MergeResult r = merge3({ { 7, "a" } }, { { 7, "a" }, { 8, "mine" } }, { { 7, "a" }, { 8, "theirs" } });
    ASSERT_EQ(r.renumbered.size(), 1u);
    EXPECT_EQ(r.renumbered[0].from, 8);
    EXPECT_EQ(r.renumbered[0].to, 9);
    EXPECT_EQ(renumberingnotes(r.renumbered),
        std::vector<std::string> {
            "Brew 8 added here is now number 9: the other computer added a different brew 8." });
}

// Each side changes only bytes no field shows, yet this is a conflict and the brew leaves the
// merged list, so the merge compares whole records, unlike differingfields.
TEST(BrewMerge, ComparesEveryStoredByte)
{
    RecordList base = brews({ { 1, "a" } });
    RecordList ours = brews({ { 1, "a" } });
    RecordList theirs = brews({ { 1, "a" } });
    ours[0]->dummy[10] = 1; // a spare byte no field shows
    theirs[0]->b13 = 2;
    MergeResult r = mergebrews({ base, "" }, { ours, "" }, { theirs, "" });
    EXPECT_TRUE(r.merged.empty());
    ASSERT_EQ(r.conflicts.size(), 1u);
}

// Shopping lists merge line by line on "\r\n": their new first line and our new last line are both
// kept.
TEST(BrewMerge, ShoppingListMergesWithTheBrews)
{
    const RecordList none;
    MergeResult r = mergebrews({ none, "milk\r\nhops\r\n" }, { none, "milk\r\nhops\r\nmalt\r\n" },
        { none, "yeast\r\nmilk\r\nhops\r\n" });
    EXPECT_EQ(r.shoppinglist, "yeast\r\nmilk\r\nhops\r\nmalt\r\n");
    EXPECT_FALSE(r.shoppingtoolong);
    EXPECT_EQ(incomingsummary(r.incoming), "Changed on another computer: the shopping list");

    // The flag is set, but the list keeps all of both texts joined by a line break: 5000 + 2 +
    // 2000 = 7002.
    const std::string longer(5000, 'a');
    r = mergebrews({ none, "" }, { none, longer }, { none, std::string(2000, 'b') });
    EXPECT_TRUE(r.shoppingtoolong);
    EXPECT_EQ(r.shoppinglist.size(), 7002u);
}

// Without a base, identical brews are kept and a brew found only in the copy (4:d) counts as
// added. The same number with other content conflicts (3:c | 3:z), and differing shopping lists
// are joined.
TEST(BrewMerge, TwoWayRules)
{
    const RecordList ours = brews({ { 1, "a" }, { 2, "b" }, { 3, "c" } });
    const RecordList copy = brews({ { 2, "b" }, { 1, "a" }, { 3, "z" }, { 4, "d" } });
    MergeResult r = mergecopy({ ours, "milk" }, { copy, "hops" });
    EXPECT_EQ(describelist(r.merged), (std::vector<std::string> { "1:a", "2:b", "4:d" }));
    EXPECT_EQ(describe(r.conflicts), std::vector<std::string> { "3:c | 3:z" });
    EXPECT_EQ(r.shoppinglist, "milk\r\nhops");
    EXPECT_EQ(r.incoming.added, 1);
}

// Brews 2, 3 and 4 each changed differently on both sides, giving three conflicts. Keeping both of
// brew 4 puts their 4:y right after ours as 10, one past the highest number 9. With no choices
// given, every conflict keeps our version.
TEST(BrewMerge, SettlingKeepsTheChosenVersionInPlace)
{
    const std::vector<Brew> base = { { 1, "a" }, { 2, "b" }, { 3, "c" }, { 4, "d" } };
    const std::vector<Brew> ours = { { 1, "a" }, { 2, "x" }, { 3, "x" }, { 4, "x" } };
    const std::vector<Brew> theirs = { { 1, "a" }, { 2, "y" }, { 3, "y" }, { 4, "y" }, { 9, "new" } };
    struct Case {
        std::vector<Keep> choices;
        std::vector<std::string> list;
    } cases[] = {
        { { Keep::ours, Keep::theirs, Keep::both }, { "1:a", "2:x", "3:y", "4:x", "10:y", "9:new" } },
        { {}, { "1:a", "2:x", "3:x", "4:x", "9:new" } },
    };
    for (const Case& c : cases) {
        MergeResult r = merge3(base, ours, theirs);
        ASSERT_EQ(r.conflicts.size(), 3u);
        EXPECT_EQ(describelist(settle(r, c.choices)), c.list);
    }
    // Keeping both for all three renumbers their brews 2, 3 and 4 to 10, 11 and 12.
    MergeResult r = merge3(base, ours, theirs);
    settle(r, { Keep::both, Keep::both, Keep::both });
    EXPECT_EQ(renumberingnotes(r.renumbered).front(), "The other computer's brew 2 is kept as number 10.");
    EXPECT_EQ(r.renumbered.back().to, 12);
}

// Ours is the deleting side here, so keeping ours drops the brew, while theirs or both keep the
// one version there is, with nothing renumbered.
TEST(BrewMerge, KeepingBothOfABrewDeletedOnOneSideKeepsTheOneThereIs)
{
    for (Keep choice : { Keep::ours, Keep::theirs, Keep::both }) {
        MergeResult r = merge3({ { 1, "a" } }, {}, { { 1, "y" } });
        const std::vector<std::string> list = describelist(settle(r, { choice }));
        EXPECT_EQ(
            list, choice == Keep::ours ? std::vector<std::string> {} : std::vector<std::string> { "1:y" });
        EXPECT_TRUE(r.renumbered.empty());
    }
}
