/*
 * Rewrites line ends in one pass: withlineends copies each character and turns each CR, LF or CR
 * LF pair into the requested line end, which unixlines sets to LF and crlflines to CR LF.
 */
#include "base/lineends.h"

namespace {

// Copies `text` with every line end, whichever its form, replaced by `lineend`.
std::string withlineends(std::string_view text, std::string_view lineend)
{
    std::string out;
    out.reserve(text.size() + text.size() / 32);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            out.append(lineend);
            // A CR followed by LF is one line end, so the LF is skipped: "a\r\n\nb" gives two line
            // ends, not three.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace

std::string unixlines(std::string_view text)
{
    return withlineends(text, "\n");
}

std::string crlflines(std::string_view text)
{
    return withlineends(text, "\r\n");
}
