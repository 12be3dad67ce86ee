/*
 * Builds and keeps the brew list: records are owned by `blocks_` (arrays read from a file) or
 * `singles_` (brews added one by one), while `order_` and `removed_` hold only pointers with ids.
 * Moving, removing or putting back a brew therefore shifts pointers and never the record, so a
 * record's address holds for as long as the list exists. Ids come from one process-wide counter,
 * and every lookup scans linearly. The free functions convert between `BrewFields` values and the
 * fixed record layout.
 */
#include "records/recordlist.h"

#include <algorithm>
#include <atomic>
#include <cstring>

BrewId newbrewid()
{
    // Starts at `nobrew` and is pre-incremented, so the first id handed out is 1 and 0 never is.
    static std::atomic<BrewId> last { nobrew };
    return ++last;
}

BrewId RecordList::push_back(std::unique_ptr<tbaccrec> rec)
{
    const BrewId id = newbrewid();
    // The pointer is taken before `rec` is moved, since `rec` is null afterwards; the record
    // itself stays on the heap.
    order_.emplace_back(rec.get(), id);
    singles_.push_back(std::move(rec));
    return id;
}

void RecordList::appendblock(std::unique_ptr<tbaccrec[]> block, std::size_t count)
{
    // An empty block is not kept and is freed when `block` goes out of scope.
    if (count == 0)
        return;
    order_.reserve(order_.size() + count);
    // Ids follow the block's order, so the block's first record gets the lowest id.
    for (std::size_t i = 0; i < count; ++i)
        order_.emplace_back(&block[i], newbrewid());
    blocks_.push_back(std::move(block));
}

std::optional<std::size_t> RecordList::find(BrewId id) const
{
    const auto at
        = std::find_if(order_.begin(), order_.end(), [id](const BrewRef& b) { return b.id() == id; });
    if (at == order_.end())
        return std::nullopt;
    return std::size_t(at - order_.begin());
}

std::optional<std::size_t> RecordList::remove(BrewId id)
{
    const std::optional<std::size_t> at = find(id);
    if (!at)
        return std::nullopt;
    // The reference is kept before the erase, and the record stays owned by `blocks_` or
    // `singles_`, so `record()` and `putback()` can still reach it.
    removed_.push_back(order_[*at]);
    order_.erase(order_.begin() + std::ptrdiff_t(*at));
    return at;
}

bool RecordList::putback(BrewId id, std::size_t position)
{
    const auto at
        = std::find_if(removed_.begin(), removed_.end(), [id](const BrewRef& b) { return b.id() == id; });
    if (at == removed_.end())
        return false;
    // The position is clamped: with 3 brews listed, position 7 inserts at 3, which is the end.
    order_.insert(order_.begin() + std::ptrdiff_t(std::min(position, order_.size())), *at);
    removed_.erase(at);
    return true;
}

tbaccrec* RecordList::record(BrewId id) const
{
    // Listed brews are searched first, then brews that were taken out.
    if (const std::optional<std::size_t> at = find(id))
        return order_[*at].get();
    const auto at
        = std::find_if(removed_.begin(), removed_.end(), [id](const BrewRef& b) { return b.id() == id; });
    return at == removed_.end() ? nullptr : at->get();
}

bool RecordList::reorder(const std::vector<int>& positions)
{
    if (positions.size() != order_.size())
        return false;
    std::vector<bool> seen(order_.size(), false);
    // Every entry is checked before anything moves, so a rejected arrangement leaves the order
    // untouched. With `{1,1,2}` the second 1 finds `seen[0]` already set. The `k < 1` test runs
    // first, so `seen[k - 1]` is never read at -1.
    for (const int k : positions) {
        if (k < 1 || static_cast<std::size_t>(k) > order_.size() || seen[k - 1])
            return false;
        seen[k - 1] = true;
    }
    std::vector<BrewRef> ordered;
    ordered.reserve(order_.capacity());
    // With A, B, C listed, positions `{3,1,2}` give C, A, B.
    for (const int k : positions)
        ordered.push_back(order_[k - 1]);
    order_ = std::move(ordered);
    return true;
}

