/*
 * Checks that `unixlines` and `crlflines` turn CRLF, lone CR and LF alike into one line-end form.
 */
#include <gtest/gtest.h>

#include "base/lineends.h"

TEST(LineEnds, EveryFormBecomesTheOne)
{
    EXPECT_EQ(unixlines("a\r\nb\rc\nd\r\n"), "a\nb\nc\nd\n");
    EXPECT_EQ(crlflines("a\r\nb\rc\nd"), "a\r\nb\r\nc\r\nd");
    EXPECT_EQ(crlflines("\r\r\n\n"), "\r\n\r\n\r\n");
    EXPECT_EQ(unixlines(""), "");
}
