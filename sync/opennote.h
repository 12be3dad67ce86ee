// The note a running copy keeps beside the data file it has open, so that the
// other computer sees it: "Malvora is also open on LAPTOP since 10:42". Each
// copy writes a note of its own, named after its computer and user, so two
// copies never write the same file through the sync tool.
//
//   malvora.dat.open-LAPTOP-jane   host=LAPTOP  user=jane  process=4711
//                                  since=<seconds>  updated=<seconds>
//
// Times are seconds since 1970 (UTC), so that computers in different time
// zones read them alike.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records/fileops.h"

// A note not written again for this long belongs to a copy that is gone.
inline constexpr std::int64_t opennotemaxage = 12 * 60 * 60;

struct OpenNote {
    std::string host;
    std::string user;
    std::int64_t process = 0;
    std::int64_t since = 0; // when the copy opened the file
    std::int64_t updated = 0; // when it last wrote the note
};

// Where this copy keeps its note for the data file at `datapath`.
std::string opennotepath(const std::string& datapath, std::string_view host, std::string_view user);

std::string opennotetext(const OpenNote& note);
// Nothing when the text is not a note.
std::optional<OpenNote> parseopennote(std::string_view text);

// Who is asking, and how to tell whether a process of this computer runs.
struct NoteReader {
    std::string host;
    std::int64_t process = 0;
    std::int64_t now = 0;
    std::function<bool(std::int64_t process)> running;
};

// True when the note tells of another copy that has the file open now: not
// this copy's own, not older than 12 hours (nor as far ahead, a clock set
// wrong), and not from a process of this computer that is gone.
bool isothercopy(const OpenNote& note, const NoteReader& reader);

// The notes of other copies beside the data file.
std::vector<OpenNote> othercopies(FileOps& ops, const std::string& datapath, const NoteReader& reader);

// Writes the note; false when it could not be written.
bool writeopennote(FileOps& ops, const std::string& notepath, const OpenNote& note);

// "Malvora is also open on LAPTOP since 10:42; changes from both are merged
// when saved." `since` is the note's time as the window shows it.
std::string othercopymessage(const OpenNote& note, std::string_view since);
