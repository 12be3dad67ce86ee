/*
 * Links fermentation readings to cellar entries. fermentingkeys picks the brews to query.
 * setcellarreadings attaches each brew's latest point and verdict, then sorts the fermenting tail
 * again. The text functions then build the gravity and days columns.
 */
#include "cellar/cellarreadings.h"

#include <algorithm>
#include <map>

#include "receiver/receiverstatus.h"

std::vector<BrewKey> fermentingkeys(const std::vector<CellarEntry>& entries)
{
    std::vector<BrewKey> keys;
    for (const CellarEntry& entry : entries)
        if (entry.state == CellarState::fermenting)
            keys.push_back(brewkeyof(*entry.rec));
    return keys;
}

void setcellarreadings(std::vector<CellarEntry>& entries, const std::vector<BrewKey>& brews,
    const std::vector<std::vector<GravityPoint>>& gravities, int days)
{
    std::map<BrewKey, const std::vector<GravityPoint>*> of;
    // Brews and gravities are paired by index up to the shorter list. emplace keeps the first
    // pairing when a key is repeated.
    for (std::size_t i = 0; i < brews.size() && i < gravities.size(); ++i)
        of.emplace(brews[i], &gravities[i]);
    // Only fermenting brews have readings, and they come last.
    const auto fermenting = std::partition_point(entries.begin(), entries.end(),
        [](const CellarEntry& entry) { return entry.state != CellarState::fermenting; });
    // partition_point needs the entries in cellarorder, so that the fermenting brews form one
    // block at the end.
    for (auto entry = fermenting; entry != entries.end(); ++entry) {
        const auto found = of.find(brewkeyof(*entry->rec));
        // A brew that was not asked about keeps its current readings.
        if (found == of.end())
            continue;
        const std::vector<GravityPoint>& points = *found->second;
        // Cleared first, so a brew whose points are now empty loses its old readings.
        entry->readings.reset();
        if (!points.empty())
            entry->readings = CellarReadings { points.back(), fermentationverdict(points, days) };
    }
    // Only the fermenting block is sorted again, since only stable() can have changed. The stable
    // sort keeps list order for ties.
    std::stable_sort(fermenting, entries.end(), cellarorder);
}

std::string cellargravitytext(const CellarReadings& readings, UtcSeconds now, bool plato)
{
    // The age is now minus the time the latest reading was taken.
    return gravitytext(readings.latest.gravity, plato) + ", " + ageof(now - readings.latest.taken);
}

std::string cellardaystext(const CellarEntry& entry, int days, bool plato)
{
    if (!entry.readings)
        return cellardaystext(entry);
    return verdicttext(entry.readings->verdict, days, plato) + " \u00b7 " + cellardaystext(entry);
}
