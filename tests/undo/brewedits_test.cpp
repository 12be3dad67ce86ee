#include <gtest/gtest.h>

#include "../records/numberedbrews.h"
#include "undo/brewedits.h"

namespace {

// A record taken out and put back at its position leaves the list as it was,
// wherever it stood; a record not in the list is left alone.
TEST(BrewEdits, TakeAndPutBackRestoresTheOrder)
{
    for (std::size_t at = 0; at < 4; ++at) {
        RecordList list = numberedbrews(4);
        const tbaccrec* rec = list[at].get();
        std::size_t position = 99;
        auto taken = takerecord(list, rec, position);
        ASSERT_EQ(taken.get(), rec);
        EXPECT_EQ(position, at);
        EXPECT_EQ(list.size(), 3u);
        EXPECT_FALSE(findrecord(list, rec));
        putrecord(list, std::move(taken), position);
        EXPECT_EQ(brewnumbers(list), (std::vector<int> { 1, 2, 3, 4 }));
        EXPECT_EQ(findrecord(list, rec), at);
    }
    RecordList list = numberedbrews(2);
    tbaccrec stranger {};
    std::size_t position = 7;
    EXPECT_EQ(takerecord(list, &stranger, position), nullptr);
    EXPECT_EQ(position, 7u);
}

TEST(BrewEdits, PutPastTheEndAppends)
{
    RecordList list = numberedbrews(2);
    BrewFields f;
    f.num = 9;
    putrecord(list, makerecord(f), 40);
    EXPECT_EQ(brewnumbers(list), (std::vector<int> { 1, 2, 9 }));
}

TEST(BrewEdits, LabelNamesTheBrewByNumberOrName)
{
    struct Case {
        int num;
        std::string batchname, kit, label;
    };
    for (const Case& c : std::vector<Case> { { 42, "Pale", "Kit", "brew 42" },
             { -1, "  Pale ale ", "Kit", "brew \"Pale ale\"" },
             { 0, "   ", "Coopers \xE9t\xE9", "brew \"Coopers \xC3\xA9t\xC3\xA9\"" },
             { -1, "", "", "brew" } }) {
        BrewFields f;
        f.num = c.num;
        f.batchname = c.batchname;
        f.kit = c.kit;
        EXPECT_EQ(brewlabel(*makerecord(f)), c.label) << c.batchname;
    }
}

} // namespace
