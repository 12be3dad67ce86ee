/*
 * Merges lists of brews three ways: the base list as last loaded, ours in this window and theirs
 * on disk, with a two-way form for merging a copy. Brews are paired by pairbrews and compared byte
 * for byte by samebrew; each pair is then either kept in `merged` or reported as a conflict
 * holding copies of both sides. Additions on both sides are matched so that one brew added on both
 * comes out once, and an addition of ours whose number clashes with one of theirs takes a fresh
 * number above every list's highest. Shopping lists are merged on their own and flagged when too
 * long.
 */
#include "sync/brewmerge.h"

#include <algorithm>
#include <cstring>
#include <unordered_set>

#include "records/datafile.h"
#include "sync/brewpairing.h"
#include "sync/shoppingmerge.h"

namespace {

// Null stays null, so a side that has no brew is recorded as null in a conflict.
std::unique_ptr<tbaccrec> copyof(const tbaccrec* rec)
{
    return rec ? copyrecord(*rec) : nullptr;
}

void keep(MergeResult& out, const tbaccrec& rec)
{
    out.merged.push_back(copyof(&rec));
}

// Records merged.size() at this moment, the place in `merged` where the brew chosen for the
// conflict belongs; nothing is added to `merged` here.
void conflict(MergeResult& out, const tbaccrec* ours, const tbaccrec* theirs)
{
    out.conflicts.push_back({ copyof(ours), copyof(theirs), out.merged.size() });
}

// For each brew of `of`, the index of the brew of `base` it pairs with.
std::vector<std::size_t> inverse(const Pairing& pairing, std::size_t count)
{
    // Every entry starts as nopartner; partner {2, nopartner} with count 3 gives {nopartner,
    // nopartner, 0}.
    std::vector<std::size_t> out(count, nopartner);
    for (std::size_t b = 0; b < pairing.partner.size(); ++b)
        if (pairing.partner[b] != nopartner)
            out[pairing.partner[b]] = b;
    return out;
}

// The indexes whose flag is false, in increasing order.
std::vector<std::size_t> unpaired(const std::vector<bool>& taken)
{
    std::vector<std::size_t> out;
    for (std::size_t i = 0; i < taken.size(); ++i)
        if (!taken[i])
            out.push_back(i);
    return out;
}

// The brews added on both sides: the same brew added on both is one; a
// different brew added here under a number the other side added too moves on.
struct Additions {
    std::vector<std::size_t> ours; // indexes into ours
    // oursrenumber[k] tells whether ours[add.ours[k]] must take a new number.
    std::vector<bool> oursrenumber; // follows `ours`
    std::vector<std::size_t> theirs; // indexes into theirs, not added here already
};

Additions matchadditions(const RecordList& ours, const std::vector<std::size_t>& baseofours,
    const RecordList& theirs, const std::vector<bool>& theirsbased)
{
    Additions add;
    for (std::size_t i = 0; i < ours.size(); ++i)
        if (baseofours[i] == nopartner)
            add.ours.push_back(i);
    const std::vector<std::size_t> theirsadded = unpaired(theirsbased);
    const Pairing same = pairbrews(ours, add.ours, theirs, theirsadded, true);
    std::unordered_set<std::int32_t> theirsnumbers;
    // Only their additions left unpaired with ours count, and numbers of 0 or below are left out
    // of the clash check.
    for (std::size_t t : theirsadded)
        if (!same.taken[t]) {
            add.theirs.push_back(t);
            if (theirs[t]->num > 0)
                theirsnumbers.insert(theirs[t]->num);
        }
    // An addition of ours moves only when it is unmatched and its number is one of theirs: if both
    // sides added a different brew 12, ours is renumbered.
    for (std::size_t k = 0; k < add.ours.size(); ++k)
        add.oursrenumber.push_back(
            same.partner[k] == nopartner && theirsnumbers.contains(ours[add.ours[k]]->num));
    return add;
}

// A brew this window still has that was in the loaded list.
void mergekept(MergeResult& out, const tbaccrec& base, const tbaccrec& ours, const tbaccrec* theirs)
{
    const bool changedhere = !samebrew(ours, base);
    // Deleted there: a brew changed here becomes a conflict with no theirs, and an unchanged one
    // is dropped and counted as deleted.
    if (!theirs) {
        if (changedhere)
            conflict(out, &ours, nullptr);
        else
            ++out.incoming.deleted;
        return;
    }
    const bool changedthere = !samebrew(*theirs, base);
    // Unchanged there, or changed on both sides to identical bytes: ours is kept.
    if (!changedthere || samebrew(ours, *theirs)) {
        keep(out, ours);
    } else if (!changedhere) {
        keep(out, *theirs);
        ++out.incoming.changed;
    } else {
        conflict(out, &ours, theirs);
    }
}

void setshopping(MergeResult& out, std::string text)
{
    out.shoppingtoolong = text.size() > shoppingtextmax;
    out.shoppinglist = std::move(text);
}

} // namespace

