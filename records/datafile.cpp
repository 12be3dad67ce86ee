#include "records/datafile.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <vector>

#include "records/wholefile.h"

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

// Zeroes the bytes after a text, which stays where it is: a short string's
// after its length, a zero-terminated array's after its first zero (or its
// last byte, which becomes the terminator).
void clearafter(tbrewkitstring& s)
{
    const std::size_t len = shortstringview(s).size();
    s.len = static_cast<std::uint8_t>(len);
    std::memset(s.text + len, 0, shortstringmax - len);
}

void clearafter(char* array, std::size_t size)
{
    const void* zero = std::memchr(array, '\0', size - 1);
    const std::size_t len = zero ? std::size_t(static_cast<const char*>(zero) - array) : size - 1;
    std::memset(array + len, 0, size - len);
}

// A record as the program holds it: the bytes after each text, the spare bytes
// and the reserved block are zero, and the notes and extracts keep room for
// their terminator. Building the record anew from its values gives the same.
void normaliserecord(tbaccrec& r, bool oldfile)
{
    for (tbrewkitstring* s : { &r.kit, &r.brewsugar, &r.yeast, &r.primingsugar, &r.add1, &r.add2, &r.add3,
             &r.add4, &r.add5, &r.batchname })
        clearafter(*s);
    for (std::uint8_t* b : { &r.b1, &r.b2, &r.b3, &r.b4, &r.b5, &r.b6, &r.b7, &r.b8, &r.b9, &r.b10, &r.b11,
             &r.b12, &r.b13, &r.b14 })
        *b = 0;
    clearafter(r.notes, notessize);
    if (oldfile)
        std::memset(r.extracts, 0, extractssize);
    else
        clearafter(r.extracts, extractssize);
    if (oldfile) {
        r.recordtype = kindKit;
        r.fermkgused = notgivenreal;
    }
    std::memset(r.dummy, 0, sizeof r.dummy);
}

// Reads up to `count` records into `into` a piece at a time, each piece
// normalised (and hashed, by a file layer that does) while it is still in the
// processor's cache; the number of whole records read, or nothing on a fault.
// Reads from `offset` when given, otherwise on from where the last read ended.
std::optional<std::size_t> readpieces(ReadableFile& file, bool oldfile, tbaccrec* into, std::size_t count,
    std::optional<std::uint64_t> offset = std::nullopt)
{
    constexpr std::size_t piece = 64; // 264 KB
    std::size_t whole = 0;
    while (whole < count) {
        const std::size_t wanted = std::min(piece, count - whole);
        const std::optional<std::size_t> got = offset
            ? file.readat(into + whole, wanted * brewrecordsize, *offset + whole * brewrecordsize)
            : file.read(into + whole, wanted * brewrecordsize);
        if (!got)
            return std::nullopt;
        const std::size_t records = *got / brewrecordsize;
        for (std::size_t i = whole; i < whole + records; ++i)
            normaliserecord(into[i], oldfile);
        whole += records;
        if (records < wanted)
            break;
    }
    return whole;
}

// Reads the records to the end of the file straight into blocks of records,
// so that each page of fresh memory is touched once; false on a read error. A
// short last piece is ignored.
bool readrecords(ReadableFile& file, bool oldfile, RecordList& records)
{
    for (;;) {
        auto block = std::make_unique_for_overwrite<tbaccrec[]>(blockrecords);
        const std::optional<std::size_t> whole = readpieces(file, oldfile, block.get(), blockrecords);
        if (!whole)
            return false;
        records.appendblock(std::move(block), *whole);
        if (*whole < blockrecords)
            return true;
    }
}

enum class AtOnce { read, failed, changed, notpossible };

// The blocks of records a file of a known size holds, read at their places
// by several threads, each taking the next block no thread has taken.
class BlockReader {
public:
    BlockReader(ReadableFile& file, bool oldfile, std::uint64_t records)
        : file_(file)
        , oldfile_(oldfile)
        , records_(records)
        , blocks_((records + blockrecords - 1) / blockrecords)
    {
    }

    std::size_t blocks() const { return blocks_.size(); }

    // Reads blocks until none is left; run on each thread.
    void run()
    {
        try {
            for (std::size_t i = next_++; i < blocks_.size() && outcome_ == AtOnce::read; i = next_++)
                readblock(i);
        } catch (...) {
            std::lock_guard lock(mutex_);
            if (!thrown_)
                thrown_ = std::current_exception();
            outcome_ = AtOnce::failed;
        }
    }

