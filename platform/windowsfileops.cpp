// The real file system, through the Windows API: UTF-16 paths, binary files
// always, FlushFileBuffers, renames that replace the target in one step, and
// the system's errors as errno values for the messages that give a reason.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/nativepath.h"
#include "base/paths.h"
#include "platform/bufferedfileops.h"
#include "records/fileops.h"

namespace {

// The last Windows error as the errno value whose text the messages show.
bool failed()
{
    // The result is always false, so callers can write `return failed();` or `ok || failed()`;
    // unlisted errors become EIO.
    switch (GetLastError()) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
        errno = ENOENT;
        break;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        errno = EACCES;
        break;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        errno = ENOSPC;
        break;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
        errno = EEXIST;
        break;
    case ERROR_WRITE_PROTECT:
        errno = EROFS;
        break;
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_FILENAME_EXCED_RANGE:
        errno = EINVAL;
        break;
    default:
        errno = EIO;
    }
    return false;
}

// The UTF-8 path is converted through nativepath() to the wide form that the W functions take.
std::wstring wide(const std::string& utf8)
{
    return nativepath(utf8).wstring();
}

// Owns the handle: the destructor closes it unless syncandclose() has already done so.
class WindowsFile : public BufferedFile {
public:
    explicit WindowsFile(HANDLE h)
        : h_(h)
    {
    }
    ~WindowsFile() override
    {
        if (h_ != INVALID_HANDLE_VALUE)
            CloseHandle(h_);
    }

private:
    bool writeall(const char* p, std::size_t size) override
    {
        while (size > 0) {
            // Each WriteFile call is given at most 1u << 30 bytes (1 GiB), which fits a DWORD, so
            // a 3 GiB buffer takes at least three calls.
            const DWORD part = static_cast<DWORD>(std::min<std::size_t>(size, 1u << 30));
            DWORD written = 0;
            // A call that writes nothing counts as a failure, so the loop cannot spin forever.
            if (!WriteFile(h_, p, part, &written, nullptr) || written == 0)
                return failed();
            p += written;
            size -= written;
        }
        return true;
    }

    bool syncandclose() override
    {
        // The close is tried even after a failed flush, and the result is false if either step
        // failed; when both fail, errno holds the close's error.
        bool good = FlushFileBuffers(h_) || failed();
        good = (CloseHandle(h_) || failed()) && good;
        // Marks the handle as closed so that the destructor does not close it a second time.
        h_ = INVALID_HANDLE_VALUE;
        return good;
    }

    HANDLE h_;
};

class WindowsReadFile : public ReadableFile {
public:
    explicit WindowsReadFile(HANDLE h)
        : h_(h)
    {
    }
    // Only open() builds this, from a handle it has checked, so the handle is closed without a
    // check.
    ~WindowsReadFile() override { CloseHandle(h_); }

    // Every read gives its place, as readat() moves the handle's own.
    std::optional<std::size_t> read(void* data, std::size_t size) override
    {
        const std::optional<std::size_t> got = readat(data, size, at_);
        if (got)
            at_ += *got;
        return got;
    }

    std::optional<std::uint64_t> size() override
    {
        LARGE_INTEGER size;
        if (!GetFileSizeEx(h_, &size)) {
            failed();
            return std::nullopt;
        }
        return static_cast<std::uint64_t>(size.QuadPart);
    }

    std::optional<std::size_t> readat(void* data, std::size_t size, std::uint64_t offset) override
    {
        char* p = static_cast<char*>(data);
        std::size_t got = 0;
        while (got < size) {
            // Each read names its own offset in an OVERLAPPED structure, split into low and high
            // 32 bits; for example, 5 GiB gives OffsetHigh 1.
            const DWORD part = static_cast<DWORD>(std::min<std::size_t>(size - got, 1u << 30));
            const std::uint64_t from = offset + got;
            OVERLAPPED place {};
            place.Offset = static_cast<DWORD>(from);
            place.OffsetHigh = static_cast<DWORD>(from >> 32);
            DWORD n = 0;
            if (!ReadFile(h_, p + got, part, &n, &place)) {
                // A read at or past the end fails with ERROR_HANDLE_EOF; this returns the bytes
                // read so far, so reading past the end gives a short or zero count rather than an
                // error.
                if (GetLastError() == ERROR_HANDLE_EOF)
                    break;
                failed();
                return std::nullopt;
            }
            if (n == 0)
                break;
            got += n;
        }
        return got;
    }

private:
    HANDLE h_;
    std::uint64_t at_ = 0;
};

