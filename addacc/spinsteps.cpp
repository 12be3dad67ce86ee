/*
 * Computes a spin button's next text for its field. Gravities step by whole points through
 * stepgravity; weights, water and temperature step by realspin's step and are shown to its
 * decimals; dates step by one day. A field with no readable number gets a starting value, chosen
 * by units for the real fields. Stepping down from below one step empties the field.
 */
#include "addacc/spinsteps.h"

#include <cstdint>

#include "base/valueparse.h"
#include "records/tbaccrec.h"

namespace {

struct RealSpin {
    double step;
    int decimals;
    double metricstart;
    double imperialstart;
};

// Each entry gives the step, decimals shown, then the metric and imperial starting values. Water
// starts at 23 or 5, and temperature at 21 or 70.
RealSpin realspin(SpinField field)
{
    switch (field) {
    case SpinField::kgused:
        return { 0.05, 3, 1.0, 1.0 };
    case SpinField::pskgused:
        return { 0.05, 3, 0.18, 0.18 };
    case SpinField::fermkg:
        return { 0.05, 3, 1.0, 1.0 };
    case SpinField::water:
        return { 0.1, 1, 23.0, 5.0 };
    default:
        return { 1.0, 1, 21.0, 70.0 }; // brewing temperature
    }
}

std::string stepgravity(SpinField field, std::string_view text, bool up)
{
    const std::int64_t value = getint(text);
    // A text getint cannot read gets the usual starting gravity for its field instead of a step.
    if (value == -1)
        return field == SpinField::origgrav ? "1042" : "1006";
    if (up)
        return std::to_string(value + 1);
    // Stepping down from 0 or below empties the field; from 1 it gives "0".
    return value <= 0 ? std::string() : std::to_string(value - 1);
}

} // namespace

std::string stepnumber(
    SpinField field, std::string_view text, bool up, bool metricunits, const FormatSettings& fs)
{
    if (field == SpinField::origgrav || field == SpinField::finalgrav)
        return stepgravity(field, text, up);
    const RealSpin spin = realspin(field);
    const double value = getreal(text, fs);
    if (isnotgiven(value))
        return formatfixed(metricunits ? spin.metricstart : spin.imperialstart, spin.decimals, fs);
    if (up)
        return formatfixed(value + spin.step, spin.decimals, fs);
    // Below one step the field empties rather than going negative: 0.03 stepping down by 0.05
    // gives empty text, while 0.05 gives 0.000.
    if (value < spin.step)
        return {};
    return formatfixed(value - spin.step, spin.decimals, fs);
}

std::optional<std::string> stepdate(std::string_view text, bool up, const FormatSettings& fs)
{
    const std::string stripped = strip(text);
    TDateTime date = 0;
    if (stripped.empty() || !parsedate(stripped, fs, date))
        return std::nullopt;
    // Adds or takes one day from the parsed value, then formats it back as a date.
    return formatdate(date + (up ? 1 : -1), fs);
}
