// Merging two versions of one brew log. Brews are matched by batch number;
// two versions of a brew are the same when their stored bytes are.
//
// Three-way (the file changed on disk while this window changed it too):
// against what this window loaded, a brew added, changed or deleted on one
// side only is taken from that side; the same change on both sides is one
// change; a brew changed differently on the two sides, or changed on one and
// deleted on the other, is a conflict that the user settles. Two different
// brews added under the same number are both kept: the one added here moves to
// the next free number. The shopping list merges line by line.
//
// Two-way (a sync tool's conflict copy, with nothing to compare against):
// identical brews are one, brews of one side only are kept, and brews under
// the same number that differ are conflicts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "records/recordlist.h"

// Brews owned one by one while a merge is put together.
using OwnedBrews = std::vector<std::unique_ptr<tbaccrec>>;

// One version of a brew log.
struct BrewSide {
    const RecordList& records;
    std::string_view shoppinglist;
};

// What the other side brought in, for the status bar.
struct MergeCounts {
    int added = 0;
    int changed = 0;
    int deleted = 0;
    bool shoppinglist = false;
};

// A brew that both sides changed differently. One of the two may be missing:
// that side deleted the brew.
struct BrewConflict {
    std::unique_ptr<tbaccrec> ours;
    std::unique_ptr<tbaccrec> theirs;
    // Where the kept version goes: before the brew at this index of the
    // merged list (its end when it is the list's size).
    std::size_t at = 0;
};

// A brew that was given another batch number so that two brews do not share one.
struct Renumbering {
    std::int32_t from = 0;
    std::int32_t to = 0;
    bool ours = true; // the brew added here, else the other computer's
};

struct MergeResult {
    OwnedBrews merged; // every brew that needed no decision, in this window's order
    std::vector<BrewConflict> conflicts;
    std::vector<Renumbering> renumbered;
    std::string shoppinglist;
    // The merged text is longer than the data file holds: the end would be cut.
    bool shoppingtoolong = false;
    MergeCounts incoming;
};

// The three-way merge of this window's brews (`ours`) and the file on disk
// (`theirs`) against what this window loaded (`base`). The lists are copied;
// none of them changes.
MergeResult mergebrews(const BrewSide& base, const BrewSide& ours, const BrewSide& theirs);

// The two-way merge of this window's brews and a sync tool's conflict copy.
MergeResult mergecopy(const BrewSide& ours, const BrewSide& copy);

// How the user settles one conflict.
enum class Keep { ours, theirs, both };

// The merged list with each conflict settled by the choice at its index
// (missing choices keep this window's version). Keeping both keeps this
// window's version under its number and gives the other one the next free
// number, which is added to `result.renumbered`. Moves the records out of
// `result`.
RecordList settle(MergeResult& result, const std::vector<Keep>& choices);

// The highest batch number of the lists, 0 when none is above 0.
std::int32_t highestnumber(const RecordList& records);

// A record holding the same bytes.
std::unique_ptr<tbaccrec> copyrecord(const tbaccrec& rec);

// True when the two records hold the same bytes.
bool samebrew(const tbaccrec& a, const tbaccrec& b);
