/*
 * Turns a file's bytes into a table of UTF-8 fields. readdelimited first decodes the bytes with
 * decodetext: a byte-order mark decides, else a UTF-8 check, else Windows-1252. It then picks the
 * separator from the first line with findseparator and runs one Splitter over the decoded text.
 * The Splitter keeps its read position and its line count between rows, so each text needs a fresh
 * Splitter whose split fills rows and their starting lines together.
 */
#include "readings/delimitedtext.h"

#include <array>

#include "base/codepage.h"

namespace {

// UTF-16 after its byte-order mark; a lone surrogate becomes U+FFFD.
std::string fromutf16(std::string_view bytes, bool bigendian)
{
    std::string out;
    out.reserve(bytes.size() / 2);
    const auto unit = [&](std::size_t at) -> char32_t {
        const auto hi = static_cast<unsigned char>(bytes[at + (bigendian ? 0 : 1)]);
        const auto lo = static_cast<unsigned char>(bytes[at + (bigendian ? 1 : 0)]);
        return static_cast<char32_t>(hi << 8 | lo);
    };
    // Steps two bytes at a time; an odd last byte is dropped.
    for (std::size_t at = 0; at + 1 < bytes.size(); at += 2) {
        char32_t c = unit(at);
        // A high surrogate pairs only with a low one that follows: D83D then DE00 gives 0x10000 +
        // (0x3D << 10) + 0x200 = 0x1F600.
        if (c >= 0xD800 && c < 0xDC00 && at + 3 < bytes.size()) {
            const char32_t low = unit(at + 2);
            if (low >= 0xDC00 && low < 0xE000) {
                c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
                at += 2;
            }
        }
        // Any unit still in D800–DFFF here had no partner.
        appendutf8(out, c >= 0xD800 && c < 0xE000 ? 0xFFFD : c);
    }
    return out;
}

bool isutf8(std::string_view bytes)
{
    std::size_t at = 0;
    while (at < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[at]);
        // The lead byte gives the length: 110xxxxx two, 1110xxxx three, 11110xxx four; a
        // continuation byte or F8 and above gives 0 and fails.
        const std::size_t length = lead < 0x80 ? 1
            : (lead >> 5) == 0x6               ? 2
            : (lead >> 4) == 0xE               ? 3
            : (lead >> 3) == 0x1E              ? 4
                                               : 0;
        // Leads C0 and C1 could only spell ASCII in two bytes, so they are refused.
        if (length == 0 || at + length > bytes.size() || (length == 2 && lead < 0xC2))
            return false;
        for (std::size_t i = 1; i < length; ++i)
            if ((static_cast<unsigned char>(bytes[at + i]) & 0xC0) != 0x80)
                return false;
        at += length;
    }
    return true;
}

// The separator the first line uses most, outside quotes.
char findseparator(std::string_view text)
{
    const std::array<char, 3> candidates { ',', ';', '\t' };
    std::array<int, 3> counts {};
    bool quoted = false;
    // Quotes toggle the state, so a line end inside a quoted field does not end the first line.
    for (char c : text) {
        if (c == '"')
            quoted = !quoted;
        else if (!quoted && (c == '\n' || c == '\r'))
            break;
        for (std::size_t i = 0; i < candidates.size(); ++i)
            counts[i] += !quoted && c == candidates[i];
    }
    // Ties go to the earlier candidate, and a line with no candidate at all gives ','. Example:
    // "a;b,c;d" counts one ',' and two ';', so ';'.
    std::size_t best = 0;
    for (std::size_t i = 1; i < candidates.size(); ++i)
        if (counts[i] > counts[best])
            best = i;
    return candidates[best];
}

class Splitter {
public:
    Splitter(std::string_view text, char separator)
        : text_(text)
        , separator_(separator)
    {
    }
    void split(DelimitedText& table)
    {
        while (pos_ < text_.size()) {
            // Taken before nextrow, which moves line_ past the row's own line ends, quoted ones
            // included.
            const std::size_t line = line_;
            std::vector<std::string> row = nextrow();
            // An empty line comes back as one empty field and is left out; so is a line holding
            // only "".
            const bool blank = row.size() == 1 && row[0].empty();
            if (!blank) {
                table.rows.push_back(std::move(row));
                table.lines.push_back(line);
            }
        }
    }

private:
    std::vector<std::string> nextrow()
    {
        // Starts with one empty field, so every row has at least one.
        std::vector<std::string> row(1);
        bool quoted = false;
        while (pos_ < text_.size()) {
            const char c = text_[pos_++];
            if (quoted) {
                // Inside quotes a doubled quote stands for one quote character.
                if (c == '"' && pos_ < text_.size() && text_[pos_] == '"') {
                    row.back() += '"';
                    ++pos_;
                } else if (c == '"') {
                    quoted = false;
                } else {
                    // Counted so that the rows after a field with line breaks keep their true line
                    // numbers.
                    line_ += c == '\n';
                    row.back() += c;
                }
            } else if (c == '"' && row.back().empty()) {
                quoted = true;
            } else if (c == separator_) {
                row.emplace_back();
            } else if (c == '\n') {
                ++line_;
                break;
            } else if (c != '\r' || (pos_ < text_.size() && text_[pos_] != '\n')) {
                row.back() += c;
            }
        }
        return row;
    }

    std::string_view text_;
    char separator_;
    std::size_t pos_ = 0;
    std::size_t line_ = 1;
};

} // namespace

std::string decodetext(std::string_view bytes, std::string& encoding)
{
    // Byte-order marks are checked before the UTF-8 test, and each is cut from the text.
    if (bytes.starts_with("\xEF\xBB\xBF")) {
        encoding = "UTF-8";
        return std::string(bytes.substr(3));
    }
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) {
        encoding = "UTF-16";
        // FE FF is the big-endian mark.
        return fromutf16(bytes.substr(2), bytes[0] == '\xFE');
    }
    // Without a mark, text that is valid UTF-8, plain ASCII included, is taken as it is.
    if (isutf8(bytes)) {
        encoding = "UTF-8";
        return std::string(bytes);
    }
    encoding = "Windows-1252";
    return ansitoutf8(bytes);
}

DelimitedText readdelimited(std::string_view bytes)
{
    DelimitedText table;
    const std::string text = decodetext(bytes, table.encoding);
    table.separator = findseparator(text);
    Splitter(text, table.separator).split(table);
    return table;
}