std::unique_ptr<tbaccrec> copyrecord(const tbaccrec& rec)
{
    auto out = std::make_unique<tbaccrec>();
    std::memcpy(out.get(), &rec, sizeof rec);
    return out;
}

bool samebrew(const tbaccrec& a, const tbaccrec& b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

std::int32_t highestnumber(const RecordList& records)
{
    std::int32_t out = 0;
    for (const auto& rec : records)
        out = std::max(out, rec->num);
    return out;
}

MergeResult mergebrews(const BrewSide& base, const BrewSide& ours, const BrewSide& theirs)
{
    const RecordList& b = base.records;
    const RecordList& o = ours.records;
    const RecordList& t = theirs.records;
    const Pairing baseours = pairbrews(b, o);
    const Pairing basetheirs = pairbrews(b, t);
    const std::vector<std::size_t> baseofours = inverse(baseours, o.size());
    const Additions add = matchadditions(o, baseofours, t, basetheirs.taken);

    MergeResult out;
    // Starts above the highest number in all three lists (highests of 10, 12 and 11 give 13) and
    // rises by one for each brew renumbered.
    std::int32_t next = std::max({ highestnumber(b), highestnumber(o), highestnumber(t) }) + 1;
    std::size_t added = 0;
    for (std::size_t i = 0; i < o.size(); ++i) {
        const std::size_t from = baseofours[i];
        if (from != nopartner) {
            const std::size_t other = basetheirs.partner[from];
            mergekept(out, *b[from], *o[i], other == nopartner ? nullptr : t[other].get());
            continue;
        }
        keep(out, *o[i]);
        // `added` walks add.ours in step, since both visit our unpaired brews in index order.
        if (add.oursrenumber[added++]) {
            out.renumbered.push_back({ o[i]->num, next, true });
            out.merged.back()->num = next++;
        }
    }
    // A brew deleted here but changed there becomes a conflict with no ours; if it is unchanged
    // there, the deletion stands.
    for (std::size_t from = 0; from < b.size(); ++from) {
        const std::size_t other = basetheirs.partner[from];
        if (baseours.partner[from] == nopartner && other != nopartner && !samebrew(*t[other], *b[from]))
            conflict(out, nullptr, t[other].get());
    }
    // Their additions come after all of ours, in index order.
    for (std::size_t j : add.theirs) {
        keep(out, *t[j]);
        ++out.incoming.added;
    }
    out.incoming.shoppinglist = theirs.shoppinglist != base.shoppinglist;
    setshopping(out, mergeshopping(base.shoppinglist, ours.shoppinglist, theirs.shoppinglist));
    return out;
}

MergeResult mergecopy(const BrewSide& ours, const BrewSide& copy)
{
    const RecordList& o = ours.records;
    const RecordList& c = copy.records;
    const Pairing pairing = pairbrews(o, c);
    MergeResult out;
    // With no base, a brew present in both lists is kept when identical and is a conflict
    // otherwise; a brew found only in ours is kept.
    for (std::size_t i = 0; i < o.size(); ++i) {
        const std::size_t j = pairing.partner[i];
        if (j == nopartner || samebrew(*o[i], *c[j]))
            keep(out, *o[i]);
        else
            conflict(out, o[i].get(), c[j].get());
    }
    // Brews found only in the copy are appended and counted as added.
    for (std::size_t j : unpaired(pairing.taken)) {
        keep(out, *c[j]);
        ++out.incoming.added;
    }
    out.incoming.shoppinglist = copy.shoppinglist != ours.shoppinglist;
    setshopping(out, mergeshoppingcopy(ours.shoppinglist, copy.shoppinglist));
    return out;
}
