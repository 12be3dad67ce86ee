#include "platform/datafolder.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

#include "base/nativepath.h"
#include "base/paths.h"

namespace fs = std::filesystem;

namespace {

// Whether this user may make files in `folder`. The kernel answers for the
// user who runs the program, root included.
bool canwriteto(const std::string& folder)
{
#ifdef _WIN32
    constexpr int writable = 2;
    return !folder.empty() && _waccess(nativepath(folder).c_str(), writable) == 0;
#else
    return !folder.empty() && access(folder.c_str(), W_OK | X_OK) == 0;
#endif
}

std::string foldernotmade(const std::string& folder, const std::error_code& ec)
{
    return "Malvora could not make the folder for its data file:\n" + folder + "\n(" + ec.message()
        + ").\nYour brews cannot be saved until that folder can be made. Nothing has been changed "
          "or lost: make the folder, or free its place, and start Malvora again.";
}

// Makes `folder` with its parents; the reason when it is not a folder then.
std::error_code makefolder(const std::string& folder)
{
    std::error_code ec;
    fs::create_directories(nativepath(folder), ec);
    if (direxists(folder))
        return {};
    return ec ? ec : std::make_error_code(std::errc::not_a_directory);
}

// Why making `folder` would fail, without making anything: the nearest part
// of the path that exists must be a folder this user may write in.
std::error_code whyfolderwouldfail(const std::string& folder)
{
    std::error_code ec;
    fs::path existing = nativepath(folder);
    while (!fs::exists(existing, ec) && existing.has_relative_path())
        existing = existing.parent_path();
    if (!fs::is_directory(existing, ec))
        return std::make_error_code(std::errc::not_a_directory);
    if (!canwriteto(utf8path(existing)))
        return std::make_error_code(std::errc::permission_denied);
    return {};
}

DataFileChoice choose(const std::string& programdir, const std::string& appdatafolder, bool removable,
    std::error_code (*preparefolder)(const std::string&))
{
    const std::string standby = makefullname(programdir, datafiledefaultname);
    if (removable || appdatafolder.empty())
        return { standby, {} };
    const std::string folder = makefullname(makefullname(appdatafolder, "Orvanti"), "Malvora");
    const std::string name = makefullname(folder, datafiledefaultname);
    std::error_code ec;
    if (fs::exists(nativepath(name), ec) || direxists(folder))
        return { name, {} };
    // A new user may not have the application-data folder itself yet, so the
    // whole chain of folders is made.
    ec = preparefolder(folder);
    if (!ec)
        return { name, {} };
    if (canwriteto(programdir))
        return { standby, {} };
    return { name, foldernotmade(folder, ec) };
}

} // namespace

DataFileChoice choosedatafilename(
    const std::string& programdir, const std::string& appdatafolder, bool removable)
{
    return choose(programdir, appdatafolder, removable, makefolder);
}

DataFileChoice finddatafilename(
    const std::string& programdir, const std::string& appdatafolder, bool removable)
{
    return choose(programdir, appdatafolder, removable, whyfolderwouldfail);
}

bool blockdeviceremovable(const std::string& sysroot, const std::string& device)
{
    const fs::path name = fs::path(device).filename();
    if (name.empty())
        return false;
    std::error_code ec;
    // /sys/class/block/<name> links to the device; a partition sits in the
    // folder of its disk, and only the disk tells whether it is removable.
    fs::path node = fs::canonical(fs::path(sysroot) / "class" / "block" / name, ec);
    if (ec)
        return false;
    if (fs::exists(node / "partition", ec))
        node = node.parent_path();
    std::ifstream in(node / "removable");
    char flag = '0';
    return in.get(flag) && flag == '1';
}
