/*
 * Checks the grid's sorting and searching helpers without a window. sortorder returns the stable
 * order of row indices for a column of texts read as text, numbers or dates. cellcontains tests a
 * cell for a substring. findrow and typeaheadrow scan a table through a CellReader callback that
 * takes the column, then the row. Each search returns a row number, with 0 meaning no match, since
 * row 0 is the heading and is never a result.
 */
#include "mainform/gridsort.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/formatsettings.h"
#include "tests/support/commadecimal.h"

namespace {

using Order = std::vector<std::size_t>;

// Builds the views over the caller's strings, which outlive the call; the result lists original
// indices, so {1, 0} means the second cell sorts first.
Order sorted(const std::vector<std::u16string>& texts, TSortStyle style, TSortDirection direction,
    bool caseSensitive = false, const FormatSettings& fs = {})
{
    std::vector<std::u16string_view> cells(texts.begin(), texts.end());
    return sortorder(cells, style, direction, caseSensitive, fs);
}

struct SortCase {
    const char* name;
    std::vector<std::u16string> cells;
    TSortStyle style;
    TSortDirection direction;
    bool caseSensitive;
    Order expected;
};

class SortOrderTest : public ::testing::TestWithParam<SortCase> { };

TEST_P(SortOrderTest, GivesTheStableOrder)
{
    const SortCase& c = GetParam();
    EXPECT_EQ(sorted(c.cells, c.style, c.direction, c.caseSensitive), c.expected);
}

// Default settings: "." decimals, day-first dates "dd/mm/yyyy".
const std::vector<std::u16string> names { u"b", u"A", u"a", u"B", u"\u00e9", u"z" };
const std::vector<std::u16string> numbers { u"10", u"9", u"", u"x", u"9", u"-1.5" };
const std::vector<std::u16string> dates { u"01/02/2020", u"", u"15/01/2020", u"31/12/2019", u"15/01/2020" };

// Ties keep their input order in both directions, so descending is no reversal: numbers descending
// gives the empty cell 2 and the unreadable 3 first, then 10, then the two 9s as 1 then 4, then
// -1.5. Dates read day-first, so ascending gives 31/12/2019 (3), the two 15/01/2020 as 2 then 4,
// then 01/02/2020 (0), then the empty cell 1. An "x" among the cells makes automatic read the
// column as text, keeping 10, 9, x.
INSTANTIATE_TEST_SUITE_P(Styles, SortOrderTest,
    ::testing::Values(
        // A-Z fold to a-z; ties (A/a, b/B) keep their order; code units beyond ASCII sort by value.
        SortCase { "TextAscending", names, ssNormal, sdAscending, false, { 1, 2, 0, 3, 5, 4 } },
        SortCase { "TextDescending", names, ssNormal, sdDescending, false, { 4, 5, 0, 3, 1, 2 } },
        SortCase { "TextCaseSensitive", names, ssNormal, sdAscending, true, { 1, 3, 2, 0, 5, 4 } },
        // Unreadable and empty cells after the values ascending, before them descending.
        SortCase { "NumericAscending", numbers, ssNumeric, sdAscending, false, { 5, 1, 4, 0, 2, 3 } },
        SortCase { "NumericDescending", numbers, ssNumeric, sdDescending, false, { 2, 3, 0, 1, 4, 5 } },
        SortCase { "DateAscending", dates, ssDateTime, sdAscending, false, { 3, 2, 4, 0, 1 } },
        SortCase { "DateDescending", dates, ssDateTime, sdDescending, false, { 1, 0, 2, 4, 3 } },
        // Text order would put "10" before "9" and "01/02/2020" first.
        SortCase { "AutomaticNumbers", { u"10", u"9", u"" }, ssAutomatic, sdAscending, false, { 1, 0, 2 } },
        SortCase { "AutomaticDates", dates, ssAutomatic, sdAscending, false, { 3, 2, 4, 0, 1 } },
        SortCase { "AutomaticText", { u"10", u"9", u"x" }, ssAutomatic, sdAscending, false, { 0, 1, 2 } }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SortOrder, ReadsNumbersAndDatesWithTheGivenSettings)
{
    FormatSettings comma = commadecimalsettings();
    // With comma decimals "2,5" reads as 2.5, giving -3, 2.5, 10; month-first reads 02/01/2020 as
    // 1 February, after 15 January.
    EXPECT_EQ(sorted({ u"10", u"2,5", u"-3" }, ssNumeric, sdAscending, false, comma), (Order { 2, 1, 0 }));

    FormatSettings monthfirst;
    monthfirst.shortDateFormat = "mm/dd/yyyy";
    EXPECT_EQ(sorted({ u"02/01/2020", u"01/15/2020" }, ssDateTime, sdAscending, false, monthfirst),
        (Order { 1, 0 }));
}

TEST(SortOrder, EmptyAndSingleColumns)
{
    EXPECT_TRUE(sorted({}, ssNumeric, sdAscending).empty());
    EXPECT_EQ(sorted({ u"x" }, ssDateTime, sdDescending), (Order { 0 }));
}

// A small table read through a CellReader; row 0 is the heading.
class SearchTest : public ::testing::Test {
protected:
    std::vector<std::vector<std::u16string>> rows {
        { u"No.", u"Brew Name", u"" },
        { u"1", u"Lager", u"1" },
        { u"2", u"Stout", u"2" },
        { u"12", u"Bitter", u"3" },
        { u"3", u"stout extra", u"4" },
    };
    // Captures this, so later edits to rows, as in the type-ahead test, are seen by the next read.
    CellReader reader = [this](int col, int row) { return std::u16string_view(rows[row][col]); };
    // Index of the last data row, 4 for this table.
    int last() const { return int(rows.size()) - 1; }
};

TEST(CellContains, MatchesAnywhereFoldingOnlyAToZ)
{
    struct Case {
        std::u16string cell, text;
        bool caseSensitive, expected;
    } cases[] = {
        { u"Irish Stout", u"stout", false, true },
        { u"Irish Stout", u"stout", true, false },
        { u"Irish Stout", u"h S", false, true },
        { u"\u00c9t\u00e9", u"\u00e9t", false, false }, // only A-Z fold
        { u"Ale", u"Ales", false, false },
        { u"", u"", false, true },
    };
    for (const auto& c : cases)
        EXPECT_EQ(cellcontains(c.cell, c.text, c.caseSensitive), c.expected)
            << std::string(c.cell.begin(), c.cell.end());
}

TEST_F(SearchTest, FindsTheFirstRowFromTheStartRowAndNeverTheHeading)
{
    // From row 1 the first case-folded match is Stout in row 2, and from row 3 it is row 4.
    // Starting past the last row gives 0 with no wrap, and a case-sensitive search finds no
    // "STOUT". "Brew", found only in the heading, gives 0 even though the search starts at row 0.
    EXPECT_EQ(findrow(reader, 1, last(), 3, -1, u"STOUT", false), 2);
    EXPECT_EQ(findrow(reader, 3, last(), 3, -1, u"STOUT", false), 4);
    EXPECT_EQ(findrow(reader, 5, last(), 3, -1, u"STOUT", false), 0);
    EXPECT_EQ(findrow(reader, 1, last(), 3, -1, u"STOUT", true), 0);
    EXPECT_EQ(findrow(reader, 0, last(), 3, -1, u"Brew", false), 0);
}

TEST_F(SearchTest, LooksAtEveryColumnUnlessOneIsChosen)
{
    // "4" is only in the last column of row 4.
    EXPECT_EQ(findrow(reader, 1, last(), 3, -1, u"4", false), 4);
    EXPECT_EQ(findrow(reader, 1, last(), 3, 0, u"4", false), 0);
    // Restricted to column 0, "2" is found in row 2 before the "12" of row 3.
    EXPECT_EQ(findrow(reader, 1, last(), 3, 0, u"2", false), 2);
}

TEST_F(SearchTest, TypeAheadGoesDownThenWrapsToTheSelectedRow)
{
    // Column 0: 1, 2, 12, 3.
    EXPECT_EQ(typeaheadrow(reader, 1, last(), u'1'), 3);
    // From row 3 the search passes the "3" of row 4, wraps to row 1 and matches there.
    EXPECT_EQ(typeaheadrow(reader, 3, last(), u'1'), 1);
    // Matching is on the first character: "12" in row 3 contains a 2 but does not start with it,
    // so the search wraps back to row 2.
    EXPECT_EQ(typeaheadrow(reader, 2, last(), u'2'), 2); // only the selected row itself
    EXPECT_EQ(typeaheadrow(reader, 1, last(), u'9'), 0);
    rows[2][0] = u"stout";
    // From the last row the search wraps to row 1, then matches "stout" in row 2 with the typed S
    // folded.
    EXPECT_EQ(typeaheadrow(reader, 4, last(), u'S'), 2);
}

} // namespace
