// File systems for tests: failures on demand over the real file system or
// over files kept in memory.
#pragma once

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "base/paths.h"
#include "records/fileops.h"

// Passes every call to another file system, except that a create can be
// refused and the Nth write or read (counted from 0 over every file, reads at
// a place included, in the order they come from any thread) fails with errno
// set to `failerror`. `afterstep` runs after every call that changes a file,
// so a test can look at the files between the steps; `beforereadat` before
// every read at a place. With `nolinks` the file system has no hard links, as FAT has
// none.
class FaultyFileOps : public FileOps {
public:
    // Holds only a reference, so `base` must outlive this object; the default is the real file
    // system.
    explicit FaultyFileOps(FileOps& base = realfileops())
        : base_(base)
    {
    }

    bool failcreate = false;
    bool nolinks = false;
    // -1 never matches, because the counters start at 0 and only go up.
    int failingwrite = -1;
    int failingread = -1;
    int failerror = EIO;
    // Shared by every file this object opens, and counted in `fails`.
    int writes = 0;
    int reads = 0;
    std::function<void()> afterstep;
    std::function<void()> beforereadat;

    bool exists(const std::string& p) override { return base_.exists(p); }
    // The result passes through `stepped`, so `afterstep` runs even when the change failed.
    bool remove(const std::string& p) override { return stepped(base_.remove(p)); }
    bool rename(const std::string& a, const std::string& b) override { return stepped(base_.rename(a, b)); }
    bool link(const std::string& a, const std::string& b) override
    {
        // Without links, this returns false without calling the base or running `afterstep`, and
        // it leaves errno alone.
        return !nolinks && stepped(base_.link(a, b));
    }
    std::vector<std::string> filesbeside(const std::string& p) override { return base_.filesbeside(p); }
    std::unique_ptr<ReadableFile> open(const std::string& p, bool forupdate) override
    {
        auto file = base_.open(p, forupdate);
        // Wraps the file so that its reads are counted; opening is not a step.
        return file ? std::make_unique<Reader>(std::move(file), *this) : nullptr;
    }
    // An empty model makes `createlike` call the base's plain `create`.
    std::unique_ptr<WritableFile> create(const std::string& p) override { return createlike(p, {}); }
    std::unique_ptr<WritableFile> createlike(const std::string& p, const std::string& model) override
    {
        // Refuses before the base is touched; errno is set and no step runs.
        if (failcreate) {
            errno = failerror;
            return nullptr;
        }
        auto file = model.empty() ? base_.create(p) : base_.createlike(p, model);
        // Counts as a step even when the base returned null.
        stepped(true);
        return file ? std::make_unique<Writer>(std::move(file), *this) : nullptr;
    }
    FileKind kind(const std::string& p) override { return base_.kind(p); }
    std::string resolved(const std::string& p) override { return base_.resolved(p); }

private:
    bool stepped(bool result)
    {
        if (afterstep)
            afterstep();
        return result;
    }
    // Compares the count before it is raised, so only one call fails. For example, with `failing`
    // = 2, calls 0 and 1 pass, call 2 fails, and call 3 passes again.
    bool fails(int& count, int failing)
    {
        std::lock_guard lock(countmutex_);
        if (count++ != failing)
            return false;
        errno = failerror;
        return true;
    }

    struct Writer : WritableFile {
        Writer(std::unique_ptr<WritableFile> f, FaultyFileOps& o)
            : file(std::move(f))
            , ops(o)
        {
        }
        bool write(const void* d, std::size_t n) override
        {
            // A failed write never reaches the underlying file, but it still records the error and
            // runs `afterstep`.
            if (ops.fails(ops.writes, ops.failingwrite)) {
                seterror(ops.failerror);
                return ops.stepped(false);
            }
            // When the inner write fails, the comma expression copies the inner file's error and
            // then yields false.
            return ops.stepped(file->write(d, n) || (seterror(file->error()), false));
        }
        bool close() override { return ops.stepped(file->close() || (seterror(file->error()), false)); }
        std::unique_ptr<WritableFile> file;
        FaultyFileOps& ops;
    };
    struct Reader : ReadableFile {
        Reader(std::unique_ptr<ReadableFile> f, FaultyFileOps& o)
            : file(std::move(f))
            , ops(o)
        {
        }
        std::optional<std::size_t> read(void* d, std::size_t n) override
        {
            if (ops.fails(ops.reads, ops.failingread))
                return std::nullopt;
            return file->read(d, n);
        }
        std::optional<std::uint64_t> size() override { return file->size(); }
        // `beforereadat` runs before the failure check, so it also runs on a read that fails.
        std::optional<std::size_t> readat(void* d, std::size_t n, std::uint64_t offset) override
        {
            if (ops.beforereadat)
                ops.beforereadat();
            if (ops.fails(ops.reads, ops.failingread))
                return std::nullopt;
            return file->readat(d, n, offset);
        }
        std::unique_ptr<ReadableFile> file;
        FaultyFileOps& ops;
    };

