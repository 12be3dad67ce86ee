/*
 * Picks a folder only this user can use. The runtime folder is taken as it is when it already
 * passes isprivatefolder. Otherwise a folder under the cache folder is made, or closed to others,
 * by makeprivatefolder. Each failure comes back as an empty path and a sentence naming the folder
 * and the system's reason.
 */
#include "platform/instancefolder.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The group and other read, write and enter bits; any one of them set makes a folder not private.
constexpr mode_t othersbits = S_IRWXG | S_IRWXO;

std::string systemerror(const std::string& what, int error)
{
    return what + ": " + std::strerror(error);
}

// Creates `path` for this user alone, or closes an existing folder of the
// user's to others. Returns the problem, or empty on success.
std::string makeprivatefolder(const std::string& path)
{
    std::error_code ec;
    // The error code is ignored; a missing parent shows up as mkdir's failure just after.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    // EEXIST is let through so that an existing entry is checked below like a new one.
    if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST)
        return systemerror("cannot create the folder \"" + path + "\"", errno);
    struct stat info { };
    // lstat rather than stat, so a link at `path` is seen as a link and fails the folder test.
    if (::lstat(path.c_str(), &info) != 0)
        return systemerror("cannot read the folder \"" + path + "\"", errno);
    if (!S_ISDIR(info.st_mode))
        return "\"" + path + "\" is not a folder";
    if (info.st_uid != ::geteuid())
        return "the folder \"" + path + "\" belongs to another user";
    // chmod runs only when some group or other bit is set, for example turning 0755 into 0700.
    if ((info.st_mode & othersbits) != 0 && ::chmod(path.c_str(), 0700) != 0)
        return systemerror("cannot close the folder \"" + path + "\" to other users", errno);
    return {};
}

} // namespace

bool isprivatefolder(const std::string& path)
{
    struct stat info { };
    return !path.empty() && ::lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode)
        && info.st_uid == ::geteuid() && (info.st_mode & othersbits) == 0;
}

InstanceFolder chooseinstancefolder(const std::string& runtimedir, const std::string& cachedir)
{
    if (isprivatefolder(runtimedir))
        return { runtimedir, {} };
    if (cachedir.empty())
        return { {}, "neither a runtime folder nor a cache folder of the user's own is known" };
    const std::string folder = (std::filesystem::path(cachedir) / "Orvanti" / "Malvora").string();
    std::string problem = makeprivatefolder(folder);
    if (!problem.empty())
        return { {}, problem };
    return { folder, {} };
}
