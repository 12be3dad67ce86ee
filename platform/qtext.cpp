/*
 * Single-byte text goes through UTF-8 both ways, using the codepage conversions.
 */
#include "platform/qtext.h"

#include "base/codepage.h"

QString fromansi(std::string_view ansi)
{
    return toqs(ansitoutf8(ansi));
}
std::string toansi(const QString& text)
{
    return utf8toansi(fromqs(text));
}
