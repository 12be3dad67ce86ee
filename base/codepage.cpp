/*
 * Converts between single-byte Windows-1252 text and UTF-8, and reads or writes single UTF-8 code
 * points. A CodePage built on first use holds the UTF-8 form of each of the 128 upper bytes in an
 * array, with a map back from those forms to their bytes. Bytes below 0x80 pass unchanged both
 * ways. utf8toansi cuts its input into sequences with sequencelength and gives '?' for any
 * sequence with no byte in the page. readutf8 decodes one code point and moves the position past
 * it, giving U+FFFD for malformed, overlong, surrogate or out-of-range input.
 */
#include "base/codepage.h"

#include <array>
#include <unordered_map>

namespace {

// Windows-1252 differs from Latin-1 only in 0x80-0x9F. Five of those bytes
// (0x81 0x8D 0x8F 0x90 0x9D) are undefined; Windows maps them to the C1
// controls of the same number, and so do we, so that every byte survives a
// trip through the program's text and back.
constexpr char32_t windows1252[32] = { 0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6,
    0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178 };

std::string utf8of(char32_t c)
{
    // Two or three bytes are enough because every value passed in, from the table or from the byte
    // range, is below 0x10000. For example, 0xE9 gives C3 A9.
    if (c < 0x800)
        return { static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F)) };
    return { static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
        static_cast<char>(0x80 | (c & 0x3F)) };
}

// The upper half of the code page as UTF-8, both ways.
class CodePage {
public:
    CodePage()
    {
        for (unsigned b = 0x80; b <= 0xFF; ++b) {
            // From 0xA0 the byte equals its code point, so only 0x80 to 0x9F read the table.
            const std::string utf8 = utf8of(b < 0xA0 ? windows1252[b - 0x80] : b);
            upper_[b - 0x80] = utf8;
            bytes_.emplace(utf8, static_cast<char>(b));
        }
    }

    const std::string& toutf8(unsigned char b) const { return upper_[b - 0x80]; }

    // The byte of one UTF-8 sequence, or '?' when it has none.
    char tobyte(std::string_view sequence) const
    {
        // Only an exact whole sequence matches. A cut-short sequence, such as a lone C3, finds
        // nothing and becomes '?'.
        const auto it = bytes_.find(std::string(sequence));
        return it == bytes_.end() ? '?' : it->second;
    }

private:
    std::array<std::string, 128> upper_;
    std::unordered_map<std::string, char> bytes_;
};

const CodePage& codepage()
{
    // Built once on first call; C++ makes the initialisation of a function-local static
    // thread-safe.
    static const CodePage table;
    return table;
}

// Length of the UTF-8 sequence starting at s[i], at least 1.
std::size_t sequencelength(std::string_view s, std::size_t i)
{
    const unsigned char c = static_cast<unsigned char>(s[i]);
    // Leads below 0xC0, including stray continuation bytes, count as one byte, so such a byte
    // stands alone.
    const std::size_t n = c < 0xC0 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    std::size_t len = 1;
    // Stops at the first byte that is not a continuation byte, or at the end of the text. A broken
    // sequence such as C3 41 therefore has length 1 and never swallows the next character.
    while (len < n && i + len < s.size() && (static_cast<unsigned char>(s[i + len]) & 0xC0) == 0x80)
        ++len;
    return len;
}

} // namespace

std::string ansitoutf8(std::string_view ansi)
{
    const CodePage& cp = codepage();
    std::string out;
    out.reserve(ansi.size() + ansi.size() / 8);
    for (char ch : ansi) {
        const unsigned char c = static_cast<unsigned char>(ch);
        if (c < 0x80)
            out += ch;
        else
            out += cp.toutf8(c);
    }
    return out;
}

std::string utf8toansi(std::string_view utf8)
{
    const CodePage& cp = codepage();
    std::string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        if (c < 0x80) {
            out += static_cast<char>(c);
            ++i;
            continue;
        }
        const std::size_t len = sequencelength(utf8, i);
        out += cp.tobyte(utf8.substr(i, len));
        i += len;
    }
    return out;
}

char32_t readutf8(std::string_view utf8, std::size_t& at)
{
    const unsigned char lead = static_cast<unsigned char>(utf8[at]);
    const std::size_t len = sequencelength(utf8, at);
    // A want of 0 marks leads no valid sequence starts with: continuation bytes, C0 and C1 (always
    // overlong) and F5 and above (beyond U+10FFFF). Since len is at least 1, these always give
    // U+FFFD.
    const std::size_t want = lead < 0x80 ? 1
        : lead < 0xC2                    ? 0
        : lead < 0xE0                    ? 2
        : lead < 0xF0                    ? 3
        : lead < 0xF5                    ? 4
                                         : 0;
    const std::size_t from = at;
    // The position advances before any check, so a loop calling this always moves forward, even on
    // bad input.
    at += len;
    if (want == 1)
        return lead;
    if (want != len)
        return 0xFFFD;
    // The mask keeps the lead's payload bits: 0x1F for two bytes, 0x0F for three, 0x07 for four.
    // For C3 A9: 0x03, then 0x03 << 6 | 0x29 = 0xE9.
    char32_t c = lead & (0x3F >> (len - 1));
    for (std::size_t k = 1; k < len; ++k)
        c = c << 6 | (static_cast<unsigned char>(utf8[from + k]) & 0x3F);
    constexpr char32_t least[] = { 0, 0, 0x80, 0x800, 0x10000 };
    // This rejects overlong forms (E0 80 80 decodes to 0, below 0x800), values above U+10FFFF and
    // surrogates.
    if (c < least[len] || c > 0x10FFFF || (c >= 0xD800 && c < 0xE000))
        return 0xFFFD;
    return c;
}

void appendutf8(std::string& out, char32_t c)
{
    // One byte below 0x80, two below 0x800, three below 0x10000, else four. For example, 0x20AC
    // gives E2 82 AC.
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}
