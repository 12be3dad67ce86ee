// An XML document's bytes as text, decoded as the document says: by its
// byte-order mark, else by the encoding its XML declaration names, else as
// UTF-8. Bytes that are not text in that encoding, and characters XML does
// not allow (a NUL byte), are refused with the line and byte offset where
// they are.
#pragma once

#include <QString>

#include <cstddef>
#include <string>

class QByteArray;

struct XmlText {
    QString text;
    std::string error; // empty when the document was decoded
    std::size_t line = 0;
};

XmlText decodexml(const QByteArray& document);
