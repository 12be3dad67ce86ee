// The alcohol content of a brew from its gravities, corrected for the
// hydrometer's temperature and allowing for the priming sugar. Works on the
// texts of the editor's fields.
#pragma once

#include <string>
#include <string_view>

#include "base/formatsettings.h"

// Gravity points to add to a final gravity read at `fahrenheit` degrees.
double tempcorrection(double fahrenheit);

struct AlcoholInput {
    std::string_view origgrav; // whole gravity points: 1042 for 1.042
    std::string_view finalgrav;
    std::string_view brewtemp; // Celsius under metric units, else Fahrenheit
    std::string_view pskgused; // priming sugar, kg or lbs
};

// The gravities a hydrometer reads, as typed: 990 for 0.990 to 1200 for 1.200.
// Outside them the alcohol figure would be nonsense.
inline constexpr int lowestgravity = 990;
inline constexpr int highestgravity = 1200;

struct AlcoholResult {
    enum Action {
        // A gravity is missing, out of range or not above the final one: empty
        // the alcohol field, so that no figure of other gravities stays and is
        // saved.
        clear,
        write, // write `text`
    };
    Action action = clear;
    std::string text; // percent by volume, one decimal
    std::string warning; // why no alcohol is shown; empty: hide the warning
    bool aboutfinal = false; // the warning is about the final gravity
};

inline constexpr const char* notgreaterwarning = "Original gravity is not greater than final gravity.";

AlcoholResult calcalc(const AlcoholInput& input, bool metricunits, const FormatSettings& fs);
