/*
 * Checks measuredcolwidths, which turns each column's pixel need and the available width into
 * width fractions. Small needs keep defaultcolwidths. Wider needs take room from other columns
 * while the total share stays the same. Needs beyond the available width are met exactly, so the
 * list scrolls. The last column's fraction is 0 in each case, whatever its need.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "mainform/columnwidths.h"

namespace {

double sum(const ColumnFractions& f)
{
    return std::accumulate(f.begin(), f.end(), 0.0);
}

TEST(ColumnWidths, SmallNeedsKeepTheDefaultShares)
{
    const ColumnNeeds small { 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 0 };
    EXPECT_EQ(measuredcolwidths(small, 1000), defaultcolwidths());
    // An available width of 0 also gives the defaults rather than dividing by zero.
    EXPECT_EQ(measuredcolwidths(small, 0), defaultcolwidths());
}

TEST(ColumnWidths, WideHeadingsGetTheirRoomFromColumnsWithRoomToSpare)
{
    // "No." and "Brew temp" in a large font need more than their default share.
    const ColumnNeeds needed { 60, 120, 80, 80, 50, 50, 90, 50, 80, 80, 0 };
    const int available = 760;
    const ColumnFractions f = measuredcolwidths(needed, available);
    EXPECT_NEAR(sum(f), sum(defaultcolwidths()), 1e-9); // the list stays as wide
    for (int col = 0; col < gridcolumns - 1; ++col)
        EXPECT_GE(f[col] * available, needed[col] - 1e-6) << col;
    EXPECT_EQ(f[gridcolumns - 1], 0);
}

TEST(ColumnWidths, NeedsWiderThanTheListAreMetAndTheListScrolls)
{
    // The needs total 1100 pixels against 550 available, so column 1 gets 200 / 550 of the width.
    const ColumnNeeds needed { 100, 200, 100, 100, 100, 100, 100, 100, 100, 100, 999 };
    const ColumnFractions f = measuredcolwidths(needed, 550);
    for (int col = 0; col < gridcolumns - 1; ++col)
        EXPECT_NEAR(f[col] * 550, needed[col], 1e-9) << col;
    EXPECT_EQ(f[gridcolumns - 1], 0);
}

} // namespace
