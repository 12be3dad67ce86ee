/*
 * Tests the note a running copy leaves beside its data file: the note's text form and its parsing,
 * the rules isothercopy uses to decide whether a note belongs to another running copy, and how
 * othercopies finds such notes among the files beside the data file. The finding skips text that
 * does not parse, notes named for another data file, and this copy's own note.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "support/tempfolder.h"
#include "sync/opennote.h"

namespace {

constexpr std::int64_t now = 1'800'000'000;

OpenNote note(const std::string& host, std::int64_t process, std::int64_t updated)
{
    // since is set an hour before updated, and the round trip checks both.
    return { host, "jane", process, updated - 3600, updated };
}

NoteReader here()
{
    // This copy runs as host DESKTOP with process 100 at now, and the callback reports only
    // process 200 as running.
    return { "DESKTOP", 100, now, [](std::int64_t process) { return process == 200; } };
}

} // namespace

TEST(OpenNote, TextRoundTripsAndNonsenseIsNoNote)
{
    const OpenNote n = note("LAPTOP", 4711, now);
    const std::optional<OpenNote> back = parseopennote(opennotetext(n));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->host, "LAPTOP");
    EXPECT_EQ(back->user, "jane");
    EXPECT_EQ(back->process, 4711);
    EXPECT_EQ(back->since, now - 3600);
    EXPECT_EQ(back->updated, now);
    // Empty text, text with no fields, a process that is not a number and an empty host must all
    // fail to parse.
    for (const char* text : { "", "hello", "host=A\nuser=b\nprocess=x\nsince=1\nupdated=2\n",
             "host=\nuser=b\nprocess=1\nsince=1\nupdated=2\n" })
        EXPECT_FALSE(parseopennote(text)) << text;
}

TEST(OpenNote, WhichNotesTellOfAnotherCopy)
{
    // A note's age is taken from updated against now. A note exactly opennotemaxage old still
    // counts, one second older does not, and neither does one dated more than that ahead. On this
    // host the process check decides, and this copy's own process never counts.
    struct Case {
        const char* rule;
        OpenNote note;
        bool other;
    } cases[] = {
        { "another computer, fresh", note("LAPTOP", 100, now - 60), true },
        { "another computer, just under 12 hours", note("LAPTOP", 1, now - opennotemaxage), true },
        { "another computer, older than 12 hours", note("LAPTOP", 1, now - opennotemaxage - 1), false },
        { "dated far ahead", note("LAPTOP", 1, now + opennotemaxage + 1), false },
        { "this copy's own", note("DESKTOP", 100, now), false },
        { "this computer, process running", note("DESKTOP", 200, now), true },
        { "this computer, process gone", note("DESKTOP", 300, now), false },
    };
    for (const Case& c : cases)
        EXPECT_EQ(isothercopy(c.note, here()), c.other) << c.rule;
}

TEST(OpenNote, WrittenBesideTheFileAndFoundThere)
{
    TempFolder folder;
    const std::string data = folder.file("malvora.dat");
    const std::string mine = opennotepath(data, "DESKTOP", "jane");
    const std::string theirs = opennotepath(data, "LAP/TOP", "ja ne");
    // The slash and the space in host and user become underscores in the note's name.
    EXPECT_EQ(theirs, data + ".open-LAP_TOP-ja_ne");
    ASSERT_TRUE(writeopennote(realfileops(), mine, note("DESKTOP", 100, now)));
    ASSERT_TRUE(writeopennote(realfileops(), theirs, note("LAPTOP", 5, now - 60)));
    // This file carries the note prefix but no note text, and the next note is named for
    // other.dat; both must be passed over.
    std::ofstream(folder.file("malvora.dat.open-junk")) << "not a note";
    std::ofstream(folder.file("other.dat.open-X-y")) << opennotetext(note("ELSEWHERE", 5, now));

    // Of the three notes beside malvora.dat only LAPTOP's counts, because DESKTOP with process 100
    // is this copy itself.
    const std::vector<OpenNote> others = othercopies(realfileops(), data, here());
    ASSERT_EQ(others.size(), 1u);
    EXPECT_EQ(others[0].host, "LAPTOP");
    EXPECT_EQ(othercopymessage(others[0], "10:42"),
        "Malvora is also open on LAPTOP since 10:42; changes from both are merged when saved.");
}
