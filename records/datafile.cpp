#include "records/datafile.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

namespace {

constexpr std::string_view magic = "vlq";
constexpr std::string_view currentversion = "1.92";
constexpr std::size_t versionoffset = 6;
constexpr std::size_t shortentrysize = 101;

enum class Block { whole, cut, failed };

// Reads one fixed block: whole, cut short by the end of the file, or failed
// with a read error.
Block readblock(ReadableFile& file, void* data, std::size_t size)
{
    const std::optional<std::size_t> got = file.read(data, size);
    return !got ? Block::failed : *got == size ? Block::whole : Block::cut;
}

// The reason the three fixed blocks cannot be read, or null when they were.
const char* readfixedblocks(
    ReadableFile& file, unsigned char* header, unsigned char* reserved, char* shopping)
{
    if (readblock(file, header, headersize) != Block::whole)
        return "File read error";
    if (!isdatafileheader(header))
        return "File is of an invalid format";
    Block got = readblock(file, reserved, reservedsize);
    if (got == Block::whole)
        got = readblock(file, shopping, shoppingsize);
    if (got == Block::whole)
        return nullptr;
    return got == Block::failed ? "File read error" : "File is corrupted";
}

std::string versionof(const unsigned char* header)
{
    const std::size_t len = std::min<std::size_t>(header[versionoffset], headersize - versionoffset - 1);
    return std::string(reinterpret_cast<const char*>(header + versionoffset + 1), len);
}

// A record as the program holds it: the bytes after each text, the spare bytes
// and the reserved block are zero, and the notes and extracts keep room for
// their terminator. Building the record anew from its values gives the same.
void normaliserecord(tbaccrec& r, bool oldfile)
{
    for (tbrewkitstring* s : { &r.kit, &r.brewsugar, &r.yeast, &r.primingsugar, &r.add1, &r.add2, &r.add3,
             &r.add4, &r.add5, &r.batchname })
        setshortstring(*s, getshortstring(*s));
    for (std::uint8_t* b : { &r.b1, &r.b2, &r.b3, &r.b4, &r.b5, &r.b6, &r.b7, &r.b8, &r.b9, &r.b10, &r.b11,
             &r.b12, &r.b13, &r.b14 })
        *b = 0;
    const std::string notes = getnotesstring(r);
    std::memset(r.notes, 0, notessize);
    putintonotes(notes, r);
    const std::string extracts = oldfile ? std::string() : getextractsstring(r);
    std::memset(r.extracts, 0, extractssize);
    putintoextracts(extracts, r);
    if (oldfile) {
        r.recordtype = kindKit;
        r.fermkgused = notgivenreal;
    }
    std::memset(r.dummy, 0, sizeof r.dummy);
}

// Reads the records to the end of the file straight into blocks of records,
// so that each page of fresh memory is touched once; false on a read error. A
// short last piece is ignored.
bool readrecords(ReadableFile& file, bool oldfile, RecordList& records)
{
    constexpr std::size_t batch = 4096; // 16.9 MB
    for (;;) {
        auto block = std::make_unique_for_overwrite<tbaccrec[]>(batch);
        const std::optional<std::size_t> got = file.read(block.get(), batch * brewrecordsize);
        if (!got)
            return false;
        const std::size_t whole = *got / brewrecordsize;
        for (std::size_t i = 0; i < whole; ++i)
            normaliserecord(block[i], oldfile);
        records.appendblock(std::move(block), whole);
        if (whole < batch)
            return true;
    }
}

// Temporary files are named after the data file: "<name>.new", or
// "<name>.new-2" and on when that name is taken.
constexpr std::string_view tempsuffix = ".new";

bool istempname(const std::string& path, std::string_view file)
{
    if (file.size() < path.size() + tempsuffix.size() || file.substr(0, path.size()) != path
        || file.substr(path.size(), tempsuffix.size()) != tempsuffix)
        return false;
    const std::string_view rest = file.substr(path.size() + tempsuffix.size());
    return rest.empty()
        || (rest.size() > 1 && rest[0] == '-'
            && std::all_of(rest.begin() + 1, rest.end(), [](char c) { return c >= '0' && c <= '9'; }));
}

// A name beside `path` that no file has yet.
std::string freename(FileOps& ops, const std::string& path, std::string_view suffix)
{
    const std::string base = path + std::string(suffix);
    std::string name = base;
    for (int n = 2; ops.exists(name); ++n)
        name = base + "-" + std::to_string(n);
    return name;
}

} // namespace

bool isoldversion(std::string_view version)
{
    // Byte by byte over the common length; a prefix sorts first.
    return version.compare("1.2") <= 0;
}

std::string backupname(const std::string& path)
{
    return path + "_bak";
}

DataFile::DataFile(std::string path, FileOps& ops)
    : path_(std::move(path))
    , ops_(ops)
{
}

