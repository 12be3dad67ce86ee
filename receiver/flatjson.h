// A reader for the one kind of JSON a hydrometer posts: an object whose
// members are numbers, strings, true, false or null. Nested objects and arrays
// are read over (at most 16 deep) and left out. The reader never reads past
// the text it is given and never throws.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

// A member's value: a number, a string, or nothing (true, false and null).
using JsonScalar = std::variant<std::monostate, double, std::string>;

struct FlatJson {
    std::map<std::string, JsonScalar> members; // the top level's scalar members, by name
};

// The object in `text`, or nothing when the text is not one JSON object
// (with blanks around it only).
std::optional<FlatJson> readflatjson(std::string_view text);
