/*
 * Converts stored metric values back to the units a brew was typed in; metric values pass through
 * unchanged, and converted ones are rounded.
 */
#include "interchange/exchangeunits.h"

#include <cmath>

namespace exchangeunits {

namespace {

double rounded(double value)
{
    // Scales by a million so the rounding keeps six decimals.
    return std::round(value * 1e6) / 1e6;
}

} // namespace

double fromkg(double kg, bool metric)
{
    return metric ? kg : rounded(kg / kgperpound);
}
double fromlitres(double litres, bool metric)
{
    return metric ? litres : rounded(litres / litrespergallon);
}
double fromcelsius(double celsius, bool metric)
{
    return metric ? celsius : rounded(celsius * 9.0 / 5.0 + 32.0);
}

} // namespace exchangeunits
