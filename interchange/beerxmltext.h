// An XML document's bytes as text, decoded as the document says: by its
// byte-order mark, else by the encoding its XML declaration names, else as
// UTF-8. Bytes that are not text in that encoding, and characters XML does
// not allow (a NUL byte), are refused with the line and byte offset where
// they are.
#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <string>

struct XmlText {
    // UTF-8 documents go to the reader as they are, with no copy: `utf8`
    // holds them and `isutf8` is set. Others are decoded into `text`.
    QByteArray utf8;
    bool isutf8 = false;
    QString text;
    std::string error; // empty when the document was decoded
    std::size_t line = 0;
};

XmlText decodexml(const QByteArray& document);