// Another program (a virus scanner, a backup or search indexer) may hold a
// file open for a moment; a rename or removal is tried again for a short while.
template <typename Call> bool retried(Call call)
{
    // Up to 21 tries 50 ms apart, about one second in all, and only while the error is a sharing
    // violation or a denied access; any other error fails at once.
    for (int attempt = 0;; ++attempt) {
        if (call())
            return true;
        const DWORD error = GetLastError();
        if (attempt == 20 || (error != ERROR_SHARING_VIOLATION && error != ERROR_ACCESS_DENIED))
            return failed();
        Sleep(50);
        SetLastError(error);
    }
}

class WindowsFileOps : public FileOps {
public:
    bool exists(const std::string& path) override
    {
        return GetFileAttributesW(wide(path).c_str()) != INVALID_FILE_ATTRIBUTES;
    }

    std::unique_ptr<ReadableFile> open(const std::string& path, bool forupdate) override
    {
        const std::wstring name = wide(path);
        const DWORD attributes = GetFileAttributesW(name.c_str());
        // A read-only file opened for update fails with EACCES before CreateFileW is tried; a
        // missing file passes this check and fails below with ENOENT.
        if (forupdate && attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY)) {
            errno = EACCES;
            return nullptr;
        }
        const DWORD access = GENERIC_READ | (forupdate ? GENERIC_WRITE : 0);
        // The share modes let other programs read, write, delete or rename the file while it is
        // open here.
        const HANDLE h
            = CreateFileW(name.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (h == INVALID_HANDLE_VALUE) {
            failed();
            return nullptr;
        }
        return std::make_unique<WindowsReadFile>(h);
    }

    std::unique_ptr<WritableFile> create(const std::string& path) override
    {
        // CREATE_ALWAYS empties an existing file. While it is open, others may read or delete it
        // but not write to it.
        const HANDLE h = CreateFileW(wide(path).c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_DELETE,
            nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (h == INVALID_HANDLE_VALUE) {
            failed();
            return nullptr;
        }
        return std::make_unique<WindowsFile>(h);
    }

    bool remove(const std::string& path) override
    {
        const std::wstring name = wide(path);
        return retried([&] { return DeleteFileW(name.c_str()) != 0; });
    }

    // Replaces the target in one step and returns once the move is on the disk.
    bool rename(const std::string& from, const std::string& to) override
    {
        const std::wstring source = wide(from), target = wide(to);
        return retried([&] {
            return MoveFileExW(
                       source.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)
                != 0;
        });
    }

    // FAT has no hard links: false, and the caller copies instead.
    bool link(const std::string& from, const std::string& to) override
    {
        // CreateHardLinkW takes the new name first, so `to` becomes a second name for `from`.
        return CreateHardLinkW(wide(to).c_str(), wide(from).c_str(), nullptr) != 0 || failed();
    }

    std::vector<std::string> filesbeside(const std::string& path) override
    {
        std::vector<std::string> files;
        // Each found name is joined to the folder part of `path`, both for the "*" pattern and for
        // every result.
        const std::string prefix = splitpath(path).folder;
        WIN32_FIND_DATAW found;
        // A folder that cannot be listed gives an empty list and leaves errno unset.
        const HANDLE h = FindFirstFileW(wide(prefix + "*").c_str(), &found);
        if (h == INVALID_HANDLE_VALUE)
            return files;
        do {
            const std::string name = utf8path(found.cFileName);
            // Only "." and ".." are left out; subfolders and hidden entries are listed as well.
            if (name != "." && name != "..")
                files.push_back(prefix + name);
        } while (FindNextFileW(h, &found));
        FindClose(h);
        return files;
    }
};

} // namespace

FileOps& realfileops()
{
    static WindowsFileOps ops;
    return ops;
}
