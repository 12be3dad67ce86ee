// One way to write every file the program writes (the data file, snapshots,
// reports and exports): whole or not at all.
//
// The bytes go to a temporary file beside the target, created with the
// target's permissions (a new file gets the usual ones), are flushed to the
// disk, and the temporary file replaces the target only once it is complete.
// A failure leaves the previous file as it was. A target that is no regular
// file (a device such as /dev/stdout, a pipe) is never replaced: it is
// written directly, and a failure there is reported all the same. A target
// reached through a symbolic link is replaced where it lives.
//
//     WholeFile out(ops, path);
//     Status status = out.open();
//     if (status.isok()) { out.write(...); ...; status = out.commit(); }
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/status.h"
#include "records/fileops.h"

class WholeFile : public WritableFile {
public:
    // `tempsuffix` names the temporary file: the target's name and it, with
    // "-2" and on added while that name is taken.
    WholeFile(FileOps& ops, std::string path, std::string_view tempsuffix = ".new");
    // An unfinished temporary file is removed.
    ~WholeFile() override;
    WholeFile(const WholeFile&) = delete;
    WholeFile& operator=(const WholeFile&) = delete;

    // Creates the temporary file, with the permissions of `model` when given
    // (else of the target). Fails with "Cannot create file "<path>"." and
    // the system's reason.
    Status open(const std::string& model = {});

    bool write(const void* data, std::size_t size) override;
    // Flushes and closes the temporary file; the target is still untouched.
    // Closing twice does nothing more.
    bool close() override;

    // Closes, then puts the file in place of the target. Fails with "Could
    // not write the file "<path>"." and the system's reason; the temporary
    // file is then gone and the target as it was.
    Status commit();

    // Where the file ends up: the path given, its links resolved.
    const std::string& target() const { return target_; }
    const std::string& temppath() const { return temp_; }

private:
    Status failed(int error) const;
    void discard();

    FileOps& ops_;
    std::string path_;
    std::string target_;
    std::string temp_;
    std::string tempsuffix_;
    std::unique_ptr<WritableFile> file_;
    bool direct_ = false;
    bool closed_ = false;
    bool good_ = false;
    bool committed_ = false;
};

// A name beside `path` that no file has yet: `path` and `suffix`, then with
// "-2", "-3" and on.
std::string freename(FileOps& ops, const std::string& path, std::string_view suffix);
// True when `file` is such a name for `path` and `suffix`.
bool isfreename(const std::string& path, std::string_view suffix, std::string_view file);

// Writes `bytes` as the whole of the file at `path`, as WholeFile does.
Status writewholefile(FileOps& ops, const std::string& path, std::string_view bytes);

// Copies a file whole into `to` (replacing it whole), with the permissions
// of `from`.
Status copyfile(
    FileOps& ops, const std::string& from, const std::string& to, std::string_view tempsuffix = ".new");
