/*
 * Reads the fermentation from gravity points, oldest first. gravityat draws a straight line
 * between the readings around a moment. fermentationfigures and fermentationverdict both use it to
 * compare the latest reading with the gravity a day or two earlier. The text functions write the
 * results, and verdicttext builds on gravitytext and changetext.
 */
#include "readings/fermentation.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>

#include "base/formatsettings.h"
#include "base/tdatetime.h"

namespace {

// Rounding of stored values must not turn 0.001 into "more than 0.001".
constexpr double gravityslack = 1e-9;

std::string printed(const char* format, double value)
{
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

} // namespace

double platoofgravity(double sg)
{
    // A cubic in the gravity: 1.040 gives about 10.0 °P.
    return -616.868 + 1111.14 * sg - 630.272 * sg * sg + 135.997 * sg * sg * sg;
}

double gravityofplato(double plato)
{
    // For 10 °P: 1 + 10 / (258.6 − 10 / 258.2 × 227.1) ≈ 1.0400.
    return 1.0 + plato / (258.6 - plato / 258.2 * 227.1);
}

double fahrenheitofcelsius(double celsius)
{
    return celsius * 9.0 / 5.0 + 32.0;
}

std::vector<GravityPoint> gravitypoints(const std::vector<Reading>& readings)
{
    std::vector<GravityPoint> points;
    points.reserve(readings.size());
    for (const Reading& reading : readings)
        points.push_back({ reading.taken, reading.gravity });
    return points;
}

double gravityat(const std::vector<GravityPoint>& points, UtcSeconds when)
{
    // The first point taken strictly after `when`.
    const auto after = std::upper_bound(
        points.begin(), points.end(), when, [](UtcSeconds t, const GravityPoint& p) { return t < p.taken; });
    if (after == points.begin())
        return points.front().gravity;
    const GravityPoint& before = *(after - 1);
    // After the last reading, the last reading's gravity; an exact hit returns that reading.
    if (after == points.end() || before.taken == when)
        return before.gravity;
    // Points at 0 s with 1.050 and at 7200 s with 1.046, asked at 3600 s: share 0.5, gravity
    // 1.048.
    const double share = double(when - before.taken) / double(after->taken - before.taken);
    return before.gravity + share * (after->gravity - before.gravity);
}

FermentationFigures fermentationfigures(const std::vector<GravityPoint>& points, int origgrav)
{
    FermentationFigures figures;
    if (points.empty())
        return figures;
    const GravityPoint& latest = points.back();
    // Only an original gravity above 1000 points gives attenuation and alcohol.
    if (origgrav > 1000) {
        const double og = origgrav / 1000.0;
        // OG 1050, latest 1.010: (1.050 − 1.010) / 0.050 × 100 = 80 %, and alcohol (1050 − 1010) /
        // 7.5 ≈ 5.3 %.
        figures.attenuation = (og - latest.gravity) / (og - 1.0) * 100.0;
        figures.alcohol = (origgrav - latest.gravity * 1000.0) / 7.5;
    }
    const auto change = [&](int hours) -> std::optional<double> {
        const UtcSeconds from = latest.taken - hours * 3600;
        if (points.front().taken > from)
            return std::nullopt; // the readings do not reach back that far
        return latest.gravity - gravityat(points, from);
    };
    figures.change24 = change(24);
    figures.change48 = change(48);
    return figures;
}

Verdict fermentationverdict(const std::vector<GravityPoint>& points, int days)
{
    Verdict verdict;
    // Fewer than two points or fewer than one day leaves notenough.
    if (points.size() < 2 || days < 1)
        return verdict;
    const GravityPoint& latest = points.back();
    const UtcSeconds start = latest.taken - days * secondsperday;
    double lowest = latest.gravity;
    double highest = latest.gravity;
    std::set<UtcSeconds> daysread;
    // Walks back from the latest reading; a point exactly `days` days old is outside the window.
    for (auto p = points.rbegin(); p != points.rend() && p->taken > start; ++p) {
        lowest = std::min(lowest, p->gravity);
        highest = std::max(highest, p->gravity);
        // The whole days back from the latest reading: readings 30 hours apart fall on days 0 and
        // 1.
        daysread.insert((latest.taken - p->taken) / secondsperday);
    }
    if (highest - lowest > stablemovement + gravityslack) {
        verdict.kind = Verdict::fermenting;
        verdict.change24 = latest.gravity - gravityat(points, latest.taken - secondsperday);
    } else if (daysread.size() >= 2) {
        verdict.kind = Verdict::stable;
        verdict.gravity = latest.gravity;
    }
    return verdict;
}

int gravitydecimals(double gravity)
{
    // 1.0123 gives 1012.3, not whole, so four decimals; 1.012 gives three.
    return std::fabs(gravity * 1000.0 - std::round(gravity * 1000.0)) > 1e-6 ? 4 : 3;
}

std::string gravityfigure(double gravity, bool plato, const FormatSettings& fs)
{
    if (plato)
        return formatfixed(platoofgravity(gravity), 1, fs);
    return formatfixed(gravity, gravitydecimals(gravity), fs);
}

std::string gravitytext(double gravity, bool plato)
{
    return plato ? printed("%.1f \u00b0P", platoofgravity(gravity)) : printed("%.3f", gravity);
}

std::string changetext(double change, bool plato)
{
    // The change is shown as the Plato of water plus the change: −0.004 gives about −1.0 °P.
    const double value = plato ? platoofgravity(1.0 + change) : change;
    const char* format = plato ? "%.1f" : "%.3f";
    std::string text = printed(format, std::fabs(value));
    // A value that prints as all zeros, such as 0.0004 as "0.000", gets no sign.
    const bool zero = text.find_first_not_of("0.") == std::string::npos;
    if (!zero)
        text = (value < 0 ? "\u2212" : "+") + text;
    return plato ? text + " \u00b0P" : text;
}

std::string verdicttext(const Verdict& verdict, int days, bool plato)
{
    switch (verdict.kind) {
    case Verdict::stable:
        return "Stable at " + gravitytext(verdict.gravity, plato) + " for " + std::to_string(days)
            + (days == 1 ? " day" : " days") + ": ready to bottle";
    case Verdict::fermenting:
        return "Still fermenting: " + changetext(verdict.change24, plato) + " in the last 24 hours";
    case Verdict::notenough:
        break;
    }
    return "Not enough readings";
}
