/*
 * Draws a brew's gravity readings as an SVG chart and returns its text lines. For each call a
 * FermentationChart is built. Its constructor decides whether the original-gravity mark applies,
 * which needs a plausible gravity and a usable date down, and whether the final-gravity mark
 * applies. It also decides whether there is a temperature axis, which widens the right margin.
 * draw() then works in a fixed order: makescales must run first, because the axes, lines, marks
 * and legend all map values through the time_, gravity_ and temperature_ scales. Gravities are
 * shown in degrees Plato when the context asks for it, and temperatures are shown through
 * shownheat.
 */
#include "reports/fermentationchart.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "base/calendar.h"
#include "base/codepage.h"
#include "base/formatsettings.h"
#include "base/thinline.h"
#include "mainform/brewrows.h"
#include "readings/fermentation.h"
#include "records/tbaccrec.h"
#include "reports/chartscale.h"
#include "reports/reportcontext.h"
#include "reports/svgwriter.h"

namespace {

// The plot sits inside these pixel bounds. The 40 pixels below plotbottom hold the date labels,
// which are drawn at plotbottom + 16, and plotright_ is chosen per chart in the constructor.
constexpr int chartwidth = 640;
constexpr int chartheight = 320;
constexpr double plotleft = 70;
constexpr double plottop = 36;
constexpr double plotbottom = chartheight - 40;

constexpr std::string_view framepaint = R"(fill="#ffffff" stroke="#808080")";
constexpr std::string_view gridpaint = R"(stroke="#e0e0e0")";
constexpr std::string_view gravitypaint
    = R"(fill="none" stroke="#1f4e9a" stroke-width="2" stroke-linejoin="round")";
constexpr std::string_view temperaturepaint
    = R"(fill="none" stroke="#c0392b" stroke-width="1.5" stroke-linejoin="round")";
constexpr std::string_view dailypaint = R"(fill="#1f4e9a" stroke="#ffffff")";
constexpr std::string_view ogpaint = R"(fill="#a05a00" stroke="#ffffff")";
// Shares the original-gravity mark's colour, so both marks of recorded values look alike; the dash
// pattern tells the final-gravity line apart.
constexpr std::string_view fgpaint = R"(stroke="#a05a00" stroke-width="1.5" stroke-dasharray="6 4")";
// Same colour as the temperature line, so the right-hand axis labels match their curve.
constexpr std::string_view temperaturelabel = R"(fill="#c0392b")";

// A line as drawn: a few points a pixel column.
std::vector<SvgPoint> thinned(const std::vector<SvgPoint>& points)
{
    // thinline is told how to read each SvgPoint's x and y through the two accessors.
    return thinline(
        points, [](const SvgPoint& p) { return p.x; }, [](const SvgPoint& p) { return p.y; });
}

// Gravities no brew has: a mark of one is left off rather than squash the
// readings into a line.
bool plausible(double gravity)
{
    // Both bounds are inclusive.
    return gravity >= lowestreadinggravity && gravity <= highestreadinggravity;
}

// Roughly how wide a text of 11-pixel letters is.
double textwidth(std::string_view utf8)
{
    // Counts characters, not bytes: each readutf8 call steps `at` on, and `letters` counts the
    // calls. For example, "Gravity" has 7 letters, which gives 43.4 pixels.
    std::size_t letters = 0;
    for (std::size_t at = 0; at < utf8.size(); ++letters)
        readutf8(utf8, at);
    return double(letters) * 6.2;
}

class FermentationChart {
public:
    // Stored gravities are divided by 1000, so 1050 becomes 1.05. The original-gravity mark also
    // needs a date down that isoutdate rejects and isdatetimeinrange accepts, because the mark is
    // placed at that date on the time axis. With temperatures plotright_ is 640 - 64 = 576;
    // without them it is 616.
    FermentationChart(const tbaccrec& rec, const std::vector<ReportReading>& readings,
        const std::vector<std::size_t>& daily, const ReportContext& ctx)
        : readings_(readings)
        , daily_(daily)
        , ctx_(ctx)
        , svg_(chartwidth, chartheight, "Fermentation of " + titlename(rec))
    {
        if (plausible(rec.origgrav / 1000.0) && !isoutdate(rec.down) && isdatetimeinrange(rec.down)) {
            og_ = rec.origgrav / 1000.0;
            down_ = rec.down;
        }
        if (plausible(rec.finalgrav / 1000.0))
            fg_ = rec.finalgrav / 1000.0;
        hastemperature_ = std::any_of(readings.begin(), readings.end(),
            [](const ReportReading& r) { return r.temperature.has_value(); });
        plotright_ = chartwidth - (hastemperature_ ? 64.0 : 24.0);
    }

