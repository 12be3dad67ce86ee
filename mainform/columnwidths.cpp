/*
 * Turns each column's measured pixel need into width fractions that give every shown column at
 * least its need, while keeping their total to the room the default shares fill.
 */
#include "mainform/columnwidths.h"

#include <algorithm>

ColumnFractions measuredcolwidths(const ColumnNeeds& needed, int available)
{
    ColumnFractions fractions = defaultcolwidths();
    if (available <= 0)
        return fractions;
    constexpr int shown = gridcolumns - 1;
    // The defaults leave a little of the list free; so do these widths.
    double room = 0;
    for (int col = 0; col < shown; ++col)
        room += fractions[col] * available;
    std::array<double, shown> widths {};
    double total = 0;
    double slack = 0;
    for (int col = 0; col < shown; ++col) {
        const double need = std::max(needed[col], 0);
        widths[col] = std::max(fractions[col] * available, need);
        total += widths[col];
        slack += widths[col] - need;
    }
    const double excess = total - room;
    for (int col = 0; col < shown; ++col) {
        const double need = std::max(needed[col], 0);
        double width = widths[col];
        // The excess is taken from the spare width in proportion. For example, shares of 50 and 40
        // out of 100 pixels with needs of 60 and 10 give widths 60 and 40, an excess of 10 and a
        // slack of 30, so the second column drops to 30.
        if (excess > 0 && slack >= excess)
            width -= excess * (width - need) / slack;
        else if (excess > 0)
            width = need;
        fractions[col] = width / available;
    }
    fractions[gridcolumns - 1] = 0;
    return fractions;
}
