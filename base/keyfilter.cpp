/*
 * Decides, key by key, whether typed text is accepted, refused, replaced by the locale's
 * separator, or turned into a move to the next control. It also checks that a field's count of
 * digits stays within its limit. Carriage return, line feed, digits, backspace and "\x01" are
 * settled before the switch on the filter.
 */
#include "base/keyfilter.h"

namespace {

bool isdigit(std::string_view typed)
{
    return typed.size() == 1 && typed[0] >= '0' && typed[0] <= '9';
}

KeyVerdict acceptorreplace(std::string_view typed, const std::string& wanted)
{
    if (typed == wanted)
        return { KeyVerdict::accept, {} };
    return { KeyVerdict::replace, wanted };
}

} // namespace

KeyVerdict filterkey(KeyFilter filter, std::string_view typed, const FormatSettings& fs)
{
    if (typed == "\r" || typed == "\n")
        return { KeyVerdict::nextcontrol, {} };
    if (filter == KeyFilter::anykey || isdigit(typed) || typed == "\b" || typed == "\x01")
        return { KeyVerdict::accept, {} };
    switch (filter) {
    case KeyFilter::signednumberkeys:
        if (typed == "-")
            return { KeyVerdict::accept, {} };
        // Falls through, so a signed number also takes the decimal separator.
        [[fallthrough]];
    case KeyFilter::numberkeys:
        if (typed == fs.decimalSeparator || typed == ".")
            return acceptorreplace(typed, fs.decimalSeparator);
        break;
    case KeyFilter::datekeys:
        // Any of "-", "/" and "\" is replaced by the locale's date separator.
        if (typed == fs.dateSeparator || typed == "-" || typed == "/" || typed == "\\")
            return acceptorreplace(typed, fs.dateSeparator);
        break;
    default:
        break;
    }
    return { KeyVerdict::refuse, {} };
}

bool withindigitlimit(KeyFilter filter, std::string_view text, const FormatSettings& fs)
{
    int limit = 0;
    switch (filter) {
    case KeyFilter::digitsonly:
        limit = wholenumberdigits;
        break;
    case KeyFilter::numberkeys:
    case KeyFilter::signednumberkeys:
        limit = realnumberdigits;
        if (!fs.decimalSeparator.empty())
            text = text.substr(0, text.find(fs.decimalSeparator));
        break;
    default:
        return true;
    }
    int digits = 0;
    for (char c : text)
        digits += c >= '0' && c <= '9';
    return digits <= limit;
}