    // Once every thread has run: the blocks in order, and the outcome.
    AtOnce finish(RecordList& records)
    {
        if (thrown_)
            std::rethrow_exception(thrown_);
        if (outcome_ == AtOnce::read)
            outcome_ = grew();
        if (outcome_ != AtOnce::read)
            return outcome_;
        for (std::size_t i = 0; i < blocks_.size(); ++i)
            records.appendblock(std::move(blocks_[i]), countof(i));
        return outcome_;
    }

private:
    std::size_t countof(std::size_t block) const
    {
        return std::size_t(std::min<std::uint64_t>(blockrecords, records_ - block * blockrecords));
    }
    static std::uint64_t placeof(std::uint64_t record) { return recordsoffset + record * brewrecordsize; }

    void readblock(std::size_t i)
    {
        blocks_[i] = std::make_unique_for_overwrite<tbaccrec[]>(countof(i));
        const std::optional<std::size_t> whole
            = readpieces(file_, oldfile_, blocks_[i].get(), countof(i), placeof(i * blockrecords));
        // A block cut short: the file was made shorter while it was read.
        if (!whole || *whole < countof(i))
            setoutcome(whole ? AtOnce::changed : AtOnce::failed);
    }

    // What follows the last whole record: at most a short piece, which is
    // ignored, unless the file was made longer while it was read.
    AtOnce grew()
    {
        tbaccrec after;
        const std::optional<std::size_t> got = file_.readat(&after, brewrecordsize, placeof(records_));
        return !got ? AtOnce::failed : *got == brewrecordsize ? AtOnce::changed : AtOnce::read;
    }

    void setoutcome(AtOnce outcome)
    {
        std::lock_guard lock(mutex_);
        if (outcome_ != AtOnce::failed)
            outcome_ = outcome;
    }

    ReadableFile& file_;
    const bool oldfile_;
    const std::uint64_t records_;
    std::vector<std::unique_ptr<tbaccrec[]>> blocks_;
    std::atomic<std::size_t> next_ = 0;
    std::atomic<AtOnce> outcome_ = AtOnce::read;
    std::mutex mutex_;
    std::exception_ptr thrown_;
};

// A large file's blocks are read on as many threads as the processor has
// cores, two at least (so that every machine takes the same path) and four
// at most. Where its size cannot be told or it has a single block, the file
// is left to readrecords().
AtOnce readrecordsatonce(ReadableFile& file, bool oldfile, RecordList& records)
{
    const std::optional<std::uint64_t> size = file.size();
    if (!size || *size < recordsoffset)
        return AtOnce::notpossible;
    BlockReader reader(file, oldfile, (*size - recordsoffset) / brewrecordsize);
    if (reader.blocks() < 2)
        return AtOnce::notpossible;
    const std::size_t threads
        = std::min<std::size_t>(std::clamp(std::thread::hardware_concurrency(), 2u, 4u), reader.blocks());
    {
        std::vector<std::jthread> helpers;
        for (std::size_t i = 1; i < threads; ++i) {
            try {
                helpers.emplace_back([&reader] { reader.run(); });
            } catch (const std::system_error&) {
                break; // no more threads: those started share the blocks
            }
        }
        reader.run();
    }
    return reader.finish(records);
}

// Temporary files are named after the data file: "<name>.new", or
// "<name>.new-2" and on when that name is taken.
constexpr std::string_view tempsuffix = ".new";

const Status writeerror = Status::failed("File write error");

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

LoadResult DataFile::load(Opening opening)
{
    // A file made shorter or longer while its blocks were read at once is
    // read again from its start, in order.
    std::optional<LoadResult> result = loadonce(opening, true);
    return result ? std::move(*result) : *loadonce(opening, false);
}

