// The real file system, through POSIX calls: the data file needs fsync and
// hard links, which the standard library does not offer.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/paths.h"
#include "platform/bufferedfileops.h"
#include "records/fileops.h"

namespace {

// A BufferedFile writing to a descriptor it owns; syncandclose closes it, or the destructor does
// when syncandclose was never reached.
class PosixFile : public BufferedFile {
public:
    explicit PosixFile(int fd)
        : fd_(fd)
    {
    }
    ~PosixFile() override
    {
        // fd_ is -1 after syncandclose, so the descriptor is not closed twice.
        if (fd_ >= 0)
            ::close(fd_);
    }

private:
    bool writeall(const char* p, std::size_t size) override
    {
        // write may take fewer bytes than asked; the loop goes on from where it stopped, for
        // example 10000 bytes taken as 8192 and then 1808.
        while (size > 0) {
            const ssize_t n = ::write(fd_, p, size);
            // A write cut short by a signal is retried.
            if (n < 0 && errno == EINTR)
                continue;
            // A write of zero bytes would loop forever, so it becomes an I/O error with errno set.
            if (n == 0)
                errno = EIO;
            if (n <= 0)
                return false;
            p += n;
            size -= static_cast<std::size_t>(n);
        }
        return true;
    }

    bool syncandclose() override
    {
        // A terminal or a pipe cannot be flushed to a disk, and needs not be.
        int error = 0;
        // EINVAL and ENOTSUP come from descriptors that cannot be synced; any other error is kept.
        if (::fsync(fd_) != 0 && errno != EINVAL && errno != ENOTSUP)
            error = errno;
        // The first error wins: a sync failure is not replaced by a later close failure.
        if (::close(fd_) != 0 && error == 0)
            error = errno;
        fd_ = -1;
        // Set last, after close, so the caller reads the first error, or 0 on success.
        errno = error;
        return error == 0;
    }

    int fd_;
};

// A read handle that owns its descriptor and closes it when destroyed.
class PosixReadFile : public ReadableFile {
public:
    explicit PosixReadFile(int fd)
        : fd_(fd)
    {
    }
    ~PosixReadFile() override { ::close(fd_); }

    std::optional<std::size_t> read(void* data, std::size_t size) override
    {
        return readall(data, size, std::nullopt);
    }

    std::optional<std::uint64_t> size() override
    {
        struct stat st;
        // Only a regular file has a size to report; a pipe or device gives none.
        if (::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode))
            return std::nullopt;
        return static_cast<std::uint64_t>(st.st_size);
    }

    std::optional<std::size_t> readat(void* data, std::size_t size, std::uint64_t offset) override
    {
        return readall(data, size, offset);
    }

private:
    // Reads until `size` bytes or the end of the file: from `offset` when
    // given, otherwise on from the file's own place (a pipe has no other).
    std::optional<std::size_t> readall(void* data, std::size_t size, std::optional<std::uint64_t> offset)
    {
        char* p = static_cast<char*>(data);
        std::size_t got = 0;
        // A short read is not the end: reading goes on until `size` bytes are had or a read
        // returns 0, so fewer bytes come back only at the end of the file.
        while (got < size) {
            // With an offset, each pread starts at offset plus what is already read and leaves the
            // file's own position alone.
            const ssize_t n = offset ? ::pread(fd_, p + got, size - got, static_cast<off_t>(*offset + got))
                                     : ::read(fd_, p + got, size - got);
            if (n < 0 && errno == EINTR)
                continue;
            // On an error the bytes already read are dropped and no count is returned.
            if (n < 0)
                return std::nullopt;
            if (n == 0)
                break;
            got += static_cast<std::size_t>(n);
        }
        return got;
    }

    int fd_;
};

// The folder to open for a path: "." for a bare name.
std::string folderof(const std::string& path)
{
    const std::string folder = splitpath(path).folder;
    return folder.empty() ? "." : folder;
}

struct DirCloser {
    void operator()(DIR* dir) const { ::closedir(dir); }
};

