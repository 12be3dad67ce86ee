// Random edits on both sides of a random brew log, merged: no brew of either
// side is lost, none appears twice, and exactly the brews both sides changed
// differently come back as conflicts.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <random>
#include <set>
#include <string>

#include "sync/brewmerge.h"

namespace {

// Each brew carries who it is in its batch name and its version in its notes.
std::string identity(const tbaccrec& rec)
{
    // Every scripted brew has a batch name of its own, so the batch name identifies a brew across
    // both sides even where the merge renumbers it.
    return getshortstring(rec.batchname);
}
std::string version(const tbaccrec& rec)
{
    return getnotesstring(rec);
}

// A template, so it fills both the shared RecordList and the OwnedBrews a side builds before
// moving them over.
template <typename List> void addbrew(List& list, int num, const std::string& id, const std::string& notes)
{
    BrewFields f;
    f.num = num;
    f.batchname = id;
    f.notes = notes;
    list.push_back(makerecord(f));
}

// keep leaves a brew as loaded, edit appends a suffix naming the side, common appends the same
// suffix on both sides, and remove drops the brew.
enum class Act { keep, edit, common, remove };

struct Side {
    RecordList list;
    std::map<std::string, Act> acts; // by base identity
    std::map<std::string, std::string> added; // identity -> version
};

// One side's script: every base brew kept, edited, edited as the other side
// does, or deleted; then a few brews added above the base's numbers, some of
// them the same brew on both sides; then perhaps sorted differently.
Side play(const RecordList& base, std::mt19937& rng, const std::string& who, int common)
{
    Side side;
    OwnedBrews list;
    // Each base brew's act is drawn evenly from the four acts.
    std::uniform_int_distribution<int> pick(0, 3);
    for (const auto& rec : base) {
        const Act act = static_cast<Act>(pick(rng));
        side.acts[identity(*rec)] = act;
        if (act == Act::remove)
            continue;
        std::string notes = version(*rec);
        if (act == Act::edit)
            notes += " edited by " + who;
        if (act == Act::common)
            notes += " edited alike";
        addbrew(list, rec->num, identity(*rec), notes);
    }
    // Own additions are numbered above the base's highest number and above any on this side's
    // list. The other side may draw the same numbers, which the merge then has to tell apart.
    int next = highestnumber(base) + 1;
    for (const auto& rec : list)
        next = std::max(next, rec->num + 1);
    // Shared additions have the same number from 100, the same identity and the same notes on both
    // sides, so the merge must keep just one copy of each.
    for (int i = 0; i < common; ++i) {
        addbrew(list, 100 + i, "both" + std::to_string(i), "added on both");
        side.added["both" + std::to_string(i)] = "added on both";
    }
    // Zero to three additions of this side's own, named by side and counter, numbered with gaps of
    // one or two.
    for (int i = std::uniform_int_distribution<int>(0, 3)(rng); i > 0; --i) {
        const std::string id = who + std::to_string(i);
        addbrew(list, next, id, "new");
        side.added[id] = "new";
        next += std::uniform_int_distribution<int>(1, 2)(rng);
    }
    // Half the time the side's order is shuffled, so the merge cannot lean on list order.
    if (rng() % 2)
        std::shuffle(list.begin(), list.end(), rng);
    for (auto& rec : list)
        side.list.push_back(std::move(rec));
    return side;
}

RecordList randombase(std::mt19937& rng)
{
    // The base has 0 to 12 distinct numbers drawn from 1 to 30, in random order.
    std::vector<int> nums(30);
    std::iota(nums.begin(), nums.end(), 1);
    std::shuffle(nums.begin(), nums.end(), rng);
    nums.resize(std::uniform_int_distribution<int>(0, 12)(rng));
    RecordList base;
    for (int n : nums)
        addbrew(base, n, "base" + std::to_string(n), "as loaded");
    return base;
}

struct Expected {
    std::map<std::string, std::string> present; // identity -> version
    std::set<std::string> conflicts;
};

// Predicts the merge from the acts alone. For example, ours edit with theirs keep gives the base
// version with " edited by ours". Edit on both sides gives a conflict. Common on both, or remove
// on both, agrees and gives the common version or nothing. Remove against edit is a conflict.
Expected expect(const RecordList& base, const Side& ours, const Side& theirs)
{
    Expected out;
    for (const auto& rec : base) {
        const std::string id = identity(*rec);
        const Act o = ours.acts.at(id);
        const Act t = theirs.acts.at(id);
        const bool bothchanged = o != Act::keep && t != Act::keep;
        const bool alike = o == t && (o == Act::common || o == Act::remove);
        if (bothchanged && !alike) {
            out.conflicts.insert(id);
            continue;
        }
        // A removal against keep drops the brew.
        if (o == Act::remove || t == Act::remove)
            continue;
        // At most one side changed this brew here, so its act and its name give the version.
        const Act done = o != Act::keep ? o : t;
        const std::string who = o != Act::keep ? "ours" : "theirs";
        out.present[id] = version(*rec)
            + (done == Act::edit          ? " edited by " + who
                    : done == Act::common ? " edited alike"
                                          : "");
    }
    // insert keeps an entry already present, and shared additions carry the same version on both
    // sides, so each appears once.
    for (const Side* side : { &ours, &theirs })
        out.present.insert(side->added.begin(), side->added.end());
    return out;
}

template <typename List> std::map<std::string, std::string> brewsbyidentity(const List& list)
{
    std::map<std::string, std::string> out;
    for (const auto& rec : list)
        EXPECT_TRUE(out.emplace(identity(*rec), version(*rec)).second) << identity(*rec) << " appears twice";
    return out;
}

} // namespace

