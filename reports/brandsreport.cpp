/*
 * Writes the brands report as HTML lines: a heading with the date and brand count, then a table
 * with one row per tally entry in the tally's order. Each row holds a 1-based rank, the escaped
 * name and the usage count. sortbrands orders a tally by count, and every cell opens its own font
 * tag through writefontline.
 */
#include "reports/brandsreport.h"

#include <string>
#include <utility>

#include "reports/htmlescape.h"
#include "reports/reportcontext.h"
#include "reports/reportlines.h"

// Orders the tally by count, highest first. The gap halves on each pass, and each gap repeats
// until a pass swaps nothing. The final gap of 1 is a plain bubble sort, so the order is complete.
// Equal counts may change order. For counts 1, 3, 2, the gap goes 3 to 1, and the passes give 3,
// 1, 2, then 3, 2, 1. A tally of zero or one entries is left untouched.
void sortbrands(BrandTally& tally)
{
    const std::size_t count = tally.size();
    std::size_t gap = count;
    while (gap > 1) {
        gap /= 2;
        bool swapped = true;
        while (swapped) {
            swapped = false;
            for (std::size_t j = 0; j + gap < count; ++j) {
                if (tally[j + gap].count > tally[j].count) {
                    std::swap(tally[j], tally[j + gap]);
                    swapped = true;
                }
            }
        }
    }
}

namespace {

void headingcell(ReportLines& out, const ReportContext& ctx, std::string_view text)
{
    out.writeline("<td align=center>");
    writefontline(out, ctx);
    out.writeline(text);
    out.writeline("</td>");
}

void datacell(ReportLines& out, const ReportContext& ctx, std::string_view open, std::string_view text)
{
    out.writeline(open);
    writefontline(out, ctx);
    out.writeline(text);
    out.writeline("</td>");
}

} // namespace

void writebrandsreport(ReportLines& out, const BrandTally& tally, const ReportContext& ctx)
{
    writepagehead(out, "<HEAD><TITLE>Home Brew Brands Report</TITLE></HEAD>");
    out.writeline("<h1 align=center>Home Brew Brands Report</h1>");
    out.writeline("<center>");
    out.writeline({ "Date: ", datetext(ctx.today, ctx), "<br>" });
    writefontline(out, ctx);
    out.writeline({ "No. brands: ", std::to_string(tally.size()), "<p>" });
    out.writeline("</FONT>");
    out.writeline("<table BORDER=\"1\"  CELLPADDING=\"10\" CELLSPACING=\"0\">");
    out.writeline("<tr BGCOLOR=\"white\">");
    headingcell(out, ctx, "No.");
    headingcell(out, ctx, "Brand Name");
    headingcell(out, ctx, "Usage");
    out.writeline("</font>");
    out.writeline("</tr>");
    for (std::size_t k = 0; k < tally.size(); ++k) {
        out.writeline("<tr>");
        // Ranks count from 1 and follow the tally order, so they match the order only after
        // sortbrands.
        datacell(out, ctx, "<td align=right>", std::to_string(k + 1));
        datacell(out, ctx, "<td>", htmlescape(tally[k].name));
        datacell(out, ctx, "<td align=right>", std::to_string(tally[k].count));
        out.writeline("</tr>");
    }
    out.writeline("</FONT>");
    out.writeline("");
    out.writeline("</table>");
    out.writeline("</center>");
    out.writeline("</html>");
}
