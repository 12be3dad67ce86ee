// What the fuzz targets share: a message sink that shows nothing, a folder
// of their own for files, and a stop that libFuzzer reports as a finding.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <unistd.h>

#include "base/messages.h"

class QuietMessages : public Messages {
public:
    void showmsg(const std::string&, const std::string& = {}, const std::string& = {}) override { }
    bool askyesno(const std::string&, const std::string& = {}) override { return false; }
    Answer askyesnocancel(const std::string&, const std::string& = {}) override { return Answer::cancel; }
    void plainmsg(const std::string&) override { }
};

// A folder for this process's files, in memory where the system has such a
// folder, removed at exit.
inline const std::filesystem::path& fuzzfolder()
{
    static const struct Folder {
        std::filesystem::path path;
        Folder()
        {
            const std::filesystem::path shm("/dev/shm");
            const std::filesystem::path base
                = std::filesystem::is_directory(shm) ? shm : std::filesystem::temp_directory_path();
            path = base / ("malvora-fuzz-" + std::to_string(getpid()));
            std::filesystem::create_directories(path);
        }
        ~Folder()
        {
            std::error_code ec;
            std::filesystem::remove_all(path, ec);
        }
    } folder;
    return folder.path;
}

inline std::string writefuzzfile(const std::string& name, std::string_view bytes)
{
    const std::string path = (fuzzfolder() / name).string();
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), std::streamsize(bytes.size()));
    return path;
}

// A broken promise: libFuzzer keeps the input that led here.
[[noreturn]] inline void fuzzfinding(const char* what)
{
    std::fprintf(stderr, "finding: %s\n", what);
    std::abort();
}
