/*
 * Tests the file that keeps an unsaved brew and what the editor was doing, so a later start can
 * offer it back. The file's name comes from the data file's name. Writing and reading it back must
 * give the same flags, position, number and record bytes. A missing, shortened or badly headed
 * file reads as nothing. The restore question's wording depends on whether a brew was being edited
 * and whether its number is known.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "addacc/editrecovery.h"
#include "tests/support/tempfolder.h"

namespace {

// Sets fields that test the stored layout: a text with bytes above 127, an alcohol and a date with
// fractions, and 1500 characters of notes.
BrewFields typedbrew()
{
    BrewFields f;
    f.num = 42;
    f.kit = "Coopers Stout";
    f.batchname = "Winter \xe9t\xe9"; // single-byte text as stored
    f.origgrav = 1050;
    f.alc = 5.1;
    f.down = 45672.75;
    f.notes = std::string(1500, 'n');
    return f;
}

TEST(EditRecovery, KeepsTheTypedBrewAndWhatWasBeingDone)
{
    TempFolder temp;
    // The recovery file's name is the data file's name with ".typed" added.
    const std::string path = recoveryfilename(temp.file("malvora.dat"));
    EXPECT_EQ(path, temp.file("malvora.dat.typed"));
    // One state edits the record at position 7, numbered 42. The other adds a new brew, with
    // position -1 and number 0.
    for (const EditRecovery& kept :
        { EditRecovery { true, 7, 42, typedbrew() }, EditRecovery { false, -1, 0, typedbrew() } }) {
        ASSERT_TRUE(writerecovery(realfileops(), path, kept));
        const auto read = readrecovery(realfileops(), path);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->editing, kept.editing);
        EXPECT_EQ(read->position, kept.position);
        EXPECT_EQ(read->number, kept.number);
        // Compares the brews as the fixed-size records makerecord builds from them, so each field
        // is checked as it would be stored.
        EXPECT_EQ(
            0, std::memcmp(makerecord(read->typed).get(), makerecord(kept.typed).get(), brewrecordsize));
    }
    // A successful write leaves no ".new" file beside the recovery file.
    EXPECT_FALSE(std::filesystem::exists(path + ".new"));
}

TEST(EditRecovery, AFileThatIsNotOneIsNotOffered)
{
    TempFolder temp;
    const std::string path = temp.file("malvora.dat.typed");
    EXPECT_FALSE(readrecovery(realfileops(), path)); // none there
    ASSERT_TRUE(writerecovery(realfileops(), path, { true, 7, 42, typedbrew() }));
    // One byte less leaves the record part shorter than brewrecordsize, and the read refuses it.
    std::filesystem::resize_file(path, std::filesystem::file_size(path) - 1); // cut short
    EXPECT_FALSE(readrecovery(realfileops(), path));
    // Each header is followed by a full record of zeros and is still refused. The cases are an
    // edit with one number, an edit with an extra field, version 2, and an unknown word. The plain
    // "add" header with version 1 is accepted.
    for (const char* header : { "Malvora typed brew 1\nedit 7\n", "Malvora typed brew 1\nedit -1 3\n",
             "Malvora typed brew 2\nadd\n", "Malvora typed brew 1\nremove\n" }) {
        std::ofstream(path, std::ios::binary) << header << std::string(brewrecordsize, '\0');
        EXPECT_FALSE(readrecovery(realfileops(), path)) << header;
    }
    std::ofstream(path, std::ios::binary) << "Malvora typed brew 1\nadd\n"
                                          << std::string(brewrecordsize, '\0');
    EXPECT_TRUE(readrecovery(realfileops(), path));
}

TEST(EditRecovery, TheQuestionNamesTheBrew)
{
    // A number of -1 gives the wording without a number, and editing set to false gives the
    // wording for adding.
    EXPECT_EQ(recoveryquestion({ true, 3, 42, {} }),
        "Malvora was closed while brew 42 was being edited: restore the typed changes?");
    EXPECT_EQ(recoveryquestion({ true, 3, -1, {} }),
        "Malvora was closed while a brew was being edited: restore the typed changes?");
    EXPECT_EQ(recoveryquestion({ false, -1, 0, {} }),
        "Malvora was closed while a new brew was being added: restore what was typed?");
}

} // namespace
