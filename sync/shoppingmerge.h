// Merging the shopping list line by line. Lines end in CR LF, as the
// Shopping list tab writes them; a lone LF ends a line too.
#pragma once

#include <string>
#include <string_view>

// Against the loaded text: lines added on either side are kept, a line
// removed on one side and left alone on the other goes, and a line changed
// differently on both sides keeps both new lines, this window's first. When
// only one side changed, its text is taken unchanged.
std::string mergeshopping(std::string_view base, std::string_view ours, std::string_view theirs);

// Without a common text: this window's lines, then the copy's lines that
// this window does not have, in the copy's order.
std::string mergeshoppingcopy(std::string_view ours, std::string_view copy);