std::optional<LoadResult> DataFile::loadonce(Opening opening, bool atonce)
{
    const bool forupdate = opening == Opening::forupdate;
    errno = 0;
    std::unique_ptr<ReadableFile> file = ops_.open(path_, forupdate);
    if (!file) {
        loadfailed_ = forupdate;
        if (forupdate)
            return LoadResult {
                Status::failed("Cannot open password file for output.\nIt may be marked \"Read Only\""), {}
            };
        return LoadResult { Status::failed("Cannot open file \"" + path_ + "\".", systemreason(errno)), {} };
    }
    std::array<unsigned char, headersize> header;
    std::array<unsigned char, reservedsize> reserved;
    std::vector<char> shopping(shoppingsize);
    LoadedFile loaded;
    const char* failure = readfixedblocks(*file, header.data(), reserved.data(), shopping.data());
    // A read error among the records fails the load: ending the list there
    // would let the next save cut the file short.
    if (!failure) {
        const bool oldfile = isoldversion(versionof(header.data()));
        const AtOnce read = atonce ? readrecordsatonce(*file, oldfile, loaded.records) : AtOnce::notpossible;
        if (read == AtOnce::changed)
            return std::nullopt;
        if (read == AtOnce::failed
            || (read == AtOnce::notpossible && !readrecords(*file, oldfile, loaded.records)))
            failure = "File read error";
    }
    if (failure) {
        loadfailed_ = forupdate;
        return LoadResult { Status::failed(failure), {} };
    }
    loaded.shoppinglist.assign(shopping.data(), strnlen(shopping.data(), shoppingsize));
    header_ = header;
    reserved_ = reserved;
    loadfailed_ = false;
    return LoadResult { Status::ok(), std::move(loaded) };
}

Status DataFile::keepunreadablefile(std::vector<std::string>& notices)
{
    if (!loadfailed_ || !ops_.exists(path_))
        return Status::ok();
    const std::string kept = freename(ops_, path_, ".unreadable");
    if (!ops_.rename(path_, kept)) {
        return Status::failed("File write error",
            "The data file \"" + path_
                + "\" could not be read at start-up and could not be "
                  "moved aside, so it was left as it is and nothing was saved.");
    }
    loadfailed_ = false;
    keptname_ = kept;
    notices.push_back("The data file could not be read, so it has been kept as \"" + kept
        + "\". Your brews are now saved in a new data file.");
    return Status::ok();
}

// `target`: the data file where it lives, its links resolved.
void DataFile::makebackup(const std::string& target, bool createbackups, std::vector<std::string>& notices)
{
    if (!createbackups || !ops_.exists(target))
        return;
    // The file as it is gets a second name, by a link or else a copy, and that
    // name replaces the old backup in one step: there is a backup at every
    // instant, and the data file stays in place until the new one replaces it.
    const std::string temp = freename(ops_, path_, tempsuffix);
    if (ops_.link(target, temp)) {
        if (ops_.rename(temp, backupname(path_)))
            return;
        ops_.remove(temp);
    } else if (copyfile(ops_, target, backupname(path_)).isok()) {
        return;
    }
    notices.push_back("Warning: could not create backup file");
}

void DataFile::removelitter()
{
    for (const std::string& file : ops_.filesbeside(path_))
        if (isfreename(path_, tempsuffix, file))
            ops_.remove(file);
}

SaveResult DataFile::save(const RecordList& records, std::string_view shoppinglist, bool createbackups)
{
    SaveResult result;
    result.status = keepunreadablefile(result.notices);
    if (!result.status.isok())
        return result;

    header_[0] = 3;
    std::memcpy(header_.data() + 1, magic.data(), magic.size());
    header_[versionoffset] = 4;
    std::memcpy(header_.data() + versionoffset + 1, currentversion.data(), currentversion.size());
    for (std::size_t i = 0; i < reservedentries; ++i)
        reserved_[i * shortentrysize] = 0;
    std::array<char, shoppingsize> shopping {};
    std::memcpy(shopping.data(), shoppinglist.data(), std::min(shoppinglist.size(), shoppingtextmax));

    WholeFile file(ops_, path_, tempsuffix);
    bool written = file.open().isok() && file.write(header_.data(), headersize)
        && file.write(reserved_.data(), reservedsize) && file.write(shopping.data(), shoppingsize);
    for (std::size_t i = 0; written && i < records.size(); ++i)
        written = file.write(records[i].get(), brewrecordsize);
    if (!written || !file.close()) {
        result.status = writeerror;
        return result;
    }
    makebackup(file.target(), createbackups, result.notices);
    if (!file.commit().isok()) {
        result.status = writeerror;
        return result;
    }
    removelitter();
    return result;
}

bool isdatafileheader(const unsigned char* header)
{
    return header[0] == 3 && std::memcmp(header + 1, magic.data(), magic.size()) == 0;
}
