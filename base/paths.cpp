/*
 * Builds and looks up file names: it joins folders and names with '/', names the readings database
 * after a data file, checks for folders, finds shipped files beside the program or in the
 * installed folder, and splits a path into folder and name.
 */
#include "base/paths.h"

#include <filesystem>
#include <system_error>

#include "base/nativepath.h"

namespace {
constexpr char separator = '/';
}

std::string makefullname(const std::string& folder, const std::string& name)
{
    if (folder.empty())
        return name;
    // A folder that already ends in '/' gets no second one: "a/" and "b" give "a/b".
    if (folder.back() == separator)
        return folder + name;
    return folder + separator + name;
}

std::string readingsdatabasename(const std::string& datafilename)
{
    std::filesystem::path database = nativepath(datafilename);
    // With no argument, only the last extension is removed: "x/malvora.dat" becomes "x/malvora"
    // before ".readings.sqlite" is added.
    database.replace_extension();
    return utf8path(database) + std::string(readingsextension);
}

bool direxists(const std::string& path)
{
    if (path.empty())
        return false;
    std::string p = path;
    // The trailing '/' is dropped, but a lone "/" is kept.
    if (p.size() > 1 && p.back() == separator)
        p.pop_back();
    // The error_code form returns false for a path that is missing or cannot be read, instead of
    // throwing.
    std::error_code ec;
    return std::filesystem::is_directory(nativepath(p), ec);
}

std::string findshippedfile(const std::string& programdir, const std::string& name)
{
    const std::string beside = makefullname(programdir, name);
    std::error_code ec;
    if (std::filesystem::exists(nativepath(beside), ec))
        return beside;
    // lexically_normal folds the "..": "bin/../share/malvora/know.dat" becomes
    // "share/malvora/know.dat".
    const std::filesystem::path installed
        = (nativepath(programdir) / installedfilesfolder / nativepath(name)).lexically_normal();
    return std::filesystem::exists(installed, ec) ? utf8path(installed) : beside;
}

std::string findguide(const std::string& programfile, const std::string& programdir)
{
    // Only the file name is kept: "/opt/bin/malvora" gives "malvora.html".
    std::filesystem::path guide = nativepath(programfile).filename();
    guide.replace_extension(".html");
    return findshippedfile(programdir, utf8path(guide));
}

PathParts splitpath(std::string_view path)
{
#ifdef _WIN32
    const std::size_t sep = path.find_last_of("\\/");
#else
    const std::size_t sep = path.rfind(separator);
#endif
    if (sep == std::string_view::npos)
        return { {}, std::string(path) };
    // "a/b/c.dat" gives the folder "a/b/" and the name "c.dat".
    return { std::string(path.substr(0, sep + 1)), std::string(path.substr(sep + 1)) };
}