    FileOps& base_;
    // Guards both counters so reads and writes from several threads each get a distinct number.
    std::mutex countmutex_;
};

// Files kept in memory by path; a link copies the file.
class MemoryFiles : public FileOps {
public:
    // Maps each path to the whole contents of its file.
    std::map<std::string, std::string> files;

    bool exists(const std::string& p) override { return files.count(p) != 0; }
    bool remove(const std::string& p) override { return files.erase(p) != 0; }
    bool rename(const std::string& a, const std::string& b) override
    {
        // A target that already exists is overwritten.
        if (!exists(a))
            return false;
        std::string data = std::move(files[a]);
        files.erase(a);
        files[b] = std::move(data);
        return true;
    }
    bool link(const std::string& a, const std::string& b) override
    {
        // Refuses a target that exists. The copy is separate, so later writes to one file do not
        // change the other.
        if (!exists(a) || exists(b))
            return false;
        files[b] = files[a];
        return true;
    }
    std::vector<std::string> filesbeside(const std::string& p) override
    {
        // Keeps names that begin with the folder of `p` and have no further '/' after it, so only
        // direct entries are listed.
        const std::string prefix = splitpath(p).folder;
        std::vector<std::string> found;
        for (const auto& [name, data] : files)
            if (name.rfind(prefix, 0) == 0 && name.find('/', prefix.size()) == std::string::npos)
                found.push_back(name);
        return found;
    }
    std::unique_ptr<ReadableFile> open(const std::string& p, bool) override
    {
        // `forupdate` is ignored. The reader holds a copy of the contents as they were at open
        // time.
        return exists(p) ? std::make_unique<Reader>(files[p]) : nullptr;
    }
    std::unique_ptr<WritableFile> create(const std::string& p) override
    {
        // Empties an existing file or makes a new one. A `std::map` keeps this entry's reference
        // valid while other paths are added.
        files[p].clear();
        return std::make_unique<Writer>(files[p]);
    }

private:
    // Appends straight into the map entry, so data shows up before close.
    struct Writer : WritableFile {
        explicit Writer(std::string& d)
            : data(d)
        {
        }
        bool write(const void* p, std::size_t n) override
        {
            data.append(static_cast<const char*>(p), n);
            return true;
        }
        bool close() override { return true; }
        std::string& data;
    };
    struct Reader : ReadableFile {
        explicit Reader(const std::string& d)
            : data(d)
        {
        }
        std::optional<std::size_t> read(void* p, std::size_t n) override
        {
            // Reads at the current position and moves on by what was read. For example, with a
            // 10-byte file and `at` = 8, asking for 5 bytes gives 2, and the next read gives 0.
            n = *readat(p, n, at);
            at += n;
            return n;
        }
        std::optional<std::uint64_t> size() override { return data.size(); }
        std::optional<std::size_t> readat(void* p, std::size_t n, std::uint64_t offset) override
        {
            // An offset past the end clamps to the size, so the read gives 0 bytes.
            const std::size_t from = std::size_t(std::min<std::uint64_t>(offset, data.size()));
            n = std::min(n, data.size() - from);
            std::memcpy(p, data.data() + from, n);
            return n;
        }
        std::string data;
        std::size_t at = 0;
    };
};

// Files in memory with failures on demand. The files are made before the
// failures are put over them.
struct MemoryFilesHolder {
    MemoryFiles memory;
};

// Base classes are built in declaration order, so the holder's `memory` exists before
// `FaultyFileOps` takes a reference to it.
class MemoryFileOps : private MemoryFilesHolder, public FaultyFileOps {
public:
    MemoryFileOps()
        : FaultyFileOps(memory)
    {
    }
    // An alias to the in-memory files, so a test can set or read the contents directly.
    std::map<std::string, std::string>& files = memory.files;
};