    std::vector<std::string> draw()
    {
        makescales();
        drawaxes();
        drawlines();
        drawmarks();
        drawlegend();
        return svg_.finish();
    }

private:
    static std::string titlename(const tbaccrec& rec)
    {
        const std::string name = brewname(rec);
        // find_first_not_of returns npos for an empty name as well as for an all-blank one, so
        // both get "the brew".
        return name.find_first_not_of(' ') == std::string::npos ? "the brew" : name;
    }

    double shown(double gravity) const { return ctx_.PlatoGravity ? platoofgravity(gravity) : gravity; }
    std::string heatunit() const { return ctx_.MetricUnits ? "\u00b0C" : "\u00b0F"; }
    std::string gravitylabel(double gravity) const
    {
        // Only the Plato form gets a unit suffix; specific gravity is printed bare.
        return gravityfigure(gravity, ctx_.PlatoGravity, ctx_.fs) + (ctx_.PlatoGravity ? " \u00b0P" : "");
    }
    SvgPoint gravityat(const ReportReading& r) const
    {
        return { time_.at(r.local), gravity_.at(shown(r.gravity)) };
    }

    void makescales()
    {
        // Although the readings are in the order they were taken, their local times can step back,
        // so first and last are still taken as the minimum and maximum over every reading.
        double first = readings_.front().local;
        double last = readings_.back().local;
        double low = shown(readings_.front().gravity);
        double high = low;
        // These bounds are read only when some reading has a temperature, which is the only case
        // in which they get replaced.
        double coolest = 1e300;
        double warmest = -1e300;
        for (const ReportReading& r : readings_) {
            first = std::min(first, r.local);
            last = std::max(last, r.local);
            low = std::min(low, shown(r.gravity));
            high = std::max(high, shown(r.gravity));
            if (r.temperature) {
                coolest = std::min(coolest, shownheat(*r.temperature, ctx_));
                warmest = std::max(warmest, shownheat(*r.temperature, ctx_));
            }
        }
        // The marks widen the gravity range so they fall inside the plot, and the date down widens
        // the time range for the same reason.
        for (const std::optional<double>& mark : { og_, fg_ })
            if (mark) {
                low = std::min(low, shown(*mark));
                high = std::max(high, shown(*mark));
            }
        if (og_) {
            first = std::min(first, down_);
            last = std::max(last, down_);
        }
        time_ = timescale(first, last, plotleft, plotright_);
        // plotbottom is passed before plottop, so a low value maps to the bottom of the plot.
        // Plato and specific gravity take different scale parameters: 0.1 and 1, against 0.001 and
        // 3.
        gravity_ = ctx_.PlatoGravity ? valuescale(low, high, plotbottom, plottop, 0.1, 1)
                                     : valuescale(low, high, plotbottom, plottop, 0.001, 3);
        if (hastemperature_)
            temperature_ = valuescale(coolest, warmest, plotbottom, plottop, 0.5, 0);
    }

    void drawaxes()
    {
        svg_.rect(plotleft, plottop, plotright_ - plotleft, plotbottom - plottop, framepaint);
        for (int i = 0; i <= gravity_.ticks(); ++i) {
            const double y = gravity_.at(gravity_.tick(i));
            // The first and last ticks get a label but no grid line.
            if (i != 0 && i != gravity_.ticks())
                svg_.line({ plotleft, y }, { plotright_, y }, gridpaint);
            // The labels are right-aligned 6 pixels left of the plot, and the +4 lowers the text
            // to sit level with its tick.
            svg_.text({ plotleft - 6, y + 4 }, formatfixed(gravity_.tick(i), gravity_.decimals, ctx_.fs),
                SvgWriter::Anchor::end);
        }
        for (int i = 0; i <= time_.ticks(); ++i) {
            const double x = time_.at(time_.tick(i));
            if (i != 0 && i != time_.ticks())
                svg_.line({ x, plottop }, { x, plotbottom }, gridpaint);
            svg_.text({ x, plotbottom + 16 }, formatdate(time_.tick(i), ctx_.fs), SvgWriter::Anchor::middle);
        }
        const double middle = (plottop + plotbottom) / 2;
        svg_.text({ 18, middle }, ctx_.PlatoGravity ? "Gravity (\u00b0P)" : "Gravity",
            SvgWriter::Anchor::middle, {}, true);
        // Without temperatures the right margin holds nothing, so the right-hand axis is skipped.
        if (!hastemperature_)
            return;
        for (int i = 0; i <= temperature_.ticks(); ++i)
            svg_.text({ plotright_ + 6, temperature_.at(temperature_.tick(i)) + 4 },
                formatfixed(temperature_.tick(i), temperature_.decimals, ctx_.fs), SvgWriter::Anchor::start,
                temperaturelabel);
        svg_.text({ chartwidth - 8.0, middle }, "Temperature (" + heatunit() + ")", SvgWriter::Anchor::middle,
            temperaturelabel, true);
    }

