// The file system as the data file, the snapshots and the reports use it, so
// that tests can make a read or a write fail part way. Paths are UTF-8. A call
// that fails leaves the system's reason in errno (a written file keeps it in
// error()).
#pragma once

#include <cstddef>
#include <cstdint>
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
    // The errno value of the first write or close that failed; 0 when none
    // did or the file does not say.
    int error() const { return error_; }

protected:
    void seterror(int error)
    {
        if (error_ == 0)
            error_ = error;
    }

private:
    int error_ = 0;
};

class ReadableFile {
public:
    virtual ~ReadableFile() = default;
    // Reads up to `size` bytes and gives the number read: fewer than asked
    // only at the end of the file. Nothing on a read error, which is never
    // the end of the file.
    virtual std::optional<std::size_t> read(void* data, std::size_t size) = 0;

    // The file's size now; nothing where it cannot be told, and then a
    // reader uses read() alone.
    virtual std::optional<std::uint64_t> size() { return std::nullopt; }
    // As read(), from `offset` on, without moving where read() goes on. Safe
    // to call from several threads at once. Only called where size() tells.
    virtual std::optional<std::size_t> readat(void* data, std::size_t size, std::uint64_t offset)
    {
        (void)data;
        (void)size;
        (void)offset;
        return std::nullopt;
    }
};

// What a path names, symbolic links followed: nothing, a regular file, or
// something else (a device, a pipe, a folder) that must never be replaced.
enum class FileKind { absent, regular, special };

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

    // As create, with the permissions of the file `model` where the system
    // has them and `model` exists; a new file's usual ones otherwise.
    virtual std::unique_ptr<WritableFile> createlike(const std::string& path, const std::string& model)
    {
        (void)model;
        return create(path);
    }
    virtual FileKind kind(const std::string& path)
    {
        return exists(path) ? FileKind::regular : FileKind::absent;
    }
    // The path with its symbolic links resolved, so that a file is replaced
    // where it lives and the link stays; the path itself where it has none.
    virtual std::string resolved(const std::string& path) { return path; }
};

FileOps& realfileops();

// The system's reason for the errno value `error`, as a sentence for a
// message ("The disk is full.").
std::string systemreason(int error);
