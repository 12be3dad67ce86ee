/*
 * Parses a hydrometer's posted body into one DeviceReading or a refusal. The iSpindel path reads a
 * flat JSON object and the Tilt path reads form fields. Both pass gravity and temperature through
 * the same range checks. Every refusal after the body was read carries the token it held, if any.
 * Numbers are read with from_chars, so the locale has no say in the decimal point.
 */
#include "receiver/devicereading.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <map>

#include "readings/fermentation.h"
#include "receiver/flatjson.h"
#include "receiver/formdata.h"

namespace {

std::optional<double> numberin(std::string_view text)
{
    // Only spaces are trimmed; a tab or other blank around the number gets it refused.
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    double d = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), d);
    // The whole trimmed text must be the number, so "1.05x" and "" are refused. A leading "+" is
    // refused by from_chars itself, and "inf" or "nan" by the isfinite test.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(d))
        return std::nullopt;
    return d;
}

// A JSON member as a number; devices send some numbers as strings.
std::optional<double> numbermember(const FlatJson& json, const std::string& name)
{
    const auto it = json.members.find(name);
    if (it == json.members.end())
        return std::nullopt;
    if (const double* d = std::get_if<double>(&it->second))
        return std::isfinite(*d) ? std::optional(*d) : std::nullopt;
    if (const std::string* s = std::get_if<std::string>(&it->second))
        return numberin(*s);
    return std::nullopt;
}

std::string textmember(const FlatJson& json, const std::string& name)
{
    const auto it = json.members.find(name);
    if (it == json.members.end())
        return {};
    if (const std::string* s = std::get_if<std::string>(&it->second))
        return *s;
    if (const double* d = std::get_if<double>(&it->second)) {
        char buffer[32];
        const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, *d);
        // A number asked for as text is written in its shortest form that reads back the same: an
        // ID sent as 1234567 gives "1234567".
        return error == std::errc() ? std::string(buffer, end) : std::string();
    }
    return {};
}

ReadingParse refused(std::string token, std::string problem)
{
    return { std::nullopt, std::move(token), std::move(problem) };
}

// How a device says its gravity. An iSpindel's formula may give either, and
// the two ranges tell them apart (a value in the SG range is SG).
enum class GravityScale { sg, plato, either };

// The gravity as specific gravity, or why it cannot be one.
std::optional<double> sanegravity(double value, GravityScale unit, std::string* problem)
{
    // Under `either`, a value in the SG range stays SG, so 1.048 stays 1.048 while 12 goes on to
    // the Plato test. A value below the SG range is refused, not read as °P.
    if (unit != GravityScale::plato && value >= lowestreadinggravity && value <= highestreadinggravity)
        return value;
    const bool maybeplato
        = unit == GravityScale::plato || (unit == GravityScale::either && value > highestreadinggravity);
    if (maybeplato && value >= 0 && value <= highestplato)
        return gravityofplato(value);
    *problem = "gravity out of range";
    return std::nullopt;
}

// The temperature in °C, or why it is not a sane one.
std::optional<double> sanetemperature(double value, char unit, std::string* problem)
{
    double celsius = value;
    // For example, 68 °F gives (68 - 32) * 5 / 9 = 20 °C.
    if (unit == 'F')
        celsius = (value - 32) * 5 / 9;
    else if (unit == 'K')
        celsius = value - 273.15;
    else if (unit != 'C') {
        *problem = "unknown temperature unit";
        return std::nullopt;
    }
    // A small allowance, so that the ends written in °F or K are in range.
    if (celsius < lowesttemperature - 1e-9 || celsius > highesttemperature + 1e-9) {
        *problem = "temperature out of range";
        return std::nullopt;
    }
    return celsius;
}

char unitletter(const std::string& units)
{
    // No unit means °C. Only the first letter counts, in either case, so "c", "Celsius" and "F"
    // are all read.
    return units.empty() ? 'C' : char(std::toupper(static_cast<unsigned char>(units.front())));
}

} // namespace

ReadingParse readispindeljson(std::string_view body)
{
    const std::optional<FlatJson> json = readflatjson(body);
    // Nothing could be read, so there is no token to report either.
    if (!json)
        return refused({}, "not a JSON object");
    DeviceReading reading;
    reading.device = textmember(*json, "name");
    reading.deviceid = textmember(*json, "ID");
    const std::string token = textmember(*json, "token");
    // The token is already read, so this refusal still reports it.
    if (reading.device.empty())
        return refused(token, "no device name");
    // GravityMon's corrected gravity is used when present; otherwise the plain one is.
    std::optional<double> gravity = numbermember(*json, "corr-gravity");
    if (!gravity)
        gravity = numbermember(*json, "gravity");
    if (!gravity)
        return refused(token, "no gravity");
    const std::string format = textmember(*json, "gravity-format");
    std::string problem;
    // Only "P" or "G", in either case, fix the scale; a missing or other format gives `either`.
    const std::optional<double> sg = sanegravity(*gravity,
        format == "P" || format == "p"       ? GravityScale::plato
            : format == "G" || format == "g" ? GravityScale::sg
                                             : GravityScale::either,
        &problem);
    if (!sg)
        return refused(token, problem);
    reading.gravity = *sg;
    // Temperature is optional. An absent one leaves it empty, but one that is present and out of
    // range, or in an unknown unit, refuses the whole reading.
    if (const std::optional<double> t = numbermember(*json, "temperature")) {
        reading.temperature = sanetemperature(*t, unitletter(textmember(*json, "temp_units")), &problem);
        if (!reading.temperature)
            return refused(token, problem);
    }
    // The battery value is taken as sent, without a range check; a missing or non-numeric one is
    // left empty.
    reading.battery = numbermember(*json, "battery");
    return { reading, token, {} };
}

ReadingParse readtiltform(std::string_view body)
{
    const std::map<std::string, std::string> fields = readformfields(body);
    const auto field = [&fields](const char* name) {
        const auto it = fields.find(name);
        return it == fields.end() ? std::string() : it->second;
    };
    const std::string token = field("token");
    DeviceReading reading;
    const std::string colour = field("Color");
    // The device name is built from the colour, so "RED" gives "Tilt RED".
    if (colour.empty())
        return refused(token, "no Tilt colour");
    reading.device = "Tilt " + colour;
    // A missing SG field is the empty string, which numberin refuses, so it counts as no gravity.
    const std::optional<double> sg = numberin(field("SG"));
    if (!sg)
        return refused(token, "no gravity");
    std::string problem;
    // A Tilt's SG is always read as specific gravity, never as °P.
    const std::optional<double> gravity = sanegravity(*sg, GravityScale::sg, &problem);
    if (!gravity)
        return refused(token, problem);
    reading.gravity = *gravity;
    if (const std::optional<double> t = numberin(field("Temp"))) {
        // A Tilt's Temp is always taken as °F.
        reading.temperature = sanetemperature(*t, 'F', &problem);
        if (!reading.temperature)
            return refused(token, problem);
    }
    return { reading, token, {} };
}
