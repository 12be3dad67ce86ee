/*
 * Moves text between `std::string` and the record's two kinds of text field: short strings that
 * carry a length byte, and fixed char arrays ended by a zero byte. Writing cuts text to fit its
 * field. Reading never goes past the field, even when the length byte or a missing zero byte
 * points further.
 */
#include "records/tbaccrec.h"

#include <algorithm>
#include <cmath>
#include <cstring>

std::string getshortstring(const tbrewkitstring& s)
{
    return std::string(shortstringview(s));
}

void setshortstring(tbrewkitstring& s, std::string_view text)
{
    // Text of 130 bytes is stored as length 100 with no zero fill; text of 5 bytes is stored as
    // length 5 followed by 95 zero bytes.
    const std::size_t len = std::min(text.size(), shortstringmax);
    s.len = static_cast<std::uint8_t>(len);
    std::memcpy(s.text, text.data(), len);
    std::memset(s.text + len, 0, shortstringmax - len);
}

namespace {

void putintoarray(std::string_view text, char* array, std::size_t size)
{
    // One byte is kept for the terminator, so notes hold up to 1999 bytes of text and extracts up
    // to 399.
    const std::size_t len = std::min(text.size(), size - 1);
    std::memcpy(array, text.data(), len);
    array[len] = '\0';
}

std::string getfromarray(const char* array, std::size_t size)
{
    const std::size_t max = size - 1;
    // When no zero byte appears in the first `size - 1` bytes, the text is taken as all of them
    // and the last byte is never read.
    const void* zero = std::memchr(array, '\0', max);
    const std::size_t len = zero ? static_cast<std::size_t>(static_cast<const char*>(zero) - array) : max;
    return std::string(array, len);
}

} // namespace

void putintonotes(std::string_view text, tbaccrec& rec)
{
    putintoarray(text, rec.notes, notessize);
}
void putintoextracts(std::string_view text, tbaccrec& rec)
{
    putintoarray(text, rec.extracts, extractssize);
}
std::string getnotesstring(const tbaccrec& rec)
{
    return getfromarray(rec.notes, notessize);
}
std::string getextractsstring(const tbaccrec& rec)
{
    return getfromarray(rec.extracts, extractssize);
}
