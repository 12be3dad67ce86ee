/*
 * Splits urlencoded text at "&" into fields and each field at its first "=" into a name and a
 * value, then decodes both into a map.
 */
#include "receiver/formdata.h"

#include "receiver/hexdigit.h"

namespace {

std::string decoded(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+') {
            out += ' ';
        } else if (c == '%' && i + 2 < text.size() && hexdigitvalue(text[i + 1]) >= 0
            && hexdigitvalue(text[i + 2]) >= 0) {
            // For example, "%41" gives 4 * 16 + 1 = 65, which is "A".
            out += char(hexdigitvalue(text[i + 1]) * 16 + hexdigitvalue(text[i + 2]));
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace

std::map<std::string, std::string> readformfields(std::string_view text)
{
    std::map<std::string, std::string> fields;
    while (!text.empty()) {
        const std::size_t amp = text.find('&');
        const std::string_view field = text.substr(0, amp);
        text = amp == std::string_view::npos ? std::string_view() : text.substr(amp + 1);
        // Empty pieces, as in "a=1&&b=2" or after a trailing "&", are skipped.
        if (field.empty())
            continue;
        const std::size_t eq = field.find('=');
        const std::string name = decoded(field.substr(0, eq));
        // A field without "=" has an empty value, and "a=b=c" gives name "a" with value "b=c".
        const std::string value
            = eq == std::string_view::npos ? std::string() : decoded(field.substr(eq + 1));
        // emplace leaves a name that is already there alone, so the first value wins.
        fields.emplace(name, value);
    }
    return fields;
}
