// Reading the CSV files of hydrometer apps and loggers into readings: the
// Tilt app and TiltPi, iSpindel and GravityMon loggers, RAPT and Brewfather
// exports, and any table with a time column and a gravity column. Columns
// are found by their headings; the window's preview lets the user change
// the choice. A file that cannot be read whole gives the line at fault and
// no readings at all.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "readings/delimitedtext.h"
#include "readings/isotime.h"
#include "readings/reading.h"

enum class GravityUnit { sg, plato };
enum class TemperatureUnit { celsius, fahrenheit };

// Where each value is: a column number from 0, or -1 for none.
struct ReadingsColumns {
    int time = -1;
    int gravity = -1;
    int temperature = -1;
    int note = -1;
    int source = -1; // the device's name or the Tilt's colour, for each row
    int gravityunit = -1; // "G" or "P" on each row (GravityMon)
    int temperatureunit = -1; // "C", "F" or "K" on each row (iSpindel)
    int id = -1; // our own export's reading ids
    std::optional<GravityUnit> gravityas; // none: from the heading, the unit column or the values
    TemperatureUnit temperatureas = TemperatureUnit::celsius;
};

struct ReadingsLayout {
    std::string format; // the app the headings show, for the preview; empty when none
    ReadingsColumns columns;
    std::string sourceprefix; // put before the source column's value: "Tilt "
};

// The layout the headings show.
ReadingsLayout guessreadingslayout(const std::vector<std::string>& headings);

struct ReadingsImport {
    std::vector<Reading> readings; // in file order; no brew yet; new ids unless the file has ours
    std::vector<std::string> notes; // where a value was read other than as written
    std::string error; // with the line, when the file cannot be read
    bool ok() const { return error.empty(); }
};

// The most readings one file may bring.
inline constexpr std::size_t maxreadingsperfile = 2'000'000;

// Reads the rows after the heading row. `filename` is the source of
// readings that name none.
ReadingsImport readreadings(const DelimitedText& table, const ReadingsLayout& layout, const LocalZone& zone,
    std::string_view filename);

// Counts the readings that a brew already has (the same time and gravity),
// which an import passes over.
std::size_t countpresent(const std::vector<Reading>& imported, const std::vector<Reading>& existing);
