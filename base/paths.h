// Folder and file names.
#pragma once

#include <string>
#include <string_view>

// folder + name with exactly one separator between them; an empty folder
// gives the name alone.
std::string makefullname(const std::string& folder, const std::string& name);
// True when a folder of that name exists; a trailing separator is ignored.
bool direxists(const std::string& path);

// The folder of the program's installed read-only files, relative to the
// folder of the program: bin/malvora finds them in share/malvora.
inline constexpr const char* installedfilesfolder = "../share/malvora";

// Where the file `name` that ships with the program (know.dat, the user
// guide) is: beside the program when it is there (the build folder, a
// portable folder), otherwise in the installed folder when it is there;
// when it is in neither, the name beside the program.
std::string findshippedfile(const std::string& programdir, const std::string& name);

// The knowledge base's file.
inline constexpr const char* knowfilename = "know.dat";

// The user guide: the program's own file name with ".html", found as
// findshippedfile finds it.
std::string findguide(const std::string& programfile, const std::string& programdir);

// The readings database kept beside a data file, named after it:
// "malvora.dat" has "malvora.readings.sqlite", and a snapshot
// "malvora-2026-12-13-093000.dat" has "malvora-2026-12-13-093000.readings.sqlite".
std::string readingsdatabasename(const std::string& datafilename);
inline constexpr std::string_view readingsextension = ".readings.sqlite";

// A path split after its last separator ('/'; on Windows '\\' too): the
// folder keeps its trailing separator. A path without one is all name.
struct PathParts {
    std::string folder;
    std::string name;
};
PathParts splitpath(std::string_view path);
