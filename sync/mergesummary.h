// What a merge or a reload tells the user.
#pragma once

#include <string>
#include <vector>

#include "sync/brewmerge.h"

// "Changed on another computer: 2 brews added, 1 changed"; empty when the
// other side brought nothing in.
std::string incomingsummary(const MergeCounts& counts);

// What changed from `before` to `after`, as a merge would count it.
MergeCounts changesbetween(const BrewSide& before, const BrewSide& after);

// One sentence per renumbered brew, such as "Brew 14 added here is now number
// 16: the other computer added a different brew 14."
std::vector<std::string> renumberingnotes(const std::vector<Renumbering>& renumbered);
