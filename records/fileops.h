// The file system as the data file and the reports use it, so that tests can
// make a read or a write fail part way. Paths are UTF-8.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class WritableFile {
public:
    virtual ~WritableFile() = default;
    // False when fewer bytes were written than asked. May buffer.
    virtual bool write(const void* data, std::size_t size) = 0;
    // Flushes to disk and closes; false on failure.
    virtual bool close() = 0;
};

class ReadableFile {
public:
    virtual ~ReadableFile() = default;
    // Reads up to `size` bytes and gives the number read: fewer than asked
    // only at the end of the file. Nothing on a read error, which is never
    // the end of the file.
    virtual std::optional<std::size_t> read(void* data, std::size_t size) = 0;
};

class FileOps {
public:
    virtual ~FileOps() = default;
    virtual bool exists(const std::string& path) = 0;
    // Opens an existing file for reading; null when it cannot be opened.
    // With `forupdate` a file the program may not write (read-only, or its
    // owner's write bit cleared, which the super-user would ignore) is refused
    // as well.
    virtual std::unique_ptr<ReadableFile> open(const std::string& path, bool forupdate) = 0;
    // Creates or truncates; null when the file cannot be created.
    virtual std::unique_ptr<WritableFile> create(const std::string& path) = 0;
    virtual bool remove(const std::string& path) = 0;
    // Moves `from` to `to`, replacing a file already named `to` in one step.
    virtual bool rename(const std::string& from, const std::string& to) = 0;
    // A second name for the same file; false where the file system has none.
    virtual bool link(const std::string& from, const std::string& to) = 0;
    // The paths of the files in the folder that holds `path`, each made of
    // `path` up to its last separator and a name; empty when the folder
    // cannot be read.
    virtual std::vector<std::string> filesbeside(const std::string& path) = 0;
};

FileOps& realfileops();
