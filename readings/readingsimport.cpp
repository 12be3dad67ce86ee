/*
 * Turns a parsed delimited table into readings. guessreadingslayout maps headings to columns and
 * units, and readreadings hands the table and a layout to a RowReader that checks, converts and
 * stores each row after the heading row. Gravities end as specific gravity and temperatures as
 * Celsius, and the first row that breaks a rule stops the whole import, quoting that file line. A
 * RowReader reads one table once: it gathers the time column when built, may decide the file's
 * gravity unit from all the values, then reads rows in order into result_, which read() moves out.
 * countpresent stands apart and compares finished readings with a brew's own.
 */
#include "readings/readingsimport.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <initializer_list>
#include <set>
#include <utility>

#include "base/valueparse.h"
#include "readings/fermentation.h"
#include "readings/filetimes.h"

namespace {

// Accepted temperatures in Celsius, checked after any Fahrenheit or Kelvin conversion.
constexpr double lowesttemperature = -10.0;
constexpr double highesttemperature = 110.0;

std::string lower(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// A heading without its unit: "Temperature (°F)" is "temperature".
std::string bareheading(std::string_view heading)
{
    // The cut comes after lowercasing and trimming, so "SG (Plato)" gives "sg", and a heading with
    // nothing before its bracket becomes empty.
    std::string text = lower(strip(heading));
    const std::size_t unit = text.find_first_of("([");
    if (unit != std::string::npos)
        text = strip(text.substr(0, unit));
    return text;
}

bool mentions(std::string_view heading, std::initializer_list<std::string_view> words)
{
    // Substring search over the whole lowercased heading, unit included, so the words must be
    // given in lowercase to match.
    const std::string text = lower(heading);
    return std::any_of(
        words.begin(), words.end(), [&](std::string_view w) { return text.find(w) != std::string::npos; });
}

// The first heading, in the order of `names`, that is one of them.
int findcolumn(const std::vector<std::string>& bare, std::initializer_list<std::string_view> names)
{
    // Names are tried in turn over all headings, so the list order sets priority, not the column
    // order: with both a "gravity" and an "sg" heading, "sg" wins wherever it stands. Only an
    // exact match with the bare heading counts; -1 when none matches.
    for (std::string_view name : names)
        for (std::size_t i = 0; i < bare.size(); ++i)
            if (bare[i] == name)
                return static_cast<int>(i);
    return -1;
}

std::string_view field(const std::vector<std::string>& row, int column)
{
    // A column of -1, or one past the end of a short row, reads as empty, which callers treat as a
    // missing value. The view points into the row's string and is valid only while the table
    // lives.
    return column >= 0 && static_cast<std::size_t>(column) < row.size()
        ? std::string_view(row[std::size_t(column)])
        : std::string_view();
}

// A number with "." or, where the file uses it, "," before the fraction.
bool readnumber(std::string_view raw, double& value)
{
    // Commas become points only when the text has no point, so "1,048" reads 1.048 and "1.048" is
    // left alone. A leading "+" is dropped because std::from_chars does not accept one; the whole
    // stripped text must be consumed and the value must be finite, which rejects "inf", "nan" and
    // trailing units such as "20C".
    std::string text = strip(raw);
    if (text.find('.') == std::string::npos)
        std::replace(text.begin(), text.end(), ',', '.');
    if (!text.empty() && text.front() == '+')
        text.erase(0, 1);
    const char* end = text.data() + text.size();
    const auto [at, code] = std::from_chars(text.data(), end, value);
    return !text.empty() && code == std::errc() && at == end && std::isfinite(value);
}

bool ishexid(std::string_view text)
{
    // Exactly 32 lowercase hex digits; uppercase or any other length does not qualify, and the
    // reading then gets a new id.
    return text.size() == 32 && text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

std::string lineerror(std::size_t line, const std::string& what)
{
    return "Line " + std::to_string(line) + ": " + what;
}

// Reads the table's rows with a layout fixed beforehand.
class RowReader {
public:
    // Keeps references to the table, layout and zone, so all of them must outlive the reader;
    // columns_ refers into the layout. times_ is built here from the whole time column before any
    // row is read, which relies on table_ and columns_ being declared before it.
    RowReader(const DelimitedText& table, const ReadingsLayout& layout, const LocalZone& zone,
        std::string_view filename)
        : table_(table)
        , layout_(layout)
        , columns_(layout.columns)
        , zone_(zone)
        , filename_(filename)
        , times_(timecolumn())
    {
    }

    ReadingsImport read();

private:
    std::vector<std::string_view> timecolumn() const
    {
        std::vector<std::string_view> column;
        for (std::size_t r = 1; r < table_.rows.size(); ++r)
            column.push_back(field(table_.rows[r], columns_.time));
        return column;
    }
    std::optional<GravityUnit> gravityunitofrow(const std::vector<std::string>& row) const;
    bool readrow(const std::vector<std::string>& row, std::size_t line, Reading& reading);
    // Stores the message in result_ and returns false, so readrow can return fail(...) directly;
    // read() then returns only that error.
    bool fail(std::size_t line, const std::string& what)
    {
        result_.error = lineerror(line, what);
        return false;
    }
    GravityUnit decidegravityunit() const;

    const DelimitedText& table_;
    const ReadingsLayout& layout_;
    const ReadingsColumns& columns_;
    const LocalZone& zone_;
    std::string filename_;
    FileTimes times_;
    GravityUnit fileunit_ = GravityUnit::sg;
    ReadingsImport result_;
};

std::optional<GravityUnit> RowReader::gravityunitofrow(const std::vector<std::string>& row) const
{
    // A forced unit beats the row's unit cell. The cell is compared lowercased, so "P" and "Plato"
    // mean Plato and "G" and "SG" mean specific gravity; any other text, blank included, gives
    // nullopt and the caller falls back to fileunit_.
    if (columns_.gravityas)
        return columns_.gravityas;
    const std::string unit = lower(strip(field(row, columns_.gravityunit)));
    if (unit == "p" || unit == "plato" || unit == "\u00b0p")
        return GravityUnit::plato;
    if (unit == "g" || unit == "sg")
        return GravityUnit::sg;
    return std::nullopt;
}

// Specific gravities all lie near 1; anything else in the column is Plato.
GravityUnit RowReader::decidegravityunit() const
{
    // One readable value below 0.9 or above 1.3 turns the whole file to Plato: a column holding
    // 1.050 and 12.5 is read as Plato throughout. Unreadable or blank cells are passed over here.
    for (std::size_t r = 1; r < table_.rows.size(); ++r) {
        double value = 0;
        if (readnumber(field(table_.rows[r], columns_.gravity), value) && (value < 0.9 || value > 1.3))
            return GravityUnit::plato;
    }
    return GravityUnit::sg;
}

bool RowReader::readrow(const std::vector<std::string>& row, std::size_t line, Reading& reading)
{
    // Checks time, then gravity, then temperature, stopping at the first fault, so the error names
    // the first bad value and the partly filled reading is dropped by read().
    const std::string_view time = field(row, columns_.time);
    if (strip(time).empty())
        return fail(line, "there is no time.");
    if (!times_.read(time, zone_, reading.taken))
        return fail(line, "the time \"" + std::string(time) + "\" cannot be read.");
    const std::string_view gravitytext = field(row, columns_.gravity);
    double gravity = 0;
    if (!readnumber(gravitytext, gravity))
        return fail(line, "the gravity \"" + std::string(gravitytext) + "\" cannot be read.");
    // Plato is turned into specific gravity before the range check, so the 0.980 to 1.200 limits
    // apply to the converted value. Without a forced unit or a usable unit cell, fileunit_
    // decides; it stays sg when the file has a unit column, since decidegravityunit runs only
    // without one.
    if (gravityunitofrow(row).value_or(fileunit_) == GravityUnit::plato)
        gravity = gravityofplato(gravity);
    if (gravity < lowestreadinggravity || gravity > highestreadinggravity)
        return fail(
            line, "the gravity \"" + std::string(gravitytext) + "\" is not a gravity from 0.980 to 1.200.");
    reading.gravity = gravity;
    const std::string_view temperaturetext = field(row, columns_.temperature);
    // An empty temperature cell leaves the reading without a temperature instead of failing.
    if (!strip(temperaturetext).empty()) {
        double temperature = 0;
        if (!readnumber(temperaturetext, temperature))
            return fail(line, "the temperature \"" + std::string(temperaturetext) + "\" cannot be read.");
        // A row's own unit cell wins over the column setting: "F" converts even when the layout
        // says Celsius, and the layout's Fahrenheit applies only where the cell is empty. 68 °F
        // becomes 20 °C and 293.15 K becomes 20 °C; any other unit text leaves the value as
        // Celsius.
        const std::string unit = lower(strip(field(row, columns_.temperatureunit)));
        if (unit == "f" || (unit.empty() && columns_.temperatureas == TemperatureUnit::fahrenheit))
            temperature = (temperature - 32.0) * 5.0 / 9.0;
        else if (unit == "k")
            temperature -= 273.15;
        if (temperature < lowesttemperature || temperature > highesttemperature)
            return fail(line, "the temperature \"" + std::string(temperaturetext) + "\" is out of range.");
        reading.temperature = temperature;
    }
    const std::string source = strip(field(row, columns_.source));
    // A blank source cell names the file; otherwise the layout's prefix goes before the cell's
    // text.
    reading.source = source.empty() ? filename_ : layout_.sourceprefix + source;
    reading.note = strip(field(row, columns_.note));
    const std::string_view id = field(row, columns_.id);
    // Ids from the file are kept only in the form ishexid accepts; otherwise a new one is made
    // from the reading's time.
    reading.id = ishexid(id) ? std::string(id) : newreadingid(reading.taken);
    return true;
}

ReadingsImport RowReader::read()
{
    // Row 0 is the heading row, so a file of headings alone has no readings.
    if (table_.rows.size() < 2)
        return { {}, {}, "There are no readings in the file." };
    if (columns_.time < 0 || columns_.gravity < 0)
        return { {}, {}, "Choose the column with the time and the column with the gravity." };
    // The limit counts every row after the heading, those that will be passed over included.
    if (table_.rows.size() - 1 > maxreadingsperfile)
        return { {}, {}, "The file has more than " + std::to_string(maxreadingsperfile) + " readings." };
    // The values decide the unit only when neither a forced unit nor a unit column is set.
    if (!columns_.gravityas && columns_.gravityunit < 0) {
        fileunit_ = decidegravityunit();
        if (fileunit_ == GravityUnit::plato)
            result_.notes.push_back("The gravities are read as degrees Plato.");
    }
    std::size_t withoutgravity = 0;
    result_.readings.reserve(table_.rows.size() - 1);
    for (std::size_t r = 1; r < table_.rows.size(); ++r) {
        const std::vector<std::string>& row = table_.rows[r];
        // Only a row with a time and a blank gravity is counted and skipped; every other row, one
        // without a time included, goes through readrow and can fail.
        if (strip(field(row, columns_.gravity)).empty() && !strip(field(row, columns_.time)).empty()) {
            ++withoutgravity;
            continue;
        }
        Reading reading;
        // table_.lines[r] is the row's line in the file, which the error quotes; on failure the
        // readings and notes gathered so far are dropped.
        if (!readrow(row, table_.lines[r], reading))
            return { {}, {}, result_.error };
        result_.readings.push_back(std::move(reading));
    }
    if (withoutgravity > 0)
        result_.notes.push_back(std::to_string(withoutgravity) + " lines without a gravity are passed over.");
    if (times_.monthfirstassumed())
        result_.notes.push_back(
            "The dates are read month first (10/28/2023): nothing in the file says otherwise.");
    // result_ is moved out, so each reader is read once.
    return std::move(result_);
}

} // namespace

ReadingsLayout guessreadingslayout(const std::vector<std::string>& headings)
{
    // Headings are matched without their units, while the unit checks below look at the full
    // heading, so "Gravity (°P)" is found as the gravity column and also forces Plato.
    std::vector<std::string> bare;
    for (const std::string& heading : headings)
        bare.push_back(bareheading(heading));
    ReadingsLayout layout;
    ReadingsColumns& c = layout.columns;
    c.time = findcolumn(bare,
        { "timepoint", "time", "timestamp", "date", "datetime", "date/time", "date time", "created",
            "created at", "recorded", "logged" });
    c.gravity = findcolumn(bare, { "corr-gravity", "sg", "gravity", "specific gravity", "plato", "\u00b0p" });
    c.temperature = findcolumn(bare, { "temp", "temperature", "temp." });
    c.note = findcolumn(bare, { "comment", "comments", "note", "notes" });
    c.source = findcolumn(bare, { "source", "name", "device", "device name", "color", "colour" });
    c.gravityunit = findcolumn(
        bare, { "gravity-format", "gravity_format", "gravity-unit", "gravity_unit", "gravity unit" });
    c.temperatureunit = findcolumn(
        bare, { "temp_units", "temp-units", "tempunits", "temp_unit", "temp-unit", "temperature unit" });
    c.id = findcolumn(bare, { "id" });
    // A gravity column found by the bare name "plato", or whose heading mentions Plato, is read as
    // Plato on every row.
    if (c.gravity >= 0
        && (bare[std::size_t(c.gravity)] == "plato"
            || mentions(headings[std::size_t(c.gravity)], { "\u00b0p", "plato" })))
        c.gravityas = GravityUnit::plato;
    if (c.temperature >= 0
        && mentions(headings[std::size_t(c.temperature)], { "\u00b0f", "(f)", "[f]", "fahrenheit" }))
        c.temperatureas = TemperatureUnit::fahrenheit;

    // The layout is named for an app by its distinctive headings, tried in this order. Only the
    // "timepoint" layout changes how values are read, forcing Fahrenheit and a source prefix; the
    // others only label the preview.
    const bool tilt = findcolumn(bare, { "timepoint" }) >= 0;
    const bool ispindel = findcolumn(bare, { "angle", "tilt" }) >= 0;
    if (tilt) {
        layout.format = "Tilt app or TiltPi";
        c.temperatureas = TemperatureUnit::fahrenheit; // the Tilt's Temp is in °F
        layout.sourceprefix = "Tilt ";
    } else if (ispindel) {
        layout.format = "iSpindel or GravityMon";
    } else if (std::any_of(headings.begin(), headings.end(),
                   [](const std::string& h) { return mentions(h, { "rapt" }); })) {
        layout.format = "RAPT";
    }
    return layout;
}

ReadingsImport readreadings(const DelimitedText& table, const ReadingsLayout& layout, const LocalZone& zone,
    std::string_view filename)
{
    // A fresh reader on each call, so nothing carries over between reads.
    return RowReader(table, layout, zone, filename).read();
}

std::size_t countpresent(const std::vector<Reading>& imported, const std::vector<Reading>& existing)
{
    // A reading is present when an existing one has exactly the same time and the same gravity
    // double; temperature, note and id are ignored. Each matching imported reading counts, so two
    // identical imported rows that match count as two.
    std::set<std::pair<UtcSeconds, double>> have;
    for (const Reading& r : existing)
        have.insert({ r.taken, r.gravity });
    std::size_t count = 0;
    for (const Reading& r : imported)
        count += have.count({ r.taken, r.gravity });
    return count;
}
