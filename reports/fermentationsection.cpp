/*
 * Builds the Fermentation section of the details page from a brew's readings. lastofeachday picks
 * the index of each day's last reading, and the same indices drive both the chart's dots and the
 * table's rows, so the two always show the same readings. writefermentationsection writes a
 * heading, the chart's SVG lines inside a centred block, the table, then a rule. shownheat is
 * shared with the chart, so both show the same temperature unit.
 */
#include "reports/fermentationsection.h"

#include <cmath>
#include <map>

#include "readings/fermentation.h"
#include "reports/fermentationchart.h"
#include "reports/reportcontext.h"
#include "reports/reportlines.h"

std::vector<std::size_t> lastofeachday(const std::vector<ReportReading>& readings)
{
    // The last one seen of a day is its last: the clock going back at the end
    // of summer time may bring an earlier day again, so it is not enough to
    // watch for the day to change.
    std::map<double, std::size_t> last;
    // The day is the whole part of the local time. For example, readings at 5.25, 5.9 and 6.1 give
    // {5: 1, 6: 2}. A later index with the same day overwrites an earlier one. Non-finite times
    // are skipped, since a NaN key would break the map's ordering.
    for (std::size_t at = 0; at < readings.size(); ++at)
        if (std::isfinite(readings[at].local))
            last[std::floor(readings[at].local)] = at;
    std::vector<std::size_t> daily;
    daily.reserve(last.size());
    // The map is sorted by day, so the result comes out day by day even if the clock went back.
    for (const auto& [day, at] : last)
        daily.push_back(at);
    return daily;
}

double shownheat(double celsius, const ReportContext& ctx)
{
    // Converts only for the non-metric case; metric readings are returned as stored.
    return ctx.MetricUnits ? celsius : fahrenheitofcelsius(celsius);
}

namespace {

class FermentationTable {
public:
    FermentationTable(ReportLines& out, const ReportContext& ctx)
        : out_(out)
        , ctx_(ctx)
    {
    }

    void write(const std::vector<ReportReading>& readings, const std::vector<std::size_t>& daily)
    {
        out_.writeline("<table BORDER=\"1\"  CELLPADDING=\"3\" CELLSPACING=\"0\" align=center>");
        cell("<caption>", "The last reading of each day", "</caption>");
        out_.writeline("<tr>");
        cell("<th>", "Date", "</th>");
        cell("<th>", "Time", "</th>");
        cell("<th>", ctx_.PlatoGravity ? "Gravity (&deg;P)" : "Gravity", "</th>");
        cell("<th>", ctx_.MetricUnits ? "Temperature (&deg;C)" : "Temperature (&deg;F)", "</th>");
        out_.writeline("</tr>");
        // Only the chosen daily readings become rows; the chart still plots every reading.
        for (std::size_t at : daily)
            row(readings[at]);
        out_.writeline("</table>");
    }

private:
    // A cell as the rest of the page writes one: its tag, the font-tag line,
    // then its text.
    void cell(std::string_view open, std::string_view text, std::string_view close)
    {
        out_.writeline(open);
        writefontline(out_, ctx_);
        out_.writeline({ text, close });
    }

    void row(const ReportReading& reading)
    {
        out_.writeline("<tr>");
        // floor keeps only the date part of the time, and the time gets its own cell.
        cell("<td>", datetext(std::floor(reading.local), ctx_), "</td>");
        cell("<td>", ansitext(formattime(reading.local, ctx_.fs)), "</td>");
        cell("<td align=right>", gravity(reading.gravity), "</td>");
        cell("<td align=right>", temperature(reading.temperature), "</td>");
        out_.writeline("</tr>");
    }

    std::string gravity(double sg) const { return ansitext(gravityfigure(sg, ctx_.PlatoGravity, ctx_.fs)); }

    std::string temperature(const std::optional<double>& celsius) const
    {
        // A missing temperature gives a one-blank cell, as the other "orblank" values do.
        if (!celsius)
            return " ";
        return fixedtext(shownheat(*celsius, ctx_), 1, ctx_);
    }

    ReportLines& out_;
    const ReportContext& ctx_;
};

} // namespace

void writefermentationsection(ReportLines& out, const tbaccrec& rec,
    const std::vector<ReportReading>& readings, const ReportContext& ctx)
{
    // Returning early here also keeps fermentationchart from being called with no readings.
    if (readings.empty())
        return;
    const std::vector<std::size_t> daily = lastofeachday(readings);
    out.writeline("<h3 align=center>Fermentation</h3>");
    out.writeline("<div align=center>");
    for (const std::string& line : fermentationchart(rec, readings, daily, ctx))
        out.writeline(line);
    out.writeline("</div>");
    FermentationTable(out, ctx).write(readings, daily);
    out.writeline("<hr>");
}
