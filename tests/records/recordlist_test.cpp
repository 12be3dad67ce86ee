#include <gtest/gtest.h>

#include <algorithm>

#include "numberedbrews.h"
#include "records/recordlist.h"

namespace {

// A brew taken out and put back at its position leaves the list as it was,
// wherever it stood, with the same record and id; a brew not in the list is
// left alone.
TEST(RecordList, RemoveAndPutBackRestoresTheOrder)
{
    for (std::size_t at = 0; at < 4; ++at) {
        RecordList list = numberedbrews(4);
        const BrewRef brew = list[at];
        EXPECT_EQ(list.remove(brew.id()), at);
        EXPECT_EQ(list.size(), 3u);
        EXPECT_FALSE(list.find(brew.id()));
        EXPECT_EQ(list.record(brew.id()), brew.get()) << "kept for the undo";
        ASSERT_TRUE(list.putback(brew.id(), at));
        EXPECT_EQ(brewnumbers(list), (std::vector<int> { 1, 2, 3, 4 }));
        EXPECT_EQ(list.find(brew.id()), at);
        EXPECT_EQ(list[at].get(), brew.get());
    }
    RecordList list = numberedbrews(2);
    const BrewId listed = list[0].id();
    EXPECT_FALSE(list.remove(nobrew));
    EXPECT_FALSE(list.putback(listed, 0)) << "a listed brew is not put in twice";
    EXPECT_EQ(list.record(listed + 1000), nullptr);
    EXPECT_EQ(brewnumbers(list), (std::vector<int> { 1, 2 }));
}

TEST(RecordList, PutBackPastTheEndAppends)
{
    RecordList list = numberedbrews(3);
    const BrewId first = list[0].id();
    list.remove(first);
    list.putback(first, 40);
    EXPECT_EQ(brewnumbers(list), (std::vector<int> { 2, 3, 1 }));
}

// Ids are never given twice, also across lists, so that an undo that keeps a
// replaced list can never confuse its brews with the ones listed now.
TEST(RecordList, IdsAreUniqueAcrossLists)
{
    RecordList a = numberedbrews(3);
    RecordList b = numberedbrews(3);
    std::vector<BrewId> ids;
    for (const RecordList* list : { &a, &b })
        for (const BrewRef& brew : *list)
            ids.push_back(brew.id());
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end());
    EXPECT_EQ(std::count(ids.begin(), ids.end(), nobrew), 0);
}

// Records read in place as one block keep their addresses and get ids.
TEST(RecordList, BlockRecordsAreListedInPlace)
{
    auto block = std::make_unique<tbaccrec[]>(4);
    for (int i = 0; i < 4; ++i)
        block[i].num = 10 + i;
    const tbaccrec* second = &block[1];
    RecordList list;
    list.appendblock(std::move(block), 3);
    EXPECT_EQ(brewnumbers(list), (std::vector<int> { 10, 11, 12 }));
    EXPECT_EQ(list[1].get(), second);
    EXPECT_NE(list[1].id(), nobrew);
}

TEST(RecordList, ReorderFollowsThePositions)
{
    RecordList list = numberedbrews(5);
    const BrewId third = list[2].id();
    ASSERT_TRUE(list.reorder({ 3, 1, 5, 2, 4 }));
    EXPECT_EQ(brewnumbers(list), (std::vector<int> { 3, 1, 5, 2, 4 }));
    EXPECT_EQ(list.find(third), 0u);
}

TEST(RecordList, ReorderRefusesPositionsThatAreNoArrangement)
{
    for (const std::vector<int>& bad : { std::vector<int> { 1, 1, 2 }, { 1, 2 }, { 0, 1, 2 }, { 1, 2, 4 } }) {
        RecordList list = numberedbrews(3);
        EXPECT_FALSE(list.reorder(bad));
        EXPECT_EQ(brewnumbers(list), (std::vector<int> { 1, 2, 3 }));
    }
}

} // namespace