// Makes a rename or a new name in a folder last through a power cut.
void syncfolder(const std::string& path)
{
    // O_DIRECTORY makes open fail on anything but a folder. A failure to open or sync is passed
    // over, as the rename has already happened.
    const int fd = ::open(folderof(path).c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

class PosixFileOps : public FileOps {
public:
    bool exists(const std::string& path) override
    {
        struct stat st;
        return ::stat(path.c_str(), &st) == 0;
    }

    std::unique_ptr<ReadableFile> open(const std::string& path, bool forupdate) override
    {
        // O_CLOEXEC keeps the descriptor from passing to programs this one starts.
        const int fd = ::open(path.c_str(), (forupdate ? O_RDWR : O_RDONLY) | O_CLOEXEC);
        if (fd < 0)
            return nullptr;
        struct stat st;
        // For update the owner's write bit must also be set, even when the process could write
        // anyway; a file of mode 0444 is refused.
        if (forupdate && (::fstat(fd, &st) != 0 || (st.st_mode & S_IWUSR) == 0)) {
            ::close(fd);
            return nullptr;
        }
        return std::make_unique<PosixReadFile>(fd);
    }

    std::unique_ptr<WritableFile> create(const std::string& path) override
    {
        // The 0666 is narrowed by the process umask, and any existing content is truncated.
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
        if (fd < 0)
            return nullptr;
        return std::make_unique<PosixFile>(fd);
    }

    std::unique_ptr<WritableFile> createlike(const std::string& path, const std::string& model) override
    {
        struct stat st;
        // Without a regular model file there is nothing to copy, so a plain create is done.
        if (::stat(model.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
            return create(path);
        // Masking with 0777 drops the set-user-ID, set-group-ID and sticky bits.
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, st.st_mode & 0777);
        if (fd < 0)
            return nullptr;
        // The owner first, as a change of owner may clear mode bits; a user
        // cannot give a file away, which leaves it theirs.
        [[maybe_unused]] const int owned = ::fchown(fd, st.st_uid, st.st_gid);
        // Set again because open's mode was narrowed by the umask; both results are ignored, so
        // the file is kept even when they fail.
        [[maybe_unused]] const int moded = ::fchmod(fd, st.st_mode & 0777);
        return std::make_unique<PosixFile>(fd);
    }

    FileKind kind(const std::string& path) override
    {
        struct stat st;
        // stat follows links, so a link to a regular file counts as regular and a dangling link as
        // absent.
        if (::stat(path.c_str(), &st) != 0)
            return FileKind::absent;
        return S_ISREG(st.st_mode) ? FileKind::regular : FileKind::special;
    }

    std::string resolved(const std::string& path) override
    {
        // With a null buffer realpath allocates the result, freed below; a path that cannot be
        // resolved comes back unchanged.
        char* real = ::realpath(path.c_str(), nullptr);
        if (!real)
            return path;
        std::string result = real;
        std::free(real);
        return result;
    }

    bool remove(const std::string& path) override { return ::unlink(path.c_str()) == 0; }

    bool rename(const std::string& from, const std::string& to) override
    {
        if (::rename(from.c_str(), to.c_str()) != 0)
            return false;
        // Syncs the folder that holds the new name, so the rename outlasts a power cut.
        syncfolder(to);
        return true;
    }

    bool link(const std::string& from, const std::string& to) override
    {
        // A hard link, which fails when `to` already exists or lies on another file system.
        return ::link(from.c_str(), to.c_str()) == 0;
    }

    std::vector<std::string> filesbeside(const std::string& path) override
    {
        std::vector<std::string> files;
        // DirCloser closes the folder on every return.
        const std::unique_ptr<DIR, DirCloser> dir(::opendir(folderof(path).c_str()));
        if (!dir)
            return files;
        // Names are joined straight onto the folder part of `path`; a bare name gives an empty
        // prefix and bare names.
        const std::string prefix = splitpath(path).folder;
        while (const dirent* entry = ::readdir(dir.get())) {
            const std::string name = entry->d_name;
            // The folder itself and its parent are skipped; every other entry is listed,
            // subfolders and the file at `path` included.
            if (name != "." && name != "..")
                files.push_back(prefix + name);
        }
        return files;
    }
};

} // namespace

FileOps& realfileops()
{
    // One instance for the process, made on first use.
    static PosixFileOps ops;
    return ops;
}
