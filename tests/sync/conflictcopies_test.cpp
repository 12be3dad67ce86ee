/*
 * Tests the recognition of conflict copies that file-sync tools leave beside a file.
 * conflictcopyof matches a candidate name against the data file's name and tells which tool's
 * pattern it fits; findconflictcopies filters a list of paths, and conflictcopiesbeside does the
 * same for files on disk. putasideconflictcopy then moves a copy into a backups folder next to the
 * data file, which takes it out of the next search.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/tempfolder.h"
#include "sync/conflictcopies.h"
#include "sync/conflictcopyfiles.h"

// Each rejected name departs from an accepted one in a single point: the extension, the stem, the
// digit count of the stamp, the letter case of the suffix, an extra extension, or a word after the
// hyphen that does not fit a computer name.
TEST(ConflictCopies, EachToolsNamesFoundAndLookAlikesNot)
{
    struct Case {
        const char* name;
        std::optional<SyncTool> tool;
    } cases[] = {
        { "malvora (Jane's conflicted copy 2026-12-12).dat", SyncTool::dropbox },
        { "malvora (LAPTOP's conflicted copy 2026-12-12 (1)).dat", SyncTool::dropbox },
        { "malvora (conflicted copy 2026-12-12 101010).dat", SyncTool::nextcloud },
        { "malvora_conflict-20261212-101010.dat", SyncTool::nextcloud },
        { "malvora.sync-conflict-20261212-101010-ABCDEFG.dat", SyncTool::syncthing },
        { "malvora-LAPTOP.dat", SyncTool::onedrive },
        { "malvora-DESKTOP-4F2K9QX.dat", SyncTool::onedrive },
        { "malvora.dat", std::nullopt },
        { "malvora.dat_bak", std::nullopt },
        { "malvora (copy).dat", std::nullopt },
        { "malvora (conflicted copy).dat", std::nullopt },
        { "malvora (Jane's conflicted copy 2026-12-12).csv", std::nullopt },
        { "malvora2 (Jane's conflicted copy 2026-12-12).dat", std::nullopt },
        { "brews (Jane's conflicted copy 2026-12-12).dat", std::nullopt },
        { "malvora_conflict-2026121-101010.dat", std::nullopt },
        { "malvora.sync-conflict-20261212-101010-abcdefg.dat", std::nullopt },
        { "malvora.sync-conflict-20261212-101010-ABCDEFG.dat.tmp", std::nullopt },
        { "malvora-old.dat", std::nullopt },
        { "malvora-2025.dat", std::nullopt },
        { "malvora-.dat", std::nullopt },
        { "malvora-MUCHTOOLONGFORAPC.dat", std::nullopt },
        { "malvora.dat.open-LAPTOP-jane", std::nullopt },
    };
    for (const Case& c : cases)
        EXPECT_EQ(conflictcopyof("malvora.dat", c.name), c.tool) << c.name;
}

// The tool's mark goes before the last extension, so a file with several dots or none is matched
// the same way. findconflictcopies leaves out the data file itself and files that do not match.
TEST(ConflictCopies, AnyFileByItsName)
{
    EXPECT_EQ(conflictcopyof(
                  "malvora.readings.sqlite", "malvora.readings.sync-conflict-20261212-101010-ABCDEFG.sqlite"),
        SyncTool::syncthing);
    EXPECT_EQ(conflictcopyof("brewlog", "brewlog-LAPTOP"), SyncTool::onedrive);
    EXPECT_EQ(findconflictcopies("/d/malvora.dat",
                  { "/d/malvora.dat", "/d/malvora-LAPTOP.dat", "/d/notes.txt",
                      "/d/malvora_conflict-20261212-101010.dat" }),
        (std::vector<std::string> { "/d/malvora-LAPTOP.dat", "/d/malvora_conflict-20261212-101010.dat" }));
}

TEST(ConflictCopies, FoundBesideTheFileAndPutAsideIntoBackups)
{
    TempFolder folder;
    const std::string data = folder.file("malvora.dat");
    // Each file holds its own name, only so that it exists.
    for (const char* name :
        { "malvora.dat", "malvora-LAPTOP.dat", "malvora_conflict-20261212-101010.dat", "other.dat" })
        std::ofstream(folder.file(name)) << name;
    // other.dat and the data file itself are left out.
    const std::vector<std::string> copies = conflictcopiesbeside(realfileops(), data);
    ASSERT_EQ(copies,
        (std::vector<std::string> {
            folder.file("malvora-LAPTOP.dat"), folder.file("malvora_conflict-20261212-101010.dat") }));

    // An empty text means the copy was put aside without a problem.
    EXPECT_EQ(putasideconflictcopy(realfileops(), data, copies[0]), "");
    // A new copy with a name already in backups gets " (2)" before its extension instead of
    // replacing the first.
    std::ofstream(folder.file("malvora-LAPTOP.dat")) << "the same name again";
    EXPECT_EQ(putasideconflictcopy(realfileops(), data, folder.file("malvora-LAPTOP.dat")), "");
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "backups" / "malvora-LAPTOP.dat"));
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "backups" / "malvora-LAPTOP (2).dat"));
    // After two copies are put aside, only the other conflict copy is still found.
    EXPECT_EQ(conflictcopiesbeside(realfileops(), data).size(), 1u);
}
