/*
 * Builds the CSV text of readings: the heading, then one CRLF-ended row per reading, its text
 * fields escaped by quoted() and its numbers written with a fixed count of decimals by number().
 */
#include "readings/readingsexport.h"

#include <cstdio>

#include "readings/isotime.h"

namespace {

// A field holding a comma, quote or line break is wrapped in quotes with each inner quote doubled,
// so a"b becomes "a""b"; any other field goes out as it is.
std::string quoted(const std::string& text)
{
    if (text.find_first_of(",\"\r\n") == std::string::npos)
        return text;
    std::string out = "\"";
    for (char c : text) {
        if (c == '"')
            out += '"';
        out += c;
    }
    return out + '"';
}

std::string number(const char* format, double value)
{
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

} // namespace

std::string readingscsv(const std::vector<Reading>& readings)
{
    std::string out = std::string(readingscsvheading) + "\r\n";
    for (const Reading& r : readings) {
        out += isoutc(r.taken) + ',' + number("%.4f", r.gravity) + ','
            + (r.temperature ? number("%.2f", *r.temperature) : std::string()) + ',' + quoted(r.source) + ','
            + quoted(r.note) + ',' + r.id + "\r\n";
    }
    return out;
}
