/*
 * Checks how brewlabel names a brew: by a positive number, else by a batch name or kit that is not
 * all spaces, trimmed and in UTF-8, else as plain "brew".
 */
#include <gtest/gtest.h>

#include "records/recordlist.h"
#include "undo/brewedits.h"

namespace {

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
