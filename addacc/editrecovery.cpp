/*
 * Writes and reads the recovery file: two text lines saying what the editor was doing, then one
 * raw brew record. writerecovery joins the header from secondline with makerecord's bytes and
 * hands the whole to writewholefile. readrecovery reads a bounded amount and takes the last
 * brewrecordsize bytes as the record. It then checks both header lines and turns the record back
 * into fields with recordfields. recoveryquestion words the start-up prompt from the same
 * EditRecovery.
 */
#include "addacc/editrecovery.h"

#include <charconv>
#include <cstring>
#include <vector>

#include "records/wholefile.h"

namespace {

constexpr std::string_view firstline = "Malvora typed brew 1\n";
// The most bytes the two header lines may take together; readrecovery reads no more than this plus
// one record and one byte.
constexpr std::size_t headermax = 100;

std::string secondline(const EditRecovery& recovery)
{
    if (!recovery.editing)
        return "add\n";
    return "edit " + std::to_string(recovery.position) + " " + std::to_string(recovery.number) + "\n";
}

// Reads "edit <position> <number>" or "add" into `recovery`.
bool readsecondline(std::string_view line, EditRecovery& recovery)
{
    if (line == "add")
        return true;
    if (!line.starts_with("edit "))
        return false;
    const char* at = line.data() + 5;
    const char* end = line.data() + line.size();
    // from_chars stops at the first non-digit, which must be the single space before the number.
    // For example, "edit 3 42" gives position 3 and number 42.
    auto [afterposition, ec1] = std::from_chars(at, end, recovery.position);
    if (ec1 != std::errc() || afterposition == end || *afterposition != ' ')
        return false;
    auto [afternumber, ec2] = std::from_chars(afterposition + 1, end, recovery.number);
    recovery.editing = true;
    // The number must run to the end of the line, so "edit 3 42x" is refused, as is a negative
    // position.
    return ec2 == std::errc() && afternumber == end && recovery.position >= 0;
}

std::optional<std::vector<char>> readall(ReadableFile& file, std::size_t most)
{
    // Reads until the file ends or most + 1 bytes are held; any failed read drops everything read
    // so far.
    std::vector<char> bytes(most + 1);
    std::size_t got = 0;
    while (got < bytes.size()) {
        const auto n = file.read(bytes.data() + got, bytes.size() - got);
        if (!n)
            return std::nullopt;
        // A read of zero bytes marks the end of the file.
        if (*n == 0)
            break;
        got += *n;
    }
    bytes.resize(got);
    return bytes;
}

} // namespace

std::string recoveryfilename(const std::string& datafile)
{
    return datafile + ".typed";
}

bool writerecovery(FileOps& ops, const std::string& path, const EditRecovery& recovery)
{
    const std::unique_ptr<tbaccrec> record = makerecord(recovery.typed);
    const std::string bytes = std::string(firstline) + secondline(recovery)
        + std::string(reinterpret_cast<const char*>(record.get()), brewrecordsize);
    return writewholefile(ops, path, bytes).isok();
}

std::optional<EditRecovery> readrecovery(FileOps& ops, const std::string& path)
{
    const std::unique_ptr<ReadableFile> file = ops.open(path, false);
    if (!file)
        return std::nullopt;
    const auto bytes = readall(*file, headermax + brewrecordsize);
    // A file must hold more than one record's bytes, since the header comes first; everything
    // before the last brewrecordsize bytes is the header.
    if (!bytes || bytes->size() <= brewrecordsize)
        return std::nullopt;
    const std::string_view header(bytes->data(), bytes->size() - brewrecordsize);
    EditRecovery recovery;
    // The second line is what lies between the first line and the header's final newline, so
    // "add\n" yields "add".
    if (!header.starts_with(firstline) || !header.ends_with('\n')
        || !readsecondline(header.substr(firstline.size(), header.size() - firstline.size() - 1), recovery))
        return std::nullopt;
    tbaccrec record;
    std::memcpy(&record, bytes->data() + header.size(), brewrecordsize);
    recovery.typed = recordfields(record);
    return recovery;
}

std::string recoveryquestion(const EditRecovery& recovery)
{
    if (!recovery.editing)
        return "Malvora was closed while a new brew was being added: restore what was typed?";
    // A stored number of 0 or below is worded as "a brew" rather than a number.
    const std::string brew = recovery.number > 0 ? "brew " + std::to_string(recovery.number) : "a brew";
    return "Malvora was closed while " + brew + " was being edited: restore the typed changes?";
}
