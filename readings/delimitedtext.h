// A table of text from another program's file: the encoding and the
// separator found from the bytes, the rows split into fields. UTF-8 with or
// without a byte-order mark, UTF-16 with one, else Windows-1252; fields apart
// by ",", ";" or tabs, whichever the first line has most of; quoted fields
// may hold separators, doubled quotes and line ends.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

struct DelimitedText {
    std::vector<std::vector<std::string>> rows; // UTF-8; blank lines left out
    std::vector<std::size_t> lines; // the line of the file each row starts on, from 1
    char separator = ',';
    std::string encoding; // "UTF-8", "UTF-16", "Windows-1252"
};

// The file's text as UTF-8; `encoding` names what it was.
std::string decodetext(std::string_view bytes, std::string& encoding);

DelimitedText readdelimited(std::string_view bytes);
