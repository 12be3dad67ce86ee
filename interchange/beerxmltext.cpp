/*
 * Turns a document's bytes into text the XML reader can take, or into an error with its line. The
 * encoding comes from a UTF-16 byte-order mark, else from a UTF-8 mark or the declaration, with
 * UTF-8 when neither names one. UTF-8 input is checked and handed back as the original bytes. Any
 * other encoding is decoded into a QString and checked afterwards. Either way, a character XML 1.0
 * forbids is reported with its byte offset in the whole file, mark included.
 */
#include "interchange/beerxmltext.h"

#include <QByteArray>
#include <QStringDecoder>

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "base/codepage.h"
#include "interchange/textencoding.h"

namespace {

// Borrows the array's bytes without copying, so the view is only good while `bytes` lives.
std::string_view view(const QByteArray& bytes)
{
    return { bytes.constData(), static_cast<std::size_t>(bytes.size()) };
}

// The encoding the declaration names ("UTF-8", "ISO-8859-1"), lower case;
// empty when there is no declaration or it names none.
std::string declaredencoding(std::string_view bytes)
{
    if (!bytes.starts_with("<?xml"))
        return {};
    // With no "?>" the search runs to the end of the input; only the first "encoding" and the
    // first quote after it count.
    const std::string_view declaration = bytes.substr(0, bytes.find("?>"));
    const std::size_t key = declaration.find("encoding");
    if (key == std::string_view::npos)
        return {};
    const std::size_t quote = declaration.find_first_of("\"'", key);
    if (quote == std::string_view::npos)
        return {};
    const std::size_t end = declaration.find(declaration[quote], quote + 1);
    // An unclosed quote gives an empty name, which the caller reads as UTF-8.
    std::string name(declaration.substr(quote + 1, end == std::string_view::npos ? 0 : end - quote - 1));
    // Only ASCII letters are lowered, so that "UTF-8" and "utf-8" compare equal.
    for (char& c : name)
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
    return name;
}

std::string hexbyte(unsigned char c)
{
    char text[8];
    std::snprintf(text, sizeof text, "0x%02X", c);
    return text;
}

XmlText failure(std::string message, std::size_t line)
{
    XmlText result;
    result.error = std::move(message);
    result.line = line;
    return result;
}

// Characters XML 1.0 does not allow in a document at all.
bool forbidden(char16_t c)
{
    return (c < 0x20 && c != u'\t' && c != u'\n' && c != u'\r') || c == 0xFFFE || c == 0xFFFF;
}

std::string forbiddentext(char16_t c, std::size_t offset)
{
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
    return std::string("The file holds a character XML does not allow (") + code
        + (c == 0 ? ", a NUL byte" : "") + ") at byte offset " + std::to_string(offset)
        + ": it is damaged, or not a text file.";
}

} // namespace

XmlText decodexml(const QByteArray& document)
{
    std::string_view bytes = view(document);
    XmlText result;
    std::size_t skipped = 0; // a byte-order mark
    std::string encoding;
    // A UTF-16 mark wins over any declaration; a UTF-8 mark forces UTF-8 even if the declaration
    // names another encoding.
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) {
        encoding = bytes[0] == '\xFF' ? "utf-16le" : "utf-16be";
        skipped = 2;
    } else {
        if (bytes.starts_with("\xEF\xBB\xBF"))
            skipped = 3;
        encoding = declaredencoding(bytes.substr(skipped));
        if (skipped == 3 || encoding.empty())
            encoding = "utf-8";
    }
    bytes.remove_prefix(skipped);
    if (encoding == "utf-8" || encoding == "utf8") {
        const std::size_t bad = invalidutf8at(bytes);
        if (bad != std::string_view::npos)
            return failure("The file is declared as UTF-8 text, but byte "
                    + hexbyte(static_cast<unsigned char>(bytes[bad])) + " at byte offset "
                    + std::to_string(bad + skipped)
                    + " is not UTF-8: the file was saved in another encoding, or is damaged.",
                lineofoffset(bytes, bad));
        // Bytes are checked one at a time: in UTF-8 a byte below 0x20 is never part of a longer
        // sequence, so each control byte is a character of its own.
        const auto control = std::find_if(
            bytes.begin(), bytes.end(), [](char c) { return forbidden(static_cast<unsigned char>(c)); });
        if (control != bytes.end()) {
            const std::size_t at = static_cast<std::size_t>(control - bytes.begin());
            return failure(
                forbiddentext(static_cast<unsigned char>(*control), at + skipped), lineofoffset(bytes, at));
        }
        // The whole document is kept, mark included, so offsets stay those of the file.
        result.utf8 = document;
        result.isutf8 = true;
        return result;
    } else if (encoding == "iso-8859-1" || encoding == "latin1" || encoding == "latin-1"
        || encoding == "us-ascii" || encoding == "ascii") {
        // ASCII is read as Latin-1, of which it is a part.
        result.text = QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
    } else if (encoding == "windows-1252" || encoding == "cp1252") {
        result.text = QString::fromStdString(ansitoutf8(bytes));
    } else {
        QStringDecoder decoder(encoding.c_str());
        if (!decoder.isValid())
            return failure(
                "The file is in the text encoding \"" + encoding + "\", which Malvora does not read.", 1);
        result.text = decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
        if (decoder.hasError())
            return failure("The file is not text in its declared encoding \"" + encoding + "\".", 1);
    }
    const auto at = std::find_if(
        result.text.cbegin(), result.text.cend(), [](QChar c) { return forbidden(c.unicode()); });
    if (at != result.text.cend()) {
        const qsizetype index = at - result.text.cbegin();
        const QStringView before = QStringView(result.text).left(index);
        const std::size_t line = static_cast<std::size_t>(before.count(u'\n')) + 1;
        // The offset converts the character index back to bytes: two per unit for UTF-16, the
        // UTF-8 length of the text before it for other UTF names, one per character otherwise. For
        // example, index 5 after a UTF-16 mark gives 2 + 10 = 12.
        const std::size_t offset = skipped
            + static_cast<std::size_t>(encoding.starts_with("utf-16") ? index * 2
                    : encoding.starts_with("utf")                     ? before.toUtf8().size()
                                                                      : index);
        return failure(forbiddentext(at->unicode(), offset), line);
    }
    return result;
}
