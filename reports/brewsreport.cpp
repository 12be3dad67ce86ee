/*
 * Writes the brews report from the brew list's cells. BrewsPage writes the headings from row 0,
 * then each later row whose last cell names a record. It copies the list's cells and adds columns
 * of its own: sugar before downcol, original and final gravity before alccol, and taste after the
 * last shown column. Column 1 is replaced by a name built from the record. One text_ buffer is
 * reused for every cell. sugarvalue chooses which sugar weight a brew shows by its kind.
 */
#include "reports/brewsreport.h"

#include <charconv>

#include "reports/htmlescape.h"
#include "reports/reportcontext.h"
#include "reports/reportlines.h"

namespace {

// List columns that get cells of the report's own before them.
constexpr int downcol = 2;
constexpr int bottledcol = 3;
constexpr int days1col = 4;
constexpr int days2col = 5;
constexpr int tempcol = 6;
constexpr int alccol = 7;

// Only the exact marker counts, as the == compare shows. This differs from isnotgiven, which
// writesugar uses for the shown value.
bool exactlynotgiven(double value)
{
    return value == notgivenreal;
}

class BrewsPage {
public:
    BrewsPage(
        ReportLines& out, const RecordList& records, const BrewListCells& list, const ReportContext& ctx)
        : out_(out)
        , records_(records)
        , list_(list)
        , ctx_(ctx)
        , lastcol_(list.colcount() - 2)
        , fontline_("<FONT SIZE=" + ctx.FontSize + ">")
    {
    }

    void write()
    {
        writehead();
        writeheadings();
        // Row 0 holds the headings, so data starts at row 1.
        for (int row = 1; row < list_.rowcount(); ++row) {
            if (const tbaccrec* rec = recordofrow(row))
                writerow(row, *rec);
        }
        out_.writeline("</FONT>");
        out_.writeline("");
        out_.writeline("</table>");
        out_.writeline("</center>");
        out_.writeline("</html>");
    }

private:
    // The font-tag line, built once: the page has several per brew.
    void font() { out_.writeline(fontline_); }

    void cell(std::string_view open, std::string_view text)
    {
        out_.writeline(open);
        font();
        out_.writeline(text);
        out_.writeline("</td>");
    }

    void writehead()
    {
        writepagehead(out_, "<HEAD><TITLE>Home Brew Report</TITLE></HEAD>");
        out_.writeline("<h1 align=center>Home Brew Report</h1>");
        out_.writeline("<center>");
        out_.writeline({ "Date: ", datetext(ctx_.today, ctx_), "<br>" });
        font();
        out_.writeline({ "No. brews: ", std::to_string(records_.size()), "<br>" });
        out_.writeline({ "Sorted by: ", htmlescape(ansitext(list_.cell(list_.sortcol(), 0))), "<p>" });
        out_.writeline("</FONT>");
        out_.writeline("<table BORDER=\"1\"  CELLPADDING=\"4\" CELLSPACING=\"0\">");
        out_.writeline("<tr BGCOLOR=\"white\">");
    }

    std::string heading(int col) const
    {
        switch (col) {
        case days1col:
            return "1&deg;<br>days";
        case days2col:
            return "2&deg;<br>days";
        case tempcol:
            return ctx_.MetricUnits ? "Brew<br>temp<br>(&deg;C)" : "Brew<br>temp<br>(&deg;F)";
        default:
            return htmlescape(ansitext(list_.cell(col, 0)));
        }
    }

    void writeheadings()
    {
        // The extra cells are inserted at the same columns as in writerow, so headings and data
        // stay lined up.
        for (int col = 0; col <= lastcol_; ++col) {
            if (col == downcol)
                cell("<td>", "Sugar<br>(" + std::string(weightunit(ctx_)) + ")");
            if (col == alccol) {
                cell("<td>", "Orig<br>Grav");
                cell("<td>", "Final<br>Grav");
            }
            cell("<td align=center>", heading(col));
            if (col == lastcol_)
                cell("<td>", "Taste");
        }
        out_.writeline("</tr>");
    }

