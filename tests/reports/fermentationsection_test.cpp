// The details report's Fermentation section: which reading stands for each
// day, the table in the user's units, the chart's texts and lines, and the
// page without readings as it always was.
#include <algorithm>

#include "reportfixture.h"
#include "reports/detailsreport.h"
#include "reports/fermentationsection.h"
#include "reports/svgwriter.h"
#include "tests/support/commadecimal.h"

namespace {

// Fractions are times of day, so down + 0.75 shows as 18:00:00 on that date.
constexpr TDateTime down = 45000; // 2023-03-15, the kit brew's date down

// Three days of a kit brew: the second day has two readings, the third no
// temperature.
std::vector<ReportReading> threedays()
{
    // The table keeps only the last reading of each day, so the second day shows 1.0205 at 18:00,
    // not 1.030.
    return {
        { down + 0.75, 1.045, 20.0, "pitched" },
        { down + 1.25, 1.030, 20.5, "" },
        { down + 1.75, 1.0205, 19.5, "" },
        { down + 2.375, 1.012, std::nullopt, "" },
    };
}

std::string detailswith(const std::vector<ReportReading>& readings, const ReportContext& ctx)
{
    const RecordList brews = samplebrews();
    return pageof([&](ReportLines& out) { writedetailsreport(out, *brews[0], "12", ctx, readings); });
}

// The section's lines: from its heading to the rule that ends it.
std::vector<std::string> sectionof(const std::vector<std::string>& page)
{
    // Returns empty when there is no heading. The closing <hr> is included when found, so the
    // caller can search the page for the whole block.
    const auto from = std::find(page.begin(), page.end(), "<h3 align=center>Fermentation</h3>");
    if (from == page.end())
        return {};
    const auto to = std::find(from, page.end(), "<hr>");
    return { from, to == page.end() ? to : to + 1 };
}

// The texts of the table's cells, row by row.
std::vector<std::string> celltexts(const std::vector<std::string>& section)
{
    std::vector<std::string> cells;
    // Only lines that end a cell are taken, with "</td>" cut off. Headings end in </th> and are
    // skipped.
    for (const std::string& line : section)
        if (line.ends_with("</td>"))
            cells.push_back(line.substr(0, line.size() - 5));
    return cells;
}

} // namespace

TEST(FermentationSection, TheLastReadingOfEachDayStandsForIt)
{
    struct Case {
        const char* what;
        std::vector<TDateTime> times;
        std::vector<std::size_t> daily;
    };
    // Each case gives reading times and the indices expected to stand for each day. The last
    // reading before the next midnight wins, and a reading at exactly midnight belongs to the next
    // day. Equal times keep the later index, and a missed day adds no entry. When the clock is put
    // back, the result follows day order rather than list order: index 2, then 1.
    const std::vector<Case> cases = {
        { "none", {}, {} },
        { "a single reading", { down + 0.5 }, { 0 } },
        { "across midnight", { down + 0.999, down + 1.001, down + 1.5 }, { 0, 2 } },
        { "the last at midnight starts the next day", { down + 0.5, down + 1.0 }, { 0, 1 } },
        { "equal times: the later one", { down + 0.25, down + 0.75, down + 0.75 }, { 2 } },
        { "a day missed", { down + 0.5, down + 2.5 }, { 0, 1 } },
        { "the clock put back over midnight", { down + 0.99, down + 1.01, down + 0.995 }, { 2, 1 } },
    };
    for (const Case& c : cases) {
        std::vector<ReportReading> readings;
        for (TDateTime t : c.times)
            readings.push_back({ t, 1.010, std::nullopt, "" });
        EXPECT_EQ(lastofeachday(readings), c.daily) << c.what;
    }
}

TEST(FermentationSection, WithoutReadingsEveryDetailsPageIsAsBefore)
{
    const RecordList brews = samplebrews();
    ReportContext ctx = samplecontext();
    ctx.PlatoGravity = true; // matters to readings only
    const char* kinds[] = { "kit", "extract", "modified", "empty" };
    for (std::size_t i = 0; i < brews.size(); ++i) {
        SCOPED_TRACE(kinds[i]);
        // A brew without a positive number gets an empty number string. Each kind is compared with
        // its own golden page, with no readings passed.
        const std::string number = brews[i]->num > 0 ? std::to_string(brews[i]->num) : "";
        expectgolden(pageof([&](ReportLines& out) { writedetailsreport(out, *brews[i], number, ctx, {}); }),
            std::string("details-") + kinds[i] + ".html");
    }
}

