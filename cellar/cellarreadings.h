// What the readings of a brew in the fermenter add to its row in the Cellar:
// the latest gravity, how long ago it was taken, and the verdict.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cellar/cellarstatus.h"

// The keys of the fermenting brews among `entries`, in their order: the
// brews whose readings the Cellar asks for.
std::vector<BrewKey> fermentingkeys(const std::vector<CellarEntry>& entries);

// Gives the entries of `brews` what their gravities say, and puts the
// fermenting entries in order again (stable brews first). `gravities[i]`
// holds the gravities of the `days` days up to the latest reading of
// `brews[i]`, oldest first, and is empty when it has none. Entries of other
// brews keep the readings they had. REQUIRES: entries in cellar order, as
// cellarentries gives them.
void setcellarreadings(std::vector<CellarEntry>& entries, const std::vector<BrewKey>& brews,
    const std::vector<std::vector<GravityPoint>>& gravities, int days);

// The gravity column: "1.012, 2 h ago", or "3.1 °P, 3 days ago"; ages as
// the receiver's status line writes them.
std::string cellargravitytext(const CellarReadings& readings, UtcSeconds now, bool plato);

// The days column with the verdict first when the brew has readings:
// "Stable at 1.010 for 3 days: ready to bottle · In the fermenter, day 12";
// without readings, cellardaystext's text alone.
std::string cellardaystext(const CellarEntry& entry, int days, bool plato);
