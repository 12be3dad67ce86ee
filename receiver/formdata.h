// Form fields as a browser or an app posts them (application/x-www-form-
// urlencoded), and the query of a web address, which is written the same way.
#pragma once

#include <map>
#include <string>
#include <string_view>

// The fields of `text` ("a=1&b=two+words"), names and values decoded ("+" is a
// space, "%41" is "A"). A field named twice keeps its first value; a broken
// escape is kept as it stands.
std::map<std::string, std::string> readformfields(std::string_view text);
