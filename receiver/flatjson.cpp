/*
 * A recursive-descent reader for one JSON object that keeps only its top-level scalar members.
 * readobject calls members at depth 0 with a target. Nested objects and arrays go through the same
 * functions with no target, so their syntax is checked but they store nothing. pos_ only moves
 * forward, and every read goes through atend, peek or a length check, so the reader stops at the
 * text's end. Any syntax error anywhere fails the whole object.
 */
#include "receiver/flatjson.h"

#include <charconv>
#include <cstdint>

#include "receiver/hexdigit.h"

namespace {

// Each nested object or array adds one level; going deeper fails the read, which bounds the
// recursion.
constexpr int maxdepth = 16;

class JsonReader {
public:
    explicit JsonReader(std::string_view text)
        : text_(text)
    {
    }

    std::optional<FlatJson> readobject()
    {
        FlatJson json;
        // After the object only blanks may follow: the comma expression skips them, then pos_ must
        // have reached the end.
        if (!members(0, &json) || (skipblanks(), pos_ != text_.size()))
            return std::nullopt;
        return json;
    }

private:
    std::string_view text_;
    std::size_t pos_ = 0;

    bool atend() const { return pos_ >= text_.size(); }
    // The '\0' returned at the end matches no character that take() or the value switch expects,
    // so callers need no separate end check.
    char peek() const { return atend() ? '\0' : text_[pos_]; }

    void skipblanks()
    {
        // Only JSON's four whitespace characters count as blanks.
        while (!atend() && (peek() == ' ' || peek() == '\t' || peek() == '\n' || peek() == '\r'))
            ++pos_;
    }

    bool take(char c)
    {
        skipblanks();
        if (peek() != c)
            return false;
        ++pos_;
        return true;
    }

    // An object; its scalar members go into `into` when it is given.
    bool members(int depth, FlatJson* into)
    {
        if (depth > maxdepth || !take('{'))
            return false;
        if (take('}'))
            return true;
        do {
            std::string name;
            skipblanks();
            // A member name must be a string. string() does not skip blanks itself, hence the skip
            // first.
            if (!string(&name) || !take(':'))
                return false;
            JsonScalar value;
            if (!anyvalue(depth, &value))
                return false;
            // A member whose value is an object or array is stored as monostate, since anyvalue
            // leaves `value` untouched for those. A name given twice keeps its last value.
            if (into)
                into->members[name] = std::move(value);
        } while (take(','));
        return take('}');
    }

    bool elements(int depth)
    {
        if (depth > maxdepth || !take('['))
            return false;
        if (take(']'))
            return true;
        do {
            JsonScalar ignored;
            // Array elements are checked and dropped.
            if (!anyvalue(depth, &ignored))
                return false;
        } while (take(','));
        return take(']');
    }

    bool anyvalue(int depth, JsonScalar* value)
    {
        skipblanks();
        const char c = peek();
        if (c == '{')
            return members(depth + 1, nullptr);
        if (c == '[')
            return elements(depth + 1);
        if (c == '"') {
            std::string s;
            if (!string(&s))
                return false;
            *value = std::move(s);
            return true;
        }
        // true, false and null all become monostate; which one it was is not kept.
        for (std::string_view word : { "true", "false", "null" }) {
            if (text_.substr(pos_, word.size()) == word) {
                pos_ += word.size();
                *value = std::monostate {};
                return true;
            }
        }
        return number(value);
    }

    bool number(JsonScalar* value)
    {
        const std::size_t start = pos_;
        // Takes the longest run of number characters, which from_chars must consume whole, so
        // "1.2.3" fails. A leading "+" is refused, as JSON does.
        while (!atend() && std::string_view("+-0123456789.eE").find(peek()) != std::string_view::npos)
            ++pos_;
        const std::string_view digits = text_.substr(start, pos_ - start);
        if (digits.empty() || digits.front() == '+')
            return false;
        double d = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), d);
        if (error != std::errc() || end != digits.data() + digits.size())
            return false;
        *value = d;
        return true;
    }

    bool hex4(std::uint32_t* code)
    {
        // Fewer than four characters left fails without reading past the end.
        if (text_.size() - pos_ < 4)
            return false;
        *code = 0;
        for (int i = 0; i < 4; ++i) {
            const int d = hexdigitvalue(text_[pos_++]);
            if (d < 0)
                return false;
            *code = *code * 16 + std::uint32_t(d);
        }
        return true;
    }

    static void appendutf8(std::string* s, std::uint32_t code)
    {
        // Encodes by range: one byte below 0x80, two below 0x800, three below 0x10000, else four.
        // For example, U+00E9 gives C3 A9.
        if (code < 0x80) {
            *s += char(code);
        } else if (code < 0x800) {
            *s += char(0xC0 | (code >> 6));
            *s += char(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            *s += char(0xE0 | (code >> 12));
            *s += char(0x80 | ((code >> 6) & 0x3F));
            *s += char(0x80 | (code & 0x3F));
        } else {
            *s += char(0xF0 | (code >> 18));
            *s += char(0x80 | ((code >> 12) & 0x3F));
            *s += char(0x80 | ((code >> 6) & 0x3F));
            *s += char(0x80 | (code & 0x3F));
        }
    }

    // A \u escape; a lone half of a surrogate pair becomes U+FFFD.
    bool unicodeescape(std::string* s)
    {
        std::uint32_t code = 0;
        if (!hex4(&code))
            return false;
        if (code >= 0xD800 && code < 0xDC00 && text_.substr(pos_, 2) == "\\u") {
            const std::size_t back = pos_;
            pos_ += 2;
            std::uint32_t low = 0;
            if (hex4(&low) && low >= 0xDC00 && low < 0xE000) {
                appendutf8(s, 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00));
                return true;
            }
            // If the second escape is no low surrogate, pos_ goes back so it is read again as an
            // escape of its own, and the high half alone becomes U+FFFD.
            pos_ = back;
        }
        // Any lone half, high or low, becomes U+FFFD.
        appendutf8(s, code >= 0xD800 && code < 0xE000 ? 0xFFFD : code);
        return true;
    }

    bool string(std::string* s)
    {
        if (peek() != '"')
            return false;
        ++pos_;
        while (!atend()) {
            const char c = text_[pos_++];
            if (c == '"')
                return true;
            // Raw control characters are not allowed inside a JSON string.
            if (static_cast<unsigned char>(c) < 0x20)
                return false;
            if (c != '\\') {
                *s += c;
                continue;
            }
            if (atend())
                return false;
            const char e = text_[pos_++];
            // The two strings pair up by position, so "\n" in the text becomes a newline.
            const std::string_view from = "\"\\/bfnrt", to = "\"\\/\b\f\n\r\t";
            if (const auto i = from.find(e); i != std::string_view::npos)
                *s += to[i];
            else if (e != 'u' || !unicodeescape(s))
                return false;
        }
        // The text ended before the closing quote.
        return false;
    }
};

} // namespace

std::optional<FlatJson> readflatjson(std::string_view text)
{
    return JsonReader(text).readobject();
}
