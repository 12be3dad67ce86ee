// The brew list's column widths before the user sets any: each column wide
// enough for its heading and its usual contents in the desktop's font.
#pragma once

#include <array>

#include "mainform/settings.h"

// Pixels each column needs, as the window measures them in its font.
using ColumnNeeds = std::array<int, gridcolumns>;

// Fractions of `available` pixels (the list's width) that give every shown
// column at least what it needs, taking the room for the wider ones from the
// columns with room to spare, so that together they fill as much of the list
// as the defaults do and the rest is shared as defaultcolwidths() shares it.
// When the needs alone are wider than that, each column gets what it needs
// and the list scrolls sideways. The position column's fraction is always 0.
ColumnFractions measuredcolwidths(const ColumnNeeds& needed, int available);
