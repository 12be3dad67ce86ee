/*
 * Converts between the program's UTF-8 paths and the system's own form. On Windows, widen and
 * narrow each convert in two passes: the first asks for the length, and the second fills a buffer
 * of that length; file opening uses the wide _wfopen. Elsewhere the bytes pass through unchanged.
 */
#include "base/nativepath.h"

#ifdef _WIN32

#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace {

std::wstring widen(const std::string& utf8)
{
    // Empty input returns an empty string without calling the conversion.
    if (utf8.empty())
        return {};
    const int size = static_cast<int>(utf8.size());
    // With no output buffer, the call returns the number of wide characters needed; the second
    // call fills a string of exactly that size.
    std::wstring wide(
        static_cast<std::size_t>(MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0)), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), static_cast<int>(wide.size()));
    return wide;
}

std::string narrow(const std::wstring& wide)
{
    if (wide.empty())
        return {};
    const int size = static_cast<int>(wide.size());
    std::string utf8(static_cast<std::size_t>(
                         WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, nullptr, 0, nullptr, nullptr)),
        '\0');
    WideCharToMultiByte(
        CP_UTF8, 0, wide.data(), size, utf8.data(), static_cast<int>(utf8.size()), nullptr, nullptr);
    return utf8;
}

} // namespace

std::filesystem::path nativepath(const std::string& utf8)
{
    return std::filesystem::path(widen(utf8));
}

std::string utf8path(const std::filesystem::path& path)
{
    return narrow(path.wstring());
}

std::FILE* openfile(const std::string& utf8, const char* mode)
{
    // _wfopen takes the mode as wide text as well, so "rb" is widened like the path.
    return _wfopen(nativepath(utf8).c_str(), widen(mode).c_str());
}

#else

std::filesystem::path nativepath(const std::string& utf8)
{
    return std::filesystem::path(utf8);
}

std::string utf8path(const std::filesystem::path& path)
{
    // The path's bytes are returned as they are, taken to be UTF-8 already.
    return path.string();
}

std::FILE* openfile(const std::string& utf8, const char* mode)
{
    return std::fopen(utf8.c_str(), mode);
}

#endif
