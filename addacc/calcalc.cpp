/*
 * Turns the typed gravities into alcohol by volume. Out-of-range gravities are reported first, and
 * a missing gravity clears the field quietly. The final gravity is then raised by tempcorrection
 * for the reading temperature, and primingallowance is added. The result tells the editor whether
 * to clear or write the field, and which warning to show.
 */
#include "addacc/calcalc.h"

#include "base/valueparse.h"
#include "records/tbaccrec.h"

// Thresholds are checked from coldest up, and the first band that holds the temperature wins. For
// example, 75 °F passes the 74 limit and stops at the 80 band, giving 2.0 points; anything above
// 102 gives 6.8.
double tempcorrection(double f)
{
    if (f < 52)
        return -0.6;
    if (f < 57)
        return -0.3;
    if (f <= 62)
        return 0.0;
    struct Band {
        double upto;
        double points;
    };
    static constexpr Band bands[] = { { 65, 0.4 }, { 70, 0.9 }, { 74, 1.5 }, { 80, 2.0 }, { 83, 2.6 },
        { 90, 3.4 }, { 93, 4.0 }, { 97, 5.0 }, { 102, 5.9 } };
    for (const Band& band : bands) {
        if (f <= band.upto)
            return band.points;
    }
    return 6.8;
}

namespace {

// Half a percent for the sugar that primes a metric batch (0.18 kg); an
// imperial weight counts as the usual dose whatever it is.
double primingallowance(double weight, bool metricunits)
{
    if (isnotgiven(weight) || weight < 0.001)
        return 0.0;
    return metricunits ? weight / 0.18 * 0.5 : 0.5;
}

bool readable(int gravity)
{
    return gravity >= lowestgravity && gravity <= highestgravity;
}

std::string outofrange(const char* which)
{
    return std::string(which) + " gravity must be from " + std::to_string(lowestgravity) + " to "
        + std::to_string(highestgravity) + ".";
}

} // namespace

AlcoholResult calcalc(const AlcoholInput& in, bool metricunits, const FormatSettings& fs)
{
    const int og = getint(in.origgrav);
    const int fg = getint(in.finalgrav);
    // A gravity below zero counts as not typed, so only a typed gravity can raise a range warning.
    if (og >= 0 && !readable(og))
        return { AlcoholResult::clear, {}, outofrange("Original") };
    if (fg >= 0 && !readable(fg))
        return { AlcoholResult::clear, {}, outofrange("Final"), true };
    if (og < 0 || fg < 0)
        return { AlcoholResult::clear, {}, {} };
    double fgc = fg;
    double temp = getreal(in.brewtemp, fs);
    if (!isnotgiven(temp)) {
        // Both scales meet at -40, so 20 °C gives 60 * 9 / 5 - 40 = 68 °F.
        if (metricunits)
            temp = (temp + 40) * 9 / 5 - 40;
        fgc += tempcorrection(temp);
    }
    if (og <= fgc)
        return { AlcoholResult::clear, {}, notgreaterwarning };
    // For example, 1050 over 1010 at 60 °F with no sugar gives 40 / 7.5 = 5.33, written as 5.3.
    const double abv = (og - fgc) / 7.5 + primingallowance(getreal(in.pskgused, fs), metricunits);
    return { AlcoholResult::write, formatfixed(abv, 1, fs), {} };
}
