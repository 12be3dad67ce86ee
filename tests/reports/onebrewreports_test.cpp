/*
 * Checks the three single-brew report writers (details, tasting sheet and bottle labels) against
 * golden pages and against specific properties of their output. Each page is built by pageof,
 * which runs a writer into an in-memory file and returns its bytes. Lines are therefore separated
 * by CR LF, and hasline, linesof and countof search them that way. Besides the golden comparison,
 * the tests cover comma-decimal formatting with imperial units, a larger font that changes only
 * the FONT tag lines, the labels' repeated number and name, and how printedlines splits text.
 */
#include "reportfixture.h"
#include "reports/detailsreport.h"
#include "reports/labelsreport.h"
#include "reports/tastingsheet.h"
#include "tests/support/commadecimal.h"

namespace {

// The number is passed as text separate from rec.num, so each test can choose it, including an
// empty text.
std::string details(const tbaccrec& rec, const std::string& number, const ReportContext& ctx)
{
    return pageof([&](ReportLines& out) { writedetailsreport(out, rec, number, ctx); });
}

// Wrapping the line in CR LF on both sides matches whole lines only, so "23,0" does not match
// inside a longer line. A line at the very start of the page has no CR LF before it and is never
// found.
bool hasline(const std::string& page, const std::string& line)
{
    return page.find("\r\n" + line + "\r\n") != std::string::npos;
}

} // namespace

TEST(OneBrewReports, PagesMatchGolden)
{
    const RecordList brews = samplebrews();
    const ReportContext ctx = samplecontext();
    // These names must stay in step with the order of samplebrews (kit, extract, modified kit,
    // empty). They label both the trace and the golden file names.
    const char* kinds[] = { "kit", "extract", "modified", "empty" };
    for (std::size_t i = 0; i < brews.size(); ++i) {
        SCOPED_TRACE(kinds[i]);
        const tbaccrec& rec = *brews[i];
        // A num of 0 or below gives an empty number text rather than "0", which is how the record
        // with nothing but a kit name is reported.
        const std::string number = rec.num > 0 ? std::to_string(rec.num) : "";
        expectgolden(details(rec, number, ctx), std::string("details-") + kinds[i] + ".html");
        expectgolden(pageof([&](ReportLines& out) { writetastingsheet(out, rec, number, ctx); }),
            std::string("tasting-") + kinds[i] + ".html");
        expectgolden(pageof([&](ReportLines& out) { writelabelsreport(out, rec, ctx); }),
            std::string("labels-") + kinds[i] + ".html");
    }
}

TEST(OneBrewReports, PrintedLinesSplitAtCrAndSkipEmptyPieces)
{
    struct Case {
        std::string text;
        std::vector<std::string> lines;
    };
    // CR ends a line, a lone LF is dropped, and empty pieces are skipped. So "x\ny\rz" gives "xy"
    // and "z", and "\r\r\n\n" gives no lines at all.
    const std::vector<Case> cases = {
        { "a\r\n\r\nb", { "a", "b" } },
        { "", {} },
        { "one line", { "one line" } },
        { "x\ny\rz", { "xy", "z" } },
        { "\r\r\n\n", {} },
        { "end\r\n", { "end" } },
    };
    for (const Case& c : cases)
        EXPECT_EQ(printedlines(c.text), c.lines) << c.text;
}

TEST(OneBrewReports, DetailsFollowTheLocaleAndUnits)
{
    const RecordList brews = samplebrews();
    ReportContext ctx = samplecontext();
    // The expected texts below are whole lines formatted with a comma as the decimal mark. "Gals"
    // and "lb" follow from turning MetricUnits off.
    ctx.fs = commadecimalsettings();
    ctx.MetricUnits = false;
    const std::string page = details(*brews[0], "12", ctx);
    EXPECT_TRUE(hasline(page, "1,000"));
    EXPECT_TRUE(hasline(page, "23,0"));
    EXPECT_TRUE(hasline(page, "5,3"));
    EXPECT_TRUE(hasline(page, "Gals"));
    EXPECT_TRUE(hasline(page, "lb</td><td>"));
    // The date line is built with the same settings rather than written out, so the check follows
    // whatever date format the comma-decimal settings give.
    EXPECT_TRUE(hasline(page, formatdate(45000, ctx.fs)));
}

TEST(OneBrewReports, LargeFontChangesOnlyTheFontTagLines)
{
    const RecordList brews = samplebrews();
    const ReportContext small = samplecontext();
    ReportContext large = small;
    // Only FontSize differs between the two contexts, so any other difference between the pages is
    // a failure.
    large.FontSize = "\"2\"";
    for (const auto& rec : brews) {
        // The unary plus turns each capture-less lambda into a plain function pointer, so both
        // have one type and the braced list can be iterated.
        for (auto write : { +[](ReportLines&o, const tbaccrec&r, const ReportContext&c) {
                               writedetailsreport(o, r, "1", c);
                           },
                 +[](ReportLines&o, const tbaccrec&r, const ReportContext&c) {
                     writetastingsheet(o, r, "1", c);
                 } }) {
            const std::vector<std::string> a
                = linesof(pageof([&](ReportLines& o) { write(o, *rec, small); }));
            const std::vector<std::string> b
                = linesof(pageof([&](ReportLines& o) { write(o, *rec, large); }));
            // Equal line counts let lines be paired by index. A small-font FONT line must become
            // its "2" form, and every other line must stay identical.
            ASSERT_EQ(a.size(), b.size());
            for (std::size_t i = 0; i < a.size(); ++i) {
                if (a[i] == "<FONT SIZE=\"1\">")
                    EXPECT_EQ(b[i], "<FONT SIZE=\"2\">");
                else
                    EXPECT_EQ(b[i], a[i]);
            }
        }
        // The labels report takes no font size, so the whole page must come out byte for byte the
        // same.
        const std::string labels = pageof([&](ReportLines& o) { writelabelsreport(o, *rec, large); });
        EXPECT_EQ(labels, pageof([&](ReportLines& o) { writelabelsreport(o, *rec, small); }));
    }
}

TEST(OneBrewReports, LabelsShowTheRecordsOwnNumberEightTimes)
{
    RecordList brews = samplebrews();
    const std::string page
        = pageof([&](ReportLines& o) { writelabelsreport(o, *brews[0], samplecontext()); });
    // Eight labels per page, each showing the record's own number (12) and its batch name once.
    EXPECT_EQ(countof(page, "\r\nBrew Batch No. 12\r\n"), 8);
    EXPECT_EQ(countof(page, "<td align=center>\r\n<font size=\"+1\"><i>Summer Ale</i></font><p>\r\n"), 8);
}
