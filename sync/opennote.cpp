/*
 * Names, writes, reads and judges the notes that running copies leave beside the data file. A
 * note's path is the data path, then the marker, then the host and user made safe for file names.
 * Its text is key=value lines. othercopies() goes through the files beside the data file that
 * carry this prefix, reads up to 4096 bytes of each, parses them, and keeps those that
 * isothercopy() accepts.
 */
#include "sync/opennote.h"

#include <charconv>

#include "records/wholefile.h"

namespace {

constexpr std::string_view notemark = ".open-";
constexpr std::size_t notemaxsize = 4096;

// Host and user names as they can stand in a file name on every system.
std::string safename(std::string_view text)
{
    std::string out;
    for (char c : text) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')
            || c == '.' || c == '_';
        out += plain ? c : '_';
    }
    return out.empty() ? "_" : out;
}

std::optional<std::int64_t> number(std::string_view text)
{
    std::int64_t value = 0;
    // The whole text must be a number, so "12x" and "" are rejected.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::optional<std::string> readsmallfile(FileOps& ops, const std::string& path)
{
    auto file = ops.open(path, false);
    if (!file)
        return std::nullopt;
    // One read of at most 4096 bytes; text beyond that is never seen.
    std::string out(notemaxsize, '\0');
    const std::optional<std::size_t> got = file->read(out.data(), out.size());
    if (!got)
        return std::nullopt;
    out.resize(*got);
    return out;
}

} // namespace

std::string opennotepath(const std::string& datapath, std::string_view host, std::string_view user)
{
    return datapath + std::string(notemark) + safename(host) + '-' + safename(user);
}

std::string opennotetext(const OpenNote& note)
{
    return "host=" + note.host + "\nuser=" + note.user + "\nprocess=" + std::to_string(note.process)
        + "\nsince=" + std::to_string(note.since) + "\nupdated=" + std::to_string(note.updated) + "\n";
}

std::optional<OpenNote> parseopennote(std::string_view text)
{
    OpenNote note;
    int found = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        // A last line without a newline is still parsed.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        const std::size_t eq = line.find('=');
        // Lines without '=' and unknown keys are skipped and add nothing to found.
        if (eq == std::string_view::npos)
            continue;
        const std::string_view key = line.substr(0, eq);
        const std::string_view value = line.substr(eq + 1);
        if (key == "host" || key == "user") {
            (key == "host" ? note.host : note.user) = std::string(value);
            ++found;
            continue;
        }
        std::int64_t* target = key == "process" ? &note.process
            : key == "since"                    ? &note.since
            : key == "updated"                  ? &note.updated
                                                : nullptr;
        const std::optional<std::int64_t> n = number(value);
        if (target && n) {
            *target = *n;
            ++found;
        }
    }
    // Each of the five keys must have been accepted, and the host must not be empty.
    if (found != 5 || note.host.empty())
        return std::nullopt;
    return note;
}

bool isothercopy(const OpenNote& note, const NoteReader& reader)
{
    const bool samehost = note.host == reader.host;
    // The same host and process means this copy's own note.
    if (samehost && note.process == reader.process)
        return false;
    const std::int64_t age = reader.now - note.updated;
    // The age window runs both ways. For example, with now at 100000 and updated at 50000, the age
    // is 50000, which is over 43200, so the note is stale.
    if (age > opennotemaxage || age < -opennotemaxage)
        return false;
    // A fresh note from another host is believed. On this host the process must still run, and an
    // empty running callback counts as not running.
    return !samehost || (reader.running && reader.running(note.process));
}

std::vector<OpenNote> othercopies(FileOps& ops, const std::string& datapath, const NoteReader& reader)
{
    const std::string prefix = datapath + std::string(notemark);
    std::vector<OpenNote> out;
    for (const std::string& path : ops.filesbeside(datapath)) {
        // filesbeside() must give paths written the same way as datapath for this prefix to match.
        if (!path.starts_with(prefix))
            continue;
        const std::optional<std::string> text = readsmallfile(ops, path);
        const std::optional<OpenNote> note = text ? parseopennote(*text) : std::nullopt;
        if (note && isothercopy(*note, reader))
            out.push_back(*note);
    }
    return out;
}

bool writeopennote(FileOps& ops, const std::string& notepath, const OpenNote& note)
{
    return writewholefile(ops, notepath, opennotetext(note)).isok();
}

std::string othercopymessage(const OpenNote& note, std::string_view since)
{
    return "Malvora is also open on " + note.host + " since " + std::string(since)
        + "; changes from both are merged when saved.";
}
