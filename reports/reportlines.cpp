/*
 * Buffers a report's text in fixed-size chunks before handing it to a writable file. It records
 * any failed write or close in failed_ instead of stopping. It converts UTF-8 text to the
 * single-byte code page only when the text holds a byte beyond ASCII. putlarge fills the buffer
 * and flushes it whenever it is full, and flush and close pass what is left through writeout.
 */
#include "reports/reportlines.h"

#include <algorithm>
#include <cstring>

#include "base/codepage.h"
#include "records/fileops.h"

ReportLines::ReportLines(WritableFile& file)
    : file_(file)
    , buffer_(new char[chunksize])
{
}

// Fills the buffer to the brim before it goes to the file, so that the file
// layer gets whole chunks, which it passes on without copying them again.
void ReportLines::putlarge(std::string_view piece)
{
    while (!piece.empty()) {
        // Takes only as much as fits in the rest of the chunk; e.g. with 10 bytes free and a
        // 25-byte piece, 10 go now, the chunk is flushed, and the other 15 start the next one.
        const std::size_t n = std::min(piece.size(), chunksize - used_);
        std::memcpy(buffer_.get() + used_, piece.data(), n);
        used_ += n;
        piece.remove_prefix(n);
        if (used_ == chunksize)
            flush();
    }
}

void ReportLines::flush()
{
    writeout(buffer_.get(), used_);
    used_ = 0;
}

void ReportLines::writeout(const char* data, std::size_t size)
{
    // An empty buffer is not written, so a flush with nothing pending makes no call to the file.
    if (size != 0 && !file_.write(data, size))
        failed_ = true;
}

void ReportLines::close()
{
    // A second close does nothing, so the file is flushed and closed once only.
    if (closed_)
        return;
    closed_ = true;
    flush();
    if (!file_.close())
        failed_ = true;
}

namespace {

bool isplainascii(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

} // namespace

std::string ansitext(std::string_view utf8)
{
    return isplainascii(utf8) ? std::string(utf8) : utf8toansi(utf8);
}

std::string ansitext(std::string&& utf8)
{
    // The rvalue overload moves a plain ASCII string through without copying it.
    return isplainascii(utf8) ? std::move(utf8) : utf8toansi(utf8);
}

void makeansi(std::string& text, std::size_t from)
{
    // `from` must not exceed the text's size; only the tail from there is converted and replaced
    // in place, and an ASCII tail leaves the string untouched.
    const std::string_view tail = std::string_view(text).substr(from);
    if (isplainascii(tail))
        return;
    const std::string ansi = utf8toansi(tail);
    text.replace(from, std::string::npos, ansi);
}
