// Folder and file names.
#pragma once

#include <string>
#include <string_view>

// folder + name with exactly one separator between them; an empty folder
// gives the name alone.
std::string makefullname(const std::string& folder, const std::string& name);
// True when a folder of that name exists; a trailing separator is ignored.
bool direxists(const std::string& path);

// A path split after its last separator ('/'; on Windows '\\' too): the
// folder keeps its trailing separator. A path without one is all name.
struct PathParts {
    std::string folder;
    std::string name;
};
PathParts splitpath(std::string_view path);
