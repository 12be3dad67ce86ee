/*
 * Turns merge counts and renumberings into sentences for the user. changesbetween() reuses the
 * merge by passing `before` as both the base and our side, so every difference counts as incoming.
 */
#include "sync/mergesummary.h"

std::string incomingsummary(const MergeCounts& counts)
{
    std::vector<std::string> parts;
    // For example, counts of 2 added, 1 changed and 0 deleted give "2 brews added" and "1
    // changed", joined by a comma after the prefix.
    for (const auto& [count, what] : { std::pair { counts.added, "added" },
             std::pair { counts.changed, "changed" }, std::pair { counts.deleted, "deleted" } }) {
        if (count == 0)
            continue;
        std::string part = std::to_string(count);
        // The first part names what is counted; the others share it.
        if (parts.empty())
            part += count == 1 ? " brew" : " brews";
        parts.push_back(part + ' ' + what);
    }
    // The shopping list is reported as changed without a count.
    if (counts.shoppinglist)
        parts.push_back("the shopping list");
    if (parts.empty())
        return {};
    std::string out = "Changed on another computer: ";
    for (std::size_t i = 0; i < parts.size(); ++i)
        out += (i ? ", " : "") + parts[i];
    return out;
}

MergeCounts changesbetween(const BrewSide& before, const BrewSide& after)
{
    return mergebrews(before, before, after).incoming;
}

std::vector<std::string> renumberingnotes(const std::vector<Renumbering>& renumbered)
{
    std::vector<std::string> out;
    for (const Renumbering& r : renumbered) {
        const std::string from = std::to_string(r.from);
        const std::string to = std::to_string(r.to);
        // `ours` marks a brew added on this computer that had to move. Otherwise the other
        // computer's brew moved, as settle() records it.
        if (r.ours)
            out.push_back("Brew " + from + " added here is now number " + to
                + ": the other computer added a different brew " + from + ".");
        else
            out.push_back("The other computer's brew " + from + " is kept as number " + to + ".");
    }
    return out;
}
