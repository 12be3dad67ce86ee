// The buffering that both file layers share: writes gather in 1 MiB and go
// to the system in large pieces; the system's own calls are below. A failure
// keeps errno's value as the file's error().
#pragma once

#include <cerrno>
#include <cstddef>
#include <vector>

#include "records/fileops.h"

class BufferedFile : public WritableFile {
public:
    BufferedFile() { buffer_.reserve(buffersize); }

    bool write(const void* data, std::size_t size) override
    {
        if (!ok_)
            return false;
        const char* p = static_cast<const char*>(data);
        if (buffer_.size() + size > buffersize && !flush())
            return false;
        if (size >= buffersize)
            return (ok_ = checked(writeall(p, size)));
        buffer_.insert(buffer_.end(), p, p + size);
        return true;
    }

    bool close() override
    {
        const bool good = ok_ && flush();
        return checked(syncandclose()) && good;
    }

protected:
    // Writes every byte; false on failure, with errno saying why.
    virtual bool writeall(const char* p, std::size_t size) = 0;
    // Flushes the file to the disk and closes it; false on failure, with
    // errno saying why.
    virtual bool syncandclose() = 0;

private:
    static constexpr std::size_t buffersize = 1 << 20;

    bool checked(bool good)
    {
        if (!good)
            seterror(errno != 0 ? errno : EIO);
        return good;
    }

    bool flush()
    {
        ok_ = checked(writeall(buffer_.data(), buffer_.size()));
        buffer_.clear();
        return ok_;
    }

    bool ok_ = true;
    std::vector<char> buffer_;
};
