/*
 * Combines a merge result and the user's choices into one record list. Merged records keep their
 * order, and each conflict is placed before the merged record at its position `at`. When both
 * sides are kept, the other side's record gets a fresh number above every number in use, and the
 * change is logged in result.renumbered. Records are moved out, and merged is left empty.
 */
#include <algorithm>

#include "sync/brewmerge.h"

namespace {

std::int32_t highestofall(const MergeResult& result)
{
    std::int32_t out = 0;
    for (const auto& rec : result.merged)
        out = std::max(out, rec->num);
    for (const BrewConflict& c : result.conflicts) {
        if (c.ours)
            out = std::max(out, c.ours->num);
        if (c.theirs)
            out = std::max(out, c.theirs->num);
    }
    return out;
}

} // namespace

RecordList settle(MergeResult& result, const std::vector<Keep>& choices)
{
    // For example, if the highest number is 15, the first renumbered brew becomes 16, the next 17.
    std::int32_t next = highestofall(result) + 1;
    RecordList out;
    out.reserve(result.merged.size() + 2 * result.conflicts.size());
    auto settleone = [&](std::size_t k) {
        BrewConflict& c = result.conflicts[k];
        // A conflict with no choice given keeps our side.
        const Keep choice = k < choices.size() ? choices[k] : Keep::ours;
        const bool both = choice == Keep::both && c.ours && c.theirs;
        if (choice != Keep::theirs && c.ours)
            out.push_back(std::move(c.ours));
        if (choice != Keep::ours && c.theirs) {
            if (both) {
                result.renumbered.push_back({ c.theirs->num, next, false });
                c.theirs->num = next++;
            }
            out.push_back(std::move(c.theirs));
        }
    };
    std::size_t k = 0;
    for (std::size_t i = 0; i < result.merged.size(); ++i) {
        // Conflicts must be sorted by `at`. A conflict at 2 goes in before merged[2]; any conflict
        // past the end goes in after the last record.
        for (; k < result.conflicts.size() && result.conflicts[k].at <= i; ++k)
            settleone(k);
        out.push_back(std::move(result.merged[i]));
    }
    for (; k < result.conflicts.size(); ++k)
        settleone(k);
    result.merged.clear();
    return out;
}
