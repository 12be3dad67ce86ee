// The units of the exchange formats against the units a brew was typed in:
// with metric units off, weights are pounds, water imperial gallons and
// temperatures degrees Fahrenheit.
#pragma once

namespace exchangeunits {

inline constexpr double kgperpound = 0.45359237;
inline constexpr double litrespergallon = 4.54609;

inline double tokg(double weight, bool metric)
{
    return metric ? weight : weight * kgperpound;
}
inline double tolitres(double volume, bool metric)
{
    return metric ? volume : volume * litrespergallon;
}
inline double tocelsius(double temp, bool metric)
{
    return metric ? temp : (temp - 32.0) * 5.0 / 9.0;
}

// The way back; values converted by a factor come back rounded to six
// decimals, so that 5 gallons out and in are 5 gallons again.
double fromkg(double kg, bool metric);
double fromlitres(double litres, bool metric);
double fromcelsius(double celsius, bool metric);

} // namespace exchangeunits
