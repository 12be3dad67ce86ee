/*
 * Writes a file through a FileOps so that it is replaced whole or not at all. open picks the
 * temporary path beside the resolved target, or the target itself for a special file. write and
 * close feed and flush that file, and commit renames the temporary over the target. Any write or
 * close failure is kept with seterror and read back by error(), so commit fails after an earlier
 * failed write even if later writes worked. The destructor removes an uncommitted temporary, so
 * every early return after open cleans up by itself.
 */
#include "records/wholefile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <vector>

// Several callers set errno to 0 before a call that may not set it, so zero gets a sentence of its
// own rather than the text strerror gives for it.
std::string systemreason(int error)
{
    switch (error) {
    case 0:
        return "The system gave no reason.";
    case ENOSPC:
        return "The disk is full.";
#ifdef EDQUOT
    case EDQUOT:
        return "The disk quota is used up.";
#endif
    case EACCES:
    case EPERM:
        return "Permission denied.";
    case EROFS:
        return "The disk is read-only.";
    case ENOENT:
        return "There is no such file or folder.";
    default:
        // The period is appended so that every reason ends the same way as the fixed ones above.
        return std::string(std::strerror(error)) + ".";
    }
}

std::string freename(FileOps& ops, const std::string& path, std::string_view suffix)
{
    const std::string base = path + std::string(suffix);
    std::string name = base;
    // The count starts at 2, so for "a" and ".new" the names tried are "a.new", "a.new-2",
    // "a.new-3" and on, until ops.exists is false.
    for (int n = 2; ops.exists(name); ++n)
        name = base + "-" + std::to_string(n);
    return name;
}

bool isfreename(const std::string& path, std::string_view suffix, std::string_view file)
{
    if (file.size() < path.size() + suffix.size() || file.substr(0, path.size()) != path
        || file.substr(path.size(), suffix.size()) != suffix)
        return false;
    const std::string_view rest = file.substr(path.size() + suffix.size());
    // What follows path and suffix must be nothing, or a dash and at least one digit: "-12"
    // passes, while "-" alone and "-2x" do not.
    return rest.empty()
        || (rest.size() > 1 && rest[0] == '-'
            && std::all_of(rest.begin() + 1, rest.end(), [](char c) { return c >= '0' && c <= '9'; }));
}

WholeFile::WholeFile(FileOps& ops, std::string path, std::string_view tempsuffix)
    : ops_(ops)
    , path_(std::move(path))
    , target_(path_)
    , tempsuffix_(tempsuffix)
{
}

WholeFile::~WholeFile()
{
    // Only a successful commit sets committed_, so a failed commit or an early return leaves
    // cleanup to discard.
    if (!committed_)
        discard();
}

Status WholeFile::open(const std::string& model)
{
    const FileKind kind = ops_.kind(path_);
    direct_ = kind == FileKind::special;
    // Only a regular file has its links resolved, so the rename replaces the file where it lives
    // and keeps the link. A missing path stays as given.
    target_ = kind == FileKind::regular ? ops_.resolved(path_) : path_;
    temp_ = direct_ ? path_ : freename(ops_, target_, tempsuffix_);
    // Cleared so that a create failing without setting errno reports no stale reason.
    errno = 0;
    file_ = direct_ ? ops_.create(temp_) : ops_.createlike(temp_, model.empty() ? target_ : model);
    if (!file_)
        return Status::failed("Cannot create file \"" + path_ + "\".", systemreason(errno));
    return Status::ok();
}

bool WholeFile::write(const void* data, std::size_t size)
{
    // Writing before open or after close fails without recording an error.
    if (!file_ || closed_)
        return false;
    if (file_->write(data, size))
        return true;
    // EIO stands in when the file reports no error, so a failure is never recorded as zero.
    seterror(file_->error() ? file_->error() : EIO);
    return false;
}

bool WholeFile::close()
{
    // A second close repeats the first result without closing again.
    if (closed_)
        return good_;
    closed_ = true;
    if (!file_)
        return good_ = false;
    // Success needs both a clean close and no error recorded by an earlier write.
    good_ = file_->close() && error() == 0;
    if (!good_)
        seterror(file_->error() ? file_->error() : EIO);
    return good_;
}

Status WholeFile::commit()
{
    // commit without a successful open reports EBADF.
    if (!file_)
        return failed(EBADF);
    if (!close())
        return failed(error());
    if (!direct_) {
        errno = 0;
        if (!ops_.rename(temp_, target_)) {
            // errno is read at once, before building the Status can change it.
            const int error = errno;
            return failed(error ? error : EIO);
        }
    }
    committed_ = true;
    return Status::ok();
}

Status WholeFile::failed(int error) const
{
    return Status::failed("Could not write the file \"" + path_ + "\".", systemreason(error));
}

// The temporary file goes; a device written directly has nothing to undo.
void WholeFile::discard()
{
    if (!file_)
        return;
    if (!closed_) {
        closed_ = true;
        file_->close();
    }
    // The exists check keeps remove from being called for a temporary that is already gone.
    if (!direct_ && ops_.exists(temp_))
        ops_.remove(temp_);
    file_.reset();
}

Status writewholefile(FileOps& ops, const std::string& path, std::string_view bytes)
{
    WholeFile file(ops, path);
    if (Status opened = file.open(); !opened.isok())
        return opened;
    // The result is not checked because a failed write is recorded, and commit then fails through
    // close.
    file.write(bytes.data(), bytes.size());
    return file.commit();
}

Status copyfile(FileOps& ops, const std::string& from, const std::string& to, std::string_view tempsuffix)
{
    errno = 0;
    std::unique_ptr<ReadableFile> in = ops.open(from, false);
    if (!in)
        return Status::failed("Cannot open file \"" + from + "\".", systemreason(errno));
    WholeFile out(ops, to, tempsuffix);
    if (Status opened = out.open(from); !opened.isok())
        return opened;
    // The copy reads in chunks of 1 MiB (1 << 20 bytes).
    std::vector<char> chunk(1 << 20);
    for (;;) {
        errno = 0;
        const std::optional<std::size_t> got = in->read(chunk.data(), chunk.size());
        if (!got)
            return Status::failed("Cannot read file \"" + from + "\".", systemreason(errno));
        // A failed write goes to commit only so that the recorded error is reported. The temporary
        // is then discarded.
        if (*got > 0 && !out.write(chunk.data(), *got))
            return out.commit();
        // A read shorter than the chunk ends the copy. A source of exactly one chunk takes one
        // more read, which returns 0.
        if (*got < chunk.size())
            return out.commit();
    }
}
