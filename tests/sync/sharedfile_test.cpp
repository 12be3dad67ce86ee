/*
 * Tests SharedFile, which remembers the version this copy last settled on and checks the file on
 * disk against it. check reports none, reload, merge or unreadable: with false a changed file is
 * to be reloaded, with true it must be merged. merge combines this copy's brews with the disk
 * version, adopt makes that version the base, and settled records a load or a save as agreed. The
 * DataFile is built on shared.ops().
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "../records/numberedbrews.h"
#include "support/fakemessages.h"
#include "support/tempfolder.h"
#include "sync/sharedfile.h"

namespace {

// Another computer's version arrives as a sync tool brings it: written
// beside the file, then renamed over it.
void arrive(
    const TempFolder& folder, const std::string& path, const RecordList& brews, const std::string& shopping)
{
    const std::string incoming = folder.file(".incoming.dat");
    // The new version is written to a separate file and then renamed over path, so path always
    // names a complete file.
    ASSERT_TRUE(DataFile(incoming).save(brews, shopping, false).status.isok());
    std::filesystem::rename(incoming, path);
}

} // namespace

TEST(SharedFile, TellsWhatToDoWithAnotherVersionOnDisk)
{
    TempFolder folder;
    const std::string path = folder.file("malvora.dat");
    SharedFile shared(path);
    DataFile file(path, shared.ops());
    arrive(folder, path, numberedbrews(2), "milk");
    auto loaded = file.load().loaded;
    ASSERT_TRUE(loaded);
    // Records the loaded version as the one this copy agrees with, so the check right after finds
    // nothing new.
    shared.settled(loaded->records, loaded->shoppinglist);
    EXPECT_EQ(shared.check(true).change, DiskChange::none);

    arrive(folder, path, numberedbrews(3), "milk");
    EXPECT_EQ(shared.check(false).change, DiskChange::reload);
    DiskCheck disk = shared.check(true);
    ASSERT_EQ(disk.change, DiskChange::merge);
    // A merge result carries the disk version's records, here brews 1 to 3.
    EXPECT_EQ(brewnumbers(disk.disk.records), (std::vector<int> { 1, 2, 3 }));

    // This window deleted brew 1; the merge keeps the other computer's 3.
    RecordList here;
    here.push_back(copyrecord(*loaded->records[1]));
    MergeResult merge = shared.merge(here, "milk", disk);
    // The merge holds no conflicts here, so an empty choice list settles it.
    const RecordList merged = settle(merge, {});
    EXPECT_EQ(brewnumbers(merged), (std::vector<int> { 2, 3 }));
    shared.adopt(disk);
    EXPECT_EQ(shared.check(true).change, DiskChange::none) << "the version merged is the base now";
    ASSERT_TRUE(file.save(merged, merge.shoppinglist, true).status.isok());
    shared.settled(merged, merge.shoppinglist);
    EXPECT_EQ(shared.check(true).change, DiskChange::none) << "this copy's own save";

    // A sync tool that writes the same bytes again changes nothing.
    std::filesystem::last_write_time(path, std::filesystem::last_write_time(path) + std::chrono::seconds(3));
    EXPECT_EQ(shared.check(true).change, DiskChange::none);

    // A file the loader cannot read is reported as unreadable and comes with a problem text.
    std::ofstream(path, std::ios::binary) << "half a file";
    disk = shared.check(true);
    EXPECT_EQ(disk.change, DiskChange::unreadable);
    EXPECT_NE(disk.problem, "");
}

TEST(SharedFile, AFileThatAppearsIsAnotherComputers)
{
    TempFolder folder;
    const std::string path = folder.file("malvora.dat");
    SharedFile shared(path);
    // settlednone records that this copy has no file, so an absent file is no change.
    shared.settlednone();
    EXPECT_EQ(shared.check(true).change, DiskChange::none);
    arrive(folder, path, numberedbrews(1), "");
    EXPECT_EQ(shared.check(false).change, DiskChange::reload);
    std::filesystem::remove(path);
    // A file that was seen and then vanished is not reported as a change.
    EXPECT_EQ(shared.check(true).change, DiskChange::none) << "a save writes it again";
}
