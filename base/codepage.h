// The single-byte Windows-1252 text of the data file, the reports and know.dat,
// to and from the program's UTF-8 text.
#pragma once

#include <string>
#include <string_view>

std::string ansitoutf8(std::string_view ansi);
// Appends the UTF-8 bytes of a code point.
void appendutf8(std::string& out, char32_t c);
// A character with no single-byte form becomes "?".
std::string utf8toansi(std::string_view utf8);
// The code point of the UTF-8 sequence at `at`, which moves past it; a
// malformed or cut-off sequence is one character, U+FFFD.
// REQUIRES: at < utf8.size().
char32_t readutf8(std::string_view utf8, std::size_t& at);