std::unique_ptr<tbaccrec> makerecord(const BrewFields& f)
{
    auto rec = std::make_unique<tbaccrec>();
    // Zeroing the record first leaves the pad bytes `b1`..`b14`, the `dummy` tail and the unused
    // text bytes at zero.
    std::memset(rec.get(), 0, sizeof(tbaccrec));
    tbaccrec& r = *rec;
    r.num = f.num;
    setshortstring(r.kit, f.kit);
    r.down = f.down;
    r.bottled = f.bottled;
    r.days = f.days;
    r.alc = f.alc;
    r.minub = f.minub;
    r.maxub = f.maxub;
    setshortstring(r.brewsugar, f.brewsugar);
    r.kgused = f.kgused;
    r.water = f.water;
    setshortstring(r.yeast, f.yeast);
    r.origgrav = f.origgrav;
    setshortstring(r.primingsugar, f.primingsugar);
    r.pskgused = f.pskgused;
    r.finalgrav = f.finalgrav;
    r.days1 = f.days1;
    r.days2 = f.days2;
    r.brewtemp = f.brewtemp;
    setshortstring(r.add1, f.add1);
    setshortstring(r.add2, f.add2);
    setshortstring(r.add3, f.add3);
    setshortstring(r.add4, f.add4);
    setshortstring(r.add5, f.add5);
    setshortstring(r.batchname, f.batchname);
    r.appearance = f.appearance;
    r.aroma = f.aroma;
    r.taste = f.taste;
    // Notes and extracts are cut to 1999 and 399 bytes, so `recordfields` can give back shorter
    // text than was stored.
    putintonotes(f.notes, r);
    putintoextracts(f.extracts, r);
    r.recordtype = f.recordtype;
    r.fermkgused = f.fermkgused;
    return rec;
}

tbaccrec& createnewrec(RecordList& list, const BrewFields& fields)
{
    list.push_back(makerecord(fields));
    return *list.back();
}

BrewFields recordfields(const tbaccrec& r)
{
    BrewFields f;
    f.num = r.num;
    f.kit = getshortstring(r.kit);
    f.down = r.down;
    f.bottled = r.bottled;
    f.days = r.days;
    f.alc = r.alc;
    f.minub = r.minub;
    f.maxub = r.maxub;
    f.brewsugar = getshortstring(r.brewsugar);
    f.kgused = r.kgused;
    f.water = r.water;
    f.yeast = getshortstring(r.yeast);
    f.origgrav = r.origgrav;
    f.primingsugar = getshortstring(r.primingsugar);
    f.pskgused = r.pskgused;
    f.finalgrav = r.finalgrav;
    f.days1 = r.days1;
    f.days2 = r.days2;
    f.brewtemp = r.brewtemp;
    f.add1 = getshortstring(r.add1);
    f.add2 = getshortstring(r.add2);
    f.add3 = getshortstring(r.add3);
    f.add4 = getshortstring(r.add4);
    f.add5 = getshortstring(r.add5);
    f.batchname = getshortstring(r.batchname);
    f.appearance = r.appearance;
    f.aroma = r.aroma;
    f.taste = r.taste;
    f.notes = getnotesstring(r);
    f.recordtype = r.recordtype;
    f.extracts = getextractsstring(r);
    f.fermkgused = r.fermkgused;
    return f;
}

BrewFields examplerecord(TDateTime now)
{
    BrewFields f;
    f.num = 1;
    f.kit = "Example brew kit name";
    f.extracts = "Example extract";
    f.notes = "This is an example comment";
    f.batchname = "Example Batch Name";
    f.brewsugar = "Dextrose";
    f.primingsugar = "Sucrose";
    // Fields not set here keep their `BrewFields` defaults: yeast and additions empty, ratings 0.
    f.down = f.bottled = f.minub = f.maxub = now;
    f.days = f.days1 = f.days2 = 0;
    f.alc = 5.0;
    f.kgused = 1.0;
    f.water = 23.0;
    f.origgrav = 1046;
    f.finalgrav = 1006;
    f.pskgused = 0.35;
    f.brewtemp = 21.0;
    f.recordtype = kindKit;
    f.fermkgused = 0.0;
    return f;
}