std::optional<LoadedFile> DataFile::load(Messages& messages)
{
    // The data file is opened for reading and writing, so a file marked
    // read-only cannot be loaded.
    std::unique_ptr<ReadableFile> file = ops_.open(path_, true);
    if (!file) {
        loadfailed_ = true;
        messages.showmsg("Cannot open password file for output.\nIt may be marked \"Read Only\"");
        return std::nullopt;
    }
    std::array<unsigned char, headersize> header;
    std::array<unsigned char, reservedsize> reserved;
    std::vector<char> shopping(shoppingsize);
    LoadedFile loaded;
    const char* failure = readfixedblocks(*file, header.data(), reserved.data(), shopping.data());
    // A read error among the records fails the load: ending the list there
    // would let the next save cut the file short.
    if (!failure && !readrecords(*file, isoldversion(versionof(header.data())), loaded.records))
        failure = "File read error";
    if (failure) {
        loadfailed_ = true;
        messages.showmsg(failure);
        return std::nullopt;
    }
    loaded.shoppinglist.assign(shopping.data(), strnlen(shopping.data(), shoppingsize));
    header_ = header;
    reserved_ = reserved;
    loadfailed_ = false;
    return loaded;
}

bool DataFile::keepunreadablefile(Messages& messages)
{
    if (!loadfailed_ || !ops_.exists(path_))
        return true;
    const std::string kept = freename(ops_, path_, ".unreadable");
    if (!ops_.rename(path_, kept)) {
        messages.showmsg("File write error",
            "The data file \"" + path_
                + "\" could not be read at start-up and could not be "
                  "moved aside, so it was left as it is and nothing was saved.");
        return false;
    }
    loadfailed_ = false;
    keptname_ = kept;
    messages.showmsg("The data file could not be read, so it has been kept as \"" + kept
        + "\". Your brews are now saved in a new data file.");
    return true;
}

void DataFile::makebackup(bool createbackups, Messages& messages)
{
    if (!createbackups || !ops_.exists(path_))
        return;
    // The file as it is gets a second name, by a link or else a copy, and that
    // name replaces the old backup in one step: there is a backup at every
    // instant, and the data file stays in place until the new one replaces it.
    const std::string temp = freename(ops_, path_, tempsuffix);
    if ((ops_.link(path_, temp) || copyfile(ops_, path_, temp)) && ops_.rename(temp, backupname(path_)))
        return;
    if (ops_.exists(temp))
        ops_.remove(temp);
    messages.showmsg("Warning: could not create backup file");
}

void DataFile::removelitter()
{
    for (const std::string& file : ops_.filesbeside(path_))
        if (istempname(path_, file))
            ops_.remove(file);
}

bool DataFile::save(
    const RecordList& records, std::string_view shoppinglist, bool createbackups, Messages& messages)
{
    if (!keepunreadablefile(messages))
        return false;

    header_[0] = 3;
    std::memcpy(header_.data() + 1, magic.data(), magic.size());
    header_[versionoffset] = 4;
    std::memcpy(header_.data() + versionoffset + 1, currentversion.data(), currentversion.size());
    for (std::size_t i = 0; i < reservedentries; ++i)
        reserved_[i * shortentrysize] = 0;
    std::array<char, shoppingsize> shopping {};
    std::memcpy(shopping.data(), shoppinglist.data(), std::min(shoppinglist.size(), shoppingtextmax));

    const std::string temp = freename(ops_, path_, tempsuffix);
    std::unique_ptr<WritableFile> file = ops_.create(temp);
    bool written = file && file->write(header_.data(), headersize)
        && file->write(reserved_.data(), reservedsize) && file->write(shopping.data(), shoppingsize);
    for (std::size_t i = 0; written && i < records.size(); ++i)
        written = file->write(records[i].get(), brewrecordsize);
    written = file && file->close() && written;
    if (!written) {
        if (file)
            ops_.remove(temp);
        messages.showmsg("File write error");
        return false;
    }

    makebackup(createbackups, messages);
    if (!ops_.rename(temp, path_)) {
        ops_.remove(temp);
        messages.showmsg("File write error");
        return false;
    }
    removelitter();
    return true;
}

bool copyfile(FileOps& ops, const std::string& from, const std::string& to)
{
    std::unique_ptr<ReadableFile> in = ops.open(from, false);
    std::unique_ptr<WritableFile> out = in ? ops.create(to) : nullptr;
    if (!out)
        return false;
    std::vector<char> chunk(1 << 20);
    for (;;) {
        const std::optional<std::size_t> got = in->read(chunk.data(), chunk.size());
        if (!got || (*got > 0 && !out->write(chunk.data(), *got))) {
            out->close();
            return false;
        }
        if (*got < chunk.size())
            return out->close();
    }
}

bool isdatafileheader(const unsigned char* header)
{
    return header[0] == 3 && std::memcmp(header + 1, magic.data(), magic.size()) == 0;
}
