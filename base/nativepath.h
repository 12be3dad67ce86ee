// The program holds paths as UTF-8 strings. Every file the core opens goes
// through these, so that on Windows, whose narrow file functions take the
// ANSI code page, a folder such as "Jörg" is the same folder everywhere.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>

// The path as the system's file functions take it: UTF-16 on Windows, the
// bytes as they are elsewhere.
std::filesystem::path nativepath(const std::string& utf8);
// A native path as the program holds it.
std::string utf8path(const std::filesystem::path& path);
// std::fopen for a UTF-8 path.
std::FILE* openfile(const std::string& utf8, const char* mode);
