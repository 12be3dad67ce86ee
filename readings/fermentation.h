// What a brew's readings say: the figures of the fermentation so far and the
// verdict on whether it has finished.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "readings/reading.h"

struct FormatSettings;

inline constexpr UtcSeconds secondsperday = 86400;

// Degrees Plato of a specific gravity and back, by the usual formulas.
double platoofgravity(double gravity);
double gravityofplato(double plato);
// Degrees Fahrenheit of degrees Celsius.
double fahrenheitofcelsius(double celsius);

struct GravityPoint {
    UtcSeconds taken = 0;
    double gravity = 1.0;
};

std::vector<GravityPoint> gravitypoints(const std::vector<Reading>& readings);

// The gravity at a moment, read off the line through the readings around it;
// before the first reading, the first reading's. REQUIRES: points not empty,
// oldest first.
double gravityat(const std::vector<GravityPoint>& points, UtcSeconds when);

struct FermentationFigures {
    std::optional<double> attenuation; // apparent, percent; needs the original gravity
    std::optional<double> alcohol; // percent by volume so far, the editor's formula
    std::optional<double> change24; // gravity change over the 24 hours up to the latest reading
    std::optional<double> change48;
};

// `origgrav` in whole points (1046 for 1.046), notgivenint when not recorded.
// REQUIRES: points oldest first.
FermentationFigures fermentationfigures(const std::vector<GravityPoint>& points, int origgrav);

struct Verdict {
    enum Kind { notenough, fermenting, stable };
    Kind kind = notenough;
    double gravity = 0; // stable: the gravity it rests at
    double change24 = 0; // fermenting: the change in the last 24 hours
};

// The most a gravity may move over the days of the verdict and still count
// as stable.
inline constexpr double stablemovement = 0.001;

// Stable: over the `days` days up to the latest reading the gravity moved by
// no more than 0.001, with readings on at least two of those days (days
// counted back from the latest reading in whole 24 hours). Fermenting: it
// moved more. Not enough readings: fewer than two, or all on one day.
// REQUIRES: points oldest first.
Verdict fermentationverdict(const std::vector<GravityPoint>& points, int days);

// "Stable at 1.010 for 3 days: ready to bottle", "Still fermenting: −0.004 in
// the last 24 hours", "Not enough readings"; gravities as `gravitytext` writes them.
std::string verdicttext(const Verdict& verdict, int days, bool plato);

// The decimals a specific gravity is shown with: four for a wireless
// hydrometer's 1.0123, three for a hydrometer's 1.012.
int gravitydecimals(double gravity);
// A gravity as the user reads it: degrees Plato with one decimal, or the
// specific gravity with its decimals, in the user's number format; no unit.
std::string gravityfigure(double gravity, bool plato, const FormatSettings& fs);

// "1.010", or "2.6 °P".
std::string gravitytext(double gravity, bool plato);
// A change of gravity: "−0.004", "+0.001", "0.000"; in Plato "−1.0 °P".
std::string changetext(double change, bool plato);
