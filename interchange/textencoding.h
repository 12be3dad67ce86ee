// The encodings other programs save text in: UTF-8 with or without a
// byte-order mark, UTF-16 with one, else Windows-1252 (what Windows programs
// and spreadsheets write without saying).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The offset of the first byte that is not part of well-formed UTF-8 (an
// overlong form, a surrogate or a code point above U+10FFFF counts as bad),
// or npos when every byte is.
std::size_t invalidutf8at(std::string_view bytes);

// UTF-16 (without its byte-order mark) as UTF-8; an unpaired surrogate
// becomes U+FFFD.
std::string utf16toutf8(std::string_view bytes, bool bigendian);

// Text of unknown encoding, ready to read: text() is UTF-8 when `utf8`,
// else the single-byte text as it was. A byte-order mark is taken off.
struct ForeignText {
    std::string_view original; // the bytes, when they needed no conversion
    std::string converted; // the text, when it had to be converted
    bool isconverted = false;
    bool utf8 = false;
    const char* encoding = "Windows-1252"; // for messages
    std::string_view text() const { return isconverted ? std::string_view(converted) : original; }
};
ForeignText decodeforeigntext(std::string_view bytes);

// The 1-based line a byte offset lies on (LF, CR LF and lone CR end lines).
std::size_t lineofoffset(std::string_view bytes, std::size_t offset);
