// Numbers: the fixed-point and general forms, grouped integers and parsing.
#include "base/formatsettings.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "base/decimaldigits.h"
#include "base/tailwriter.h"

namespace {

// Digits [from, to) of d, '0' where d has none.
void putdigits(TailWriter& out, const Decimal& d, int from, int to)
{
    for (int i = from; i < to; ++i)
        out.put(d.at(i));
}

// 1.234568E10, 1E-5: the mantissa without trailing zeros, then the exponent.
void putexponentform(TailWriter& out, const Decimal& d, const FormatSettings& fs)
{
    if (d.negative)
        out.put('-');
    // d.digits[0] needs at least one digit; both callers reach here only when count > 0.
    out.put(d.digits[0]);
    if (d.count > 1) {
        out.put(fs.decimalSeparator);
        putdigits(out, d, 1, d.count);
    }
    out.put('E');
    // One less than d.exponent because Decimal holds 0.d1d2... x 10^exponent: 0.1234568 x 10^11
    // prints as 1.234568E10.
    out.putnumber(d.exponent - 1, 1);
}

// The sign and the digits before the decimal separator.
void putintegerpart(TailWriter& out, const Decimal& d)
{
    if (d.negative)
        out.put('-');
    // An exponent of 0 or below means the value is under 1 (0.05 is 0.5 x 10^-1), so a single 0
    // stands before the separator.
    if (d.count == 0 || d.exponent <= 0)
        out.put('0');
    else
        putdigits(out, d, 0, d.exponent);
}

void appendnonfinite(std::string& out, double value)
{
    out += std::isnan(value) ? "NAN" : value < 0 ? "-INF" : "INF";
}

} // namespace

void appendfixed(std::string& out, double value, int decimals, const FormatSettings& fs)
{
    constexpr int precision = 7;
    if (!std::isfinite(value))
        return appendnonfinite(out, value);
    decimals = std::clamp(decimals, 0, 18);
    Decimal d = todecimal(value);
    // Keeps only the digits within the requested decimals, and at most 7 significant ones. For
    // 3.14159 with 2 decimals the exponent is 1, so 3 digits are kept: 3.14.
    roundto(d, std::min(precision, d.exponent + decimals));
    TailWriter writer(out);
    if (d.count == 0)
        d.negative = false; // -0.001 shows as 0.00, not -0.00
    else if (d.exponent > precision)
        return putexponentform(writer, d, fs);
    putintegerpart(writer, d);
    if (decimals > 0) {
        writer.put(fs.decimalSeparator);
        // Positions past the rounded digits print as '0', which pads 3.1 to 3.10.
        putdigits(writer, d, d.exponent, d.exponent + decimals);
    }
}

void appendgeneral(std::string& out, double value, const FormatSettings& fs)
{
    constexpr int precision = 15;
    if (!std::isfinite(value))
        return appendnonfinite(out, value);
    Decimal d = todecimal(value);
    roundto(d, precision);
    TailWriter writer(out);
    if (d.count == 0)
        return writer.put('0');
    // Exponent form is used from 10^15 upward, or below 0.0001: 0.00001 has exponent -4, while
    // 0.0001 (exponent -3) stays plain.
    if (d.exponent > precision || d.exponent < -3)
        return putexponentform(writer, d, fs);
    putintegerpart(writer, d);
    // A separator is written only when digits follow the integer part. 1500 (count 2, exponent 4)
    // prints without one.
    if (d.count > d.exponent) {
        writer.put(fs.decimalSeparator);
        putdigits(writer, d, d.exponent, d.count);
    }
}

std::string formatfixed(double value, int decimals, const FormatSettings& fs)
{
    std::string out;
    appendfixed(out, value, decimals, fs);
    return out;
}

std::string formatgeneral(double value, const FormatSettings& fs)
{
    std::string out;
    appendgeneral(out, value, fs);
    return out;
}

std::string formatgrouped(std::int64_t value, const FormatSettings& fs)
{
    // The magnitude as unsigned, so that the most negative value has one too.
    const std::uint64_t magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value) : value;
    char digits[24];
    const char* end = std::to_chars(digits, digits + sizeof digits, magnitude).ptr;
    const std::size_t count = std::size_t(end - digits);
    std::string out = value < 0 ? "-" : "";
    for (std::size_t i = 0; i < count; ++i) {
        // A separator goes before each digit that starts a group of three counted from the right.
        // For 28819 (count 5) that is before index 2.
        if (i > 0 && (count - i) % 3 == 0)
            out += fs.thousandSeparator;
        out += digits[i];
    }
    return out;
}

bool parseint(std::string_view text, std::int32_t& value)
{
    // from_chars takes a minus sign but no plus sign.
    if (text.size() > 1 && text[0] == '+' && text[1] != '-')
        text.remove_prefix(1);
    std::int32_t result;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, result);
    // Empty text, an out-of-range value and any trailing character all fail, and value is written
    // only on success.
    if (text.empty() || ec != std::errc {} || ptr != end)
        return false;
    value = result;
    return true;
}

bool parsereal(std::string_view text, const FormatSettings& fs, double& value)
{
    // An empty locale separator falls back to ".".
    const std::string_view separator
        = fs.decimalSeparator.empty() ? std::string_view(".") : fs.decimalSeparator;
    // Only digits, signs, an exponent mark and the separator: no "inf" or
    // "nan", no hexadecimal, no thousands separators.
    std::string plain;
    for (std::size_t i = 0; i < text.size();) {
        // The locale separator is matched before the character test, so a "," separator becomes
        // "." for from_chars, and in that locale a typed "." is refused.
        if (text.substr(i).starts_with(separator)) {
            plain += '.';
            i += separator.size();
            continue;
        }
        const char c = text[i++];
        const bool allowed = (c >= '0' && c <= '9') || c == '+' || c == '-' || c == 'e' || c == 'E';
        if (!allowed)
            return false;
        plain += c;
    }
    std::string_view number = plain;
    if (number.size() > 1 && number[0] == '+' && number[1] != '-')
        number.remove_prefix(1);
    double result;
    const char* end = number.data() + number.size();
    // Without format flags from_chars reads the general form, so both "1e5" and "1.5" are
    // accepted.
    const auto [ptr, ec] = std::from_chars(number.data(), end, result);
    // Range errors and non-finite results fail, and value is written only on success.
    if (number.empty() || ec != std::errc {} || ptr != end || !std::isfinite(result))
        return false;
    value = result;
    return true;
}