TEST(RandomMerge, NoBrewLostNoneTwiceConflictsExactlyWhereBothChanged)
{
    // 500 fixed seeds make each run repeat exactly while covering many scripts.
    for (unsigned seed = 1; seed <= 500; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 rng(seed);
        const RecordList base = randombase(rng);
        // common is 0 or 1 and both sides get the same value, so the shared additions match.
        const int common = static_cast<int>(rng() % 2);
        const Side ours = play(base, rng, "ours", common);
        const Side theirs = play(base, rng, "theirs", common);
        const Expected expected = expect(base, ours, theirs);

        // Every shopping list is empty, so only brews are compared.
        MergeResult result = mergebrews({ base, "" }, { ours.list, "" }, { theirs.list, "" });
        EXPECT_EQ(brewsbyidentity(result.merged), expected.present);
        std::set<std::string> conflicts;
        for (const BrewConflict& c : result.conflicts) {
            // A conflict may hold just one side, as when that side removed the brew, so its
            // identity comes from whichever side is present.
            const tbaccrec& one = c.ours ? *c.ours : *c.theirs;
            conflicts.insert(identity(one));
            if (c.ours && c.theirs) {
                EXPECT_EQ(identity(*c.ours), identity(*c.theirs));
            }
        }
        EXPECT_EQ(conflicts, expected.conflicts);
        // Equal sizes mean each conflicting brew is reported in one conflict only.
        EXPECT_EQ(conflicts.size(), result.conflicts.size());

        // Settled every which way, each kept version is there once, and
        // keeping both never leaves two brews under one number.
        std::map<std::string, int> wanted;
        for (const auto& [id, v] : expected.present)
            ++wanted[id + "/" + v];
        std::vector<Keep> choices;
        for (const BrewConflict& c : result.conflicts) {
            // Each conflict is settled with one of the three Keep choices at random; any choice
            // but theirs counts our version, and any but ours counts theirs.
            const Keep choice = static_cast<Keep>(rng() % 3);
            choices.push_back(choice);
            if (c.ours && choice != Keep::theirs)
                ++wanted[identity(*c.ours) + "/" + version(*c.ours)];
            if (c.theirs && choice != Keep::ours)
                ++wanted[identity(*c.theirs) + "/" + version(*c.theirs)];
        }
        std::map<std::string, int> got;
        std::set<int> nums;
        for (const auto& rec : settle(result, choices)) {
            ++got[identity(*rec) + "/" + version(*rec)];
            // Keeping both must give one version another number, so no number may appear twice in
            // the settled list.
            EXPECT_TRUE(nums.insert(rec->num).second) << "number " << rec->num << " twice";
        }
        EXPECT_EQ(got, wanted);
    }
}