    void drawlines()
    {
        std::vector<SvgPoint> heat;
        std::vector<SvgPoint> gravity;
        gravity.reserve(readings_.size());
        for (const ReportReading& r : readings_) {
            gravity.push_back(gravityat(r));
            // A reading with a temperature means hastemperature_ is set, so temperature_ was built
            // by makescales.
            if (r.temperature)
                heat.push_back({ time_.at(r.local), temperature_.at(shownheat(*r.temperature, ctx_)) });
        }
        // The temperature line is drawn first; SVG paints later shapes on top, so the gravity line
        // stays visible where the two cross.
        if (!heat.empty())
            svg_.polyline(thinned(heat), temperaturepaint);
        svg_.polyline(thinned(gravity), gravitypaint);
    }

    void drawmarks()
    {
        if (fg_) {
            const double y = gravity_.at(shown(*fg_));
            svg_.line({ plotleft, y }, { plotright_, y }, fgpaint, "Final gravity " + gravitylabel(*fg_));
        }
        if (og_)
            svg_.circle({ time_.at(down_), gravity_.at(shown(*og_)) }, 5.5, ogpaint,
                "Original gravity " + gravitylabel(*og_) + ", " + formatdate(down_, ctx_.fs));
        // The daily dots come last so they sit on top of the line and the marks. Each entry of
        // daily_ is an index into readings_.
        for (std::size_t at : daily_)
            svg_.circle(gravityat(readings_[at]), 3, dailypaint, tip(readings_[at]));
    }

    // What the pointer on a reading's dot shows: when, the gravity, the
    // temperature and the note.
    std::string tip(const ReportReading& r) const
    {
        // For example: the date, the time, ": ", the gravity label, then ", 18.5 °C" when there is
        // a temperature and ", " plus the note when there is a note.
        std::string text = formatdate(r.local, ctx_.fs) + " " + formattime(r.local, ctx_.fs) + ": "
            + gravitylabel(r.gravity);
        if (r.temperature)
            text += ", " + formatfixed(shownheat(*r.temperature, ctx_), 1, ctx_.fs) + " " + heatunit();
        if (!r.note.empty())
            text += ", " + r.note;
        return text;
    }

    void drawlegend()
    {
        // The legend runs left to right from plotleft, on y = 18, which lies above the plot top at
        // 36.
        constexpr double y = 18;
        double x = plotleft;
        const auto entry = [&](const std::string& name) {
            svg_.text({ x + 24, y + 4 }, name);
            // Each entry takes 24 pixels for its sample, then its text width, then an 18-pixel
            // gap. "Gravity" therefore moves the next entry 24 + 43.4 + 18 = 85.4 pixels to the
            // right.
            x += 24 + textwidth(name) + 18;
        };
        svg_.line({ x, y }, { x + 18, y }, gravitypaint);
        entry("Gravity");
        // Entries appear under the same conditions that drawlines and drawmarks use to draw those
        // series.
        if (hastemperature_) {
            svg_.line({ x, y }, { x + 18, y }, temperaturepaint);
            entry("Temperature");
        }
        if (og_) {
            svg_.circle({ x + 9, y }, 5.5, ogpaint);
            entry("Original gravity");
        }
        if (fg_) {
            svg_.line({ x, y }, { x + 18, y }, fgpaint);
            entry("Final gravity");
        }
    }

    const std::vector<ReportReading>& readings_;
    const std::vector<std::size_t>& daily_;
    const ReportContext& ctx_;
    SvgWriter svg_;
    // og_ and down_ are set together: down_ has meaning only while og_ holds a value.
    std::optional<double> og_;
    TDateTime down_ = 0;
    std::optional<double> fg_;
    bool hastemperature_ = false;
    // Set in the constructor, before makescales reads it.
    double plotright_;
    Scale time_;
    Scale gravity_;
    Scale temperature_;
};

} // namespace

std::vector<std::string> fermentationchart(const tbaccrec& rec, const std::vector<ReportReading>& readings,
    const std::vector<std::size_t>& daily, const ReportContext& ctx)
{
    // The temporary chart holds references to the arguments only until draw() returns.
    return FermentationChart(rec, readings, daily, ctx).draw();
}
