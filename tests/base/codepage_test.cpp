/*
 * Tests the conversion between Windows-1252 and UTF-8 in both directions. It uses fixed examples,
 * a round trip of every non-zero byte, a byte-by-byte comparison with the system's iconv where one
 * exists, and the replacement of characters that have no single-byte form. makefullname and
 * direxists from the paths helpers are checked at the end.
 */
#include <gtest/gtest.h>

#ifndef _WIN32
#include <iconv.h>
#endif

#include "base/codepage.h"
#include "base/paths.h"

TEST(CodePage, TranslatesWindows1252BothWays)
{
    struct Case {
        std::string ansi;
        std::string utf8;
    };
    // The euro sign, the curly quotes and the degree sign sit in the range where Windows-1252
    // differs from Latin-1. The degree case is split into two literals because "C" is a hex digit
    // and would otherwise become part of the \xB0 escape.
    for (const Case& c : { Case { "Plain ASCII", "Plain ASCII" }, Case { "Caf\xE9", "Caf\u00E9" },
             Case { "\x80 5", "\u20AC 5" }, Case { "\x93quoted\x94", "\u201Cquoted\u201D" },
             Case { "12\xB0"
                    "C",
                 "12\u00B0C" },
             Case { "", "" } }) {
        EXPECT_EQ(ansitoutf8(c.ansi), c.utf8);
        EXPECT_EQ(utf8toansi(c.utf8), c.ansi);
    }
}

TEST(CodePage, EveryByteSurvivesTheRoundTrip)
{
    // All bytes from 1 to 255, including those Windows-1252 leaves unassigned, must come back
    // unchanged after the round trip.
    std::string all;
    for (int b = 1; b < 256; ++b)
        all += static_cast<char>(b);
    EXPECT_EQ(utf8toansi(ansitoutf8(all)), all);
}

// The program's own table gives what the system's iconv gives for every
// byte, and the C1 control of the same number where iconv has none.
TEST(CodePage, EveryByteAsTheSystemsIconvHasIt)
{
#ifdef _WIN32
    GTEST_SKIP() << "Windows has no iconv to compare with";
#else
    iconv_t cd = iconv_open("UTF-8", "WINDOWS-1252");
    // iconv_open reports failure by returning (iconv_t)-1.
    ASSERT_NE(cd, reinterpret_cast<iconv_t>(-1));
    int undefined = 0;
    for (int b = 0; b < 256; ++b) {
        char in = static_cast<char>(b);
        char out[8];
        char* src = &in;
        char* dst = out;
        std::size_t inleft = 1, outleft = sizeof out;
        // Resets the conversion state so each byte is converted alone.
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        std::string want;
        if (iconv(cd, &src, &inleft, &dst, &outleft) != static_cast<std::size_t>(-1)) {
            want.assign(out, sizeof out - outleft);
        } else {
            ++undefined;
            // iconv fails on a byte it has no character for; the expected form is then C2 followed
            // by the byte, which is the UTF-8 encoding of the C1 control with that number, since
            // the unassigned bytes all lie between 0x80 and 0x9F.
            want = { static_cast<char>(0xC2), static_cast<char>(b) };
        }
        EXPECT_EQ(ansitoutf8(std::string(1, in)), want) << "byte " << b;
        EXPECT_EQ(utf8toansi(want), std::string(1, in)) << "byte " << b;
    }
    iconv_close(cd);
    // Windows-1252 leaves five bytes unassigned, so exactly five must fail in iconv.
    EXPECT_EQ(undefined, 5);
#endif
}

TEST(CodePage, CharactersWithoutASingleByteFormBecomeQuestionMarks)
{
    // Each character without a Windows-1252 form becomes a single '?', a four-byte emoji included,
    // and so does a UTF-8 lead byte with nothing after it.
    EXPECT_EQ(utf8toansi("\u4E2D\u6587 ok \U0001F37A"), "?? ok ?");
    EXPECT_EQ(utf8toansi(std::string("bad \xC3", 5)), "bad ?");
}

TEST(Paths, MakeFullNamePutsOneSeparatorBetween)
{
    // A separator is added only when the folder does not already end with one, and an empty folder
    // gives the bare name.
    EXPECT_EQ(makefullname("/home/brewer", "malvora.dat"), "/home/brewer/malvora.dat");
    EXPECT_EQ(makefullname("/home/brewer/", "malvora.dat"), "/home/brewer/malvora.dat");
    EXPECT_EQ(makefullname("", "malvora.dat"), "malvora.dat");
}

TEST(Paths, DirExists)
{
    // A trailing slash is accepted; an empty path is never a folder.
    EXPECT_TRUE(direxists("/tmp"));
    EXPECT_TRUE(direxists("/tmp/"));
    EXPECT_FALSE(direxists(""));
    EXPECT_FALSE(direxists("/no/such/folder/here"));
}
