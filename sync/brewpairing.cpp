/*
 * Pairs the brews of two lists by batch number in two passes over one Pairing. pairidentical first
 * matches byte-identical records through a hash map of byte views. pairinorder then matches what
 * is left by number, each brew of the first list taking the earliest untaken brew of the second
 * with that number. `partner` is indexed by position in `aindex` while `taken` is indexed by the
 * whole second list, so both passes must run on the Pairing that pairbrews sizes.
 */
#include "sync/brewpairing.h"

#include <deque>
#include <numeric>
#include <string_view>
#include <unordered_map>

namespace {

// The view covers the whole record, padding included, and points into it, so it is valid only
// while the list holding the record lives.
std::string_view bytesof(const tbaccrec& rec)
{
    return { reinterpret_cast<const char*>(&rec), sizeof rec };
}

// The record's bytes begin with its batch number, so equal bytes imply the
// same number: identical brews pair across the whole list at once.
void pairidentical(const RecordList& a, const std::vector<std::size_t>& aindex, const RecordList& b,
    const std::vector<std::size_t>& bindex, Pairing& out)
{
    // Each byte pattern keeps a queue of second-list indexes in bindex order, so duplicate brews
    // pair first with first and second with second.
    std::unordered_map<std::string_view, std::deque<std::size_t>> free;
    for (std::size_t j : bindex)
        free[bytesof(*b[j])].push_back(j);
    for (std::size_t k = 0; k < aindex.size(); ++k) {
        auto it = free.find(bytesof(*a[aindex[k]]));
        if (it == free.end() || it->second.empty())
            continue;
        out.partner[k] = it->second.front();
        out.taken[it->second.front()] = true;
        it->second.pop_front();
    }
}

void pairinorder(const RecordList& a, const std::vector<std::size_t>& aindex, const RecordList& b,
    const std::vector<std::size_t>& bindex, Pairing& out)
{
    struct Group {
        std::vector<std::size_t> members;
        std::size_t next = 0;
    };
    std::unordered_map<std::int32_t, Group> groups;
    // Only brews the identical pass left untaken are grouped, and `next` walks each group so that
    // every member is handed out once.
    for (std::size_t j : bindex)
        if (!out.taken[j])
            groups[b[j]->num].members.push_back(j);
    for (std::size_t k = 0; k < aindex.size(); ++k) {
        // Brews that the identical pass already paired keep their partner.
        if (out.partner[k] != nopartner)
            continue;
        auto it = groups.find(a[aindex[k]]->num);
        if (it == groups.end() || it->second.next == it->second.members.size())
            continue;
        const std::size_t j = it->second.members[it->second.next++];
        out.partner[k] = j;
        out.taken[j] = true;
    }
}

} // namespace

Pairing pairbrews(const RecordList& a, const std::vector<std::size_t>& aindex, const RecordList& b,
    const std::vector<std::size_t>& bindex, bool identicalonly)
{
    Pairing out;
    out.partner.assign(aindex.size(), nopartner);
    out.taken.assign(b.size(), false);
    pairidentical(a, aindex, b, bindex, out);
    if (!identicalonly)
        pairinorder(a, aindex, b, bindex, out);
    return out;
}

Pairing pairbrews(const RecordList& a, const RecordList& b)
{
    return pairbrews(a, allindexes(a.size()), b, allindexes(b.size()), false);
}

std::vector<std::size_t> allindexes(std::size_t count)
{
    std::vector<std::size_t> out(count);
    std::iota(out.begin(), out.end(), std::size_t { 0 });
    return out;
}