TEST(FermentationSection, ReadingsAddTheSectionAfterTheGravitiesAndDatesOnly)
{
    const std::vector<std::string> page = linesof(detailswith(threedays(), samplecontext()));
    const std::vector<std::string> section = sectionof(page);
    ASSERT_FALSE(section.empty());
    // Once found, the section must sit right after the gravities-and-dates rule and right before
    // the tasting table.
    const auto at = std::search(page.begin(), page.end(), section.begin(), section.end());
    EXPECT_EQ(*(at - 1), "<hr>") << "after the table of gravities and dates";
    EXPECT_EQ(*(at + long(section.size())),
        "<table BORDER=\"0\"  CELLPADDING=\"8\" CELLSPACING=\"2\" align=center>")
        << "before the tasting scores";
    // With the section cut out, the page must equal the one written without a readings argument,
    // so readings only add lines.
    std::vector<std::string> rest(page.begin(), at);
    rest.insert(rest.end(), at + long(section.size()), page.end());
    const RecordList brews = samplebrews();
    EXPECT_EQ(rest, linesof(pageof([&](ReportLines& out) {
        writedetailsreport(out, *brews[0], "12", samplecontext());
    })));
    // Three days give three rows of date, time, gravity and temperature. The day without a
    // temperature shows a single space.
    EXPECT_EQ(celltexts(section),
        (std::vector<std::string> { "15/03/2023", "18:00:00", "1.045", "20.0", "16/03/2023", "18:00:00",
            "1.0205", "19.5", "17/03/2023", "09:00:00", "1.012", " " }));
    // The chart appears exactly once, with this opening tag.
    EXPECT_EQ(std::count(section.begin(), section.end(),
                  "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"640\" "
                  "height=\"320\" viewBox=\"0 0 640 320\" "
                  "font-family=\"sans-serif\" font-size=\"11\" role=\"img\">"),
        1);
}

TEST(FermentationSection, TableFollowsPlatoFahrenheitAndTheLocale)
{
    ReportContext ctx = samplecontext();
    // Comma decimals, Plato and Fahrenheit together: 20.0 °C shows as 68,0 and 19.5 °C as 67,1.
    ctx.fs = commadecimalsettings();
    ctx.PlatoGravity = true;
    ctx.MetricUnits = false;
    const std::vector<std::string> section = sectionof(linesof(detailswith(threedays(), ctx)));
    const std::vector<std::string> cells = celltexts(section);
    ASSERT_EQ(cells.size(), 12u);
    EXPECT_EQ(cells[0], formatdate(down, ctx.fs));
    EXPECT_EQ((std::vector<std::string> { cells[2], cells[3], cells[6], cells[7], cells[10] }),
        (std::vector<std::string> { "11,2", "68,0", "5,2", "67,1", "3,1" }));
    EXPECT_NE(std::find(section.begin(), section.end(), "Gravity (&deg;P)</th>"), section.end());
    EXPECT_NE(std::find(section.begin(), section.end(), "Temperature (&deg;F)</th>"), section.end());
    EXPECT_NE(std::find(section.begin(), section.end(), "<FONT SIZE=\"1\">"), section.end());
}

TEST(SvgText, IsEscapedAndPlainAscii)
{
    struct Case {
        std::string text;
        std::string svg;
    };
    // Each case maps a text to its SVG form. <, >, & and quotes become entities, and an entity
    // already in the text is escaped again. Non-ASCII becomes a decimal reference, and control
    // characters become spaces. Each invalid UTF-8 byte gives &#65533;, and a four-byte sequence
    // gives one reference.
    const std::vector<Case> cases = {
        { "Pale ale", "Pale ale" },
        { "<b>Stout & \"Co\"", "&lt;b&gt;Stout &amp; &quot;Co&quot;" },
        { "&#60; typed", "&amp;#60; typed" },
        { "Kölsch 20 \u00b0C \u2212", "K&#246;lsch 20 &#176;C &#8722;" },
        { "line\r\nbreak\ttab\x7f", "line  break tab " },
        { "bad \xff\xc3", "bad &#65533;&#65533;" },
        { "\xf0\x9f\x8d\xba", "&#127866;" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(svgtext(c.text), c.svg) << c.text;
}
