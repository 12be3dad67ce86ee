/*
 * Checks the three-way merge of shopping lists line by line, and the copy merge that adds to one
 * list the lines another has.
 */
#include <gtest/gtest.h>

#include "sync/shoppingmerge.h"

TEST(ShoppingMerge, LineByLine)
{
    struct Case {
        const char* rule;
        const char *base, *ours, *theirs, *merged;
    } cases[] = {
        { "only here changed", "a\r\nb", "a\r\nb\r\nc", "a\r\nb", "a\r\nb\r\nc" },
        { "only there changed, taken as it is", "a\r\nb", "a\r\nb", "a\nb\nx", "a\nb\nx" },
        { "lines added on both sides", "a\r\nb\r\nc", "a\r\nX\r\nb\r\nc", "a\r\nb\r\nc\r\nY",
            "a\r\nX\r\nb\r\nc\r\nY" },
        { "removed on one side", "a\r\nb\r\nc", "a\r\nc", "a\r\nb\r\nc\r\nd", "a\r\nc\r\nd" },
        { "removed on both", "a\r\nb\r\nc", "a\r\nc", "c\r\na\r\nc", "c\r\na\r\nc" },
        { "changed differently keeps both", "a\r\nb\r\nc", "a\r\nB1\r\nc", "a\r\nB2\r\nc",
            "a\r\nB1\r\nB2\r\nc" },
        { "changed alike is one", "a\r\nb\r\nc\r\nd", "a\r\nB\r\nc\r\nd", "a\r\nB\r\nc\r\nD",
            "a\r\nB\r\nc\r\nD" },
        { "a lone LF ends a line", "a\nb", "a\nb\nc", "z\na\nb", "z\r\na\r\nb\r\nc" },
        { "both from nothing", "", "milk", "hops", "milk\r\nhops" },
    };
    // As the cases show, when only theirs differs from base the result is theirs unchanged, LF
    // endings included; otherwise a lone LF ends a line too, and the result joins lines with CRLF.
    for (const Case& c : cases)
        EXPECT_EQ(mergeshopping(c.base, c.ours, c.theirs), c.merged) << c.rule;
}

TEST(ShoppingMerge, CopyAddsTheLinesThisWindowLacks)
{
    // Ours keeps its order and trailing CRLF, and theirs' missing lines follow in theirs' order:
    // only yeast is new here.
    EXPECT_EQ(
        mergeshoppingcopy("milk\r\nhops\r\n", "hops\r\nyeast\r\nmilk\r\n"), "milk\r\nhops\r\nyeast\r\n");
    EXPECT_EQ(mergeshoppingcopy("", "hops"), "hops");
    EXPECT_EQ(mergeshoppingcopy("hops", ""), "hops");
    // Duplicates count: ours has two "a" lines and theirs three, so one more "a" is added.
    EXPECT_EQ(mergeshoppingcopy("a\r\na", "a\r\na\r\na"), "a\r\na\r\na");
}