    const tbaccrec* recordofrow(int row) const
    {
        const std::string text = list_.cell(list_.colcount() - 1, row);
        std::size_t position = 0;
        // The whole cell must be a number from 1 to records_.size(). "3" gives records_[2]. Empty
        // text, "0" or trailing characters give nullptr, and the row is skipped.
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), position);
        if (ec != std::errc() || end != text.data() + text.size() || position < 1
            || position > records_.size())
            return nullptr;
        return records_[position - 1].get();
    }

    void writerow(int row, const tbaccrec& rec)
    {
        out_.writeline("<tr>");
        for (int col = 0; col <= lastcol_; ++col) {
            // The list's text for column 1 is dropped, and the record's name stands in its place.
            if (col == 1) {
                writename(rec);
                continue;
            }
            if (col == downcol)
                writesugar(rec);
            if (col == alccol) {
                writegravity(rec.origgrav);
                writegravity(rec.finalgrav);
            }
            writeplain(col, ansitext(list_.cell(col, row)));
            if (col == lastcol_)
                writetaste(rec);
        }
        out_.writeline("</tr>");
    }

    void writename(const tbaccrec& rec)
    {
        const std::string_view batchname = shortstringview(rec.batchname);
        out_.writeline("<td>");
        text_.clear();
        // An extract shows its batch name, or "Unnamed Extract Brew" when the name is empty, in
        // bold italic. Other kinds show the batch name when it has a non-space, otherwise the kit
        // name in bold only.
        if (rec.recordtype == kindExtract) {
            if (batchname.empty())
                text_ = "Unnamed Extract Brew";
            else
                appendescaped(text_, batchname);
            out_.writeline({ "<FONT SIZE=", ctx_.FontSize, "><b><i>", text_, "</i></b></td>" });
        } else if (batchname.find_first_not_of(' ') != std::string_view::npos) {
            appendescaped(text_, batchname);
            out_.writeline({ "<FONT SIZE=", ctx_.FontSize, "><b><i>", text_, "</i></b></td>" });
        } else {
            appendescaped(text_, shortstringview(rec.kit));
            out_.writeline({ "<FONT SIZE=", ctx_.FontSize, "><b>", text_, "</b></td>" });
        }
    }

    void writesugar(const tbaccrec& rec)
    {
        const double sugar = sugarvalue(rec);
        if (isnotgiven(sugar)) {
            cell("<td align=center>", "-");
            return;
        }
        // The star marks a sugar that may include fermentables: any non-kit brew whose fermkgused
        // is not the exact marker.
        const bool star = rec.recordtype != kindKit && !exactlynotgiven(rec.fermkgused);
        text_.clear();
        appendfixedtext(text_, sugar, 3, ctx_);
        if (star)
            text_ += "<sup>*</sup>";
        cell("<td align=right>", text_);
    }

    void writegravity(std::int32_t gravity)
    {
        if (gravity == notgivenint) {
            cell("<td align=center>", "-");
        } else {
            text_.clear();
            // Gravity is held in thousandths, so 1045 is shown as 1.045.
            appendfixedtext(text_, gravity / 1000.0, 3, ctx_);
            cell("<td align=right>", text_);
        }
    }

    void writeplain(int col, const std::string& text)
    {
        // An empty cell is centred and shows "-". Column 0 is left-aligned, and every other column
        // is right-aligned.
        out_.writeline(text.empty() ? "<td align=center>" : col == 0 ? "<td>" : "<td align=right>");
        font();
        text_.clear();
        appendescaped(text_, text);
        if (col == bottledcol)
            out_.writeline("<b>");
        out_.writeline(text.empty() ? std::string_view("-") : text_);
        if (col == bottledcol)
            out_.writeline("</b>");
        out_.writeline("</td>");
    }

    void writetaste(const tbaccrec& rec)
    {
        // A taste of -1 or 0 both show as "-".
        if (rec.taste != -1 && rec.taste != 0)
            cell("<td align=right>", std::to_string(rec.taste));
        else
            cell("<td align=middle>", "-");
    }

    ReportLines& out_;
    const RecordList& records_;
    const BrewListCells& list_;
    const ReportContext& ctx_;
    const int lastcol_;
    const std::string fontline_;
    // One cell's text at a time, reused so that the rows allocate nothing.
    std::string text_;
};

} // namespace

// A kit shows kgused. An extract shows fermkgused, or kgused when fermkgused is the marker. Other
// kinds add both when both are given, so 1.0 and 0.5 give 1.5, and otherwise show whichever one is
// given.
double sugarvalue(const tbaccrec& rec)
{
    switch (rec.recordtype) {
    case kindKit:
        return rec.kgused;
    case kindExtract:
        return exactlynotgiven(rec.fermkgused) ? rec.kgused : rec.fermkgused;
    default:
        if (exactlynotgiven(rec.fermkgused))
            return rec.kgused;
        if (exactlynotgiven(rec.kgused))
            return rec.fermkgused;
        return rec.kgused + rec.fermkgused;
    }
}

void writebrewsreport(
    ReportLines& out, const RecordList& records, const BrewListCells& list, const ReportContext& ctx)
{
    // The page object lives only for this call, since it holds references to the arguments.
    BrewsPage(out, records, list, ctx).write();
}
