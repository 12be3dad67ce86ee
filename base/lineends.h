// Line ends: the brew log's memos and files keep CR LF, XML and the program's
// own text a lone LF.
#pragma once

#include <string>
#include <string_view>

// CR LF and lone CR become LF.
std::string unixlines(std::string_view text);
// LF, CR LF and lone CR become CR LF.
std::string crlflines(std::string_view text);
