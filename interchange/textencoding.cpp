/*
 * Decides how a foreign text file is encoded and yields its text. A UTF-16 byte-order mark leads
 * to conversion into an owned UTF-8 string. Otherwise the bytes are only checked as UTF-8 and
 * viewed in place, so the result's original view must not outlive the bytes passed in.
 * lineofoffset turns a byte offset into a 1-based line number.
 */
#include "interchange/textencoding.h"

#include "base/codepage.h"

namespace {

constexpr std::string_view utf8bom = "\xEF\xBB\xBF";
constexpr std::string_view utf16lebom = "\xFF\xFE";
constexpr std::string_view utf16bebom = "\xFE\xFF";

} // namespace

std::size_t invalidutf8at(std::string_view bytes)
{
    const auto* s = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t size = bytes.size();
    for (std::size_t i = 0; i < size;) {
        const unsigned char c = s[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        std::size_t length = 0;
        unsigned char low = 0x80, high = 0xBF; // the range of the second byte
        // Lead bytes C0, C1 and F5 to FF, and stray continuation bytes 80 to BF, fall to the final
        // else and are bad at once.
        if (c >= 0xC2 && c <= 0xDF)
            length = 2;
        else if (c >= 0xE0 && c <= 0xEF) {
            length = 3;
            // Narrowed second-byte ranges reject overlong forms after E0 and F0, surrogates after
            // ED, and code points above U+10FFFF after F4.
            low = c == 0xE0 ? 0xA0 : 0x80;
            high = c == 0xED ? 0x9F : 0xBF;
        } else if (c >= 0xF0 && c <= 0xF4) {
            length = 4;
            low = c == 0xF0 ? 0x90 : 0x80;
            high = c == 0xF4 ? 0x8F : 0xBF;
        } else
            return i;
        // A sequence cut off by the end of the text is bad at its lead byte: "caf" followed by a
        // lone E9 reports offset 3.
        if (i + length > size || s[i + 1] < low || s[i + 1] > high)
            return i;
        for (std::size_t k = 2; k < length; ++k)
            if (s[i + k] < 0x80 || s[i + k] > 0xBF)
                return i;
        i += length;
    }
    return std::string_view::npos;
}

std::string utf16toutf8(std::string_view bytes, bool bigendian)
{
    std::string out;
    out.reserve(bytes.size() / 2 + bytes.size() / 8);
    const auto unit = [&](std::size_t at) -> char32_t {
        const auto a = static_cast<unsigned char>(bytes[at]), b = static_cast<unsigned char>(bytes[at + 1]);
        return bigendian ? (char32_t(a) << 8 | b) : (char32_t(b) << 8 | a);
    };
    // A trailing odd byte is ignored.
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        char32_t c = unit(i);
        if (c >= 0xD800 && c <= 0xDBFF && i + 3 < bytes.size()) {
            const char32_t next = unit(i + 2);
            if (next >= 0xDC00 && next <= 0xDFFF) {
                // D83D followed by DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
                c = 0x10000 + ((c - 0xD800) << 10) + (next - 0xDC00);
                i += 2;
            }
        }
        if (c >= 0xD800 && c <= 0xDFFF)
            c = 0xFFFD;
        appendutf8(out, c);
    }
    return out;
}

ForeignText decodeforeigntext(std::string_view bytes)
{
    ForeignText result;
    // UTF-16 is recognised only by its mark; without one, the bytes are treated as UTF-8 or
    // single-byte text.
    if (bytes.starts_with(utf16lebom) || bytes.starts_with(utf16bebom)) {
        const bool bigendian = bytes.starts_with(utf16bebom);
        result.converted = utf16toutf8(bytes.substr(2), bigendian);
        result.isconverted = true;
        result.utf8 = true;
        result.encoding = bigendian ? "UTF-16BE" : "UTF-16LE";
        return result;
    }
    if (bytes.starts_with(utf8bom))
        bytes.remove_prefix(utf8bom.size());
    result.original = bytes;
    result.utf8 = invalidutf8at(bytes) == std::string_view::npos;
    if (result.utf8)
        result.encoding = "UTF-8";
    return result;
}

std::size_t lineofoffset(std::string_view bytes, std::size_t offset)
{
    std::size_t line = 1;
    const std::size_t end = offset < bytes.size() ? offset : bytes.size();
    for (std::size_t i = 0; i < end; ++i)
        if (bytes[i] == '\n' || (bytes[i] == '\r' && (i + 1 >= bytes.size() || bytes[i + 1] != '\n')))
            ++line;
    return line;
}
