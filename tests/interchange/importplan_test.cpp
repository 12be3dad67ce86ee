// Which brews an import adds and the numbers they get.
#include "interchange/importplan.h"
#include "interchangefixture.h"

namespace {

// ownnumber is set only when `own` is above zero, so a brew built without a number, or with zero
// or less, is numbered by the plan.
ImportedBrew brewnamed(const std::string& kit, TDateTime down, std::int32_t own = notgivenint)
{
    ImportedBrew b;
    b.fields.kit = kit;
    b.fields.down = down;
    b.fields.num = own;
    b.ownnumber = own > 0;
    return b;
}

BrewFields inlist(std::int32_t num, const std::string& kit, TDateTime down)
{
    BrewFields f;
    f.num = num;
    f.kit = kit;
    f.down = down;
    return f;
}

// Collects the planned numbers in plan order, so a whole plan can be compared with one vector.
std::vector<std::int32_t> numbers(const ImportPlan& plan)
{
    std::vector<std::int32_t> out;
    for (const PlannedBrew& p : plan)
        out.push_back(p.number);
    return out;
}

} // namespace

// The list's highest number is 9, but the file's own numbers are kept first, so W holds 10 before
// the rest are given out. The numbers without one then count up from 10 and skip anything taken: X
// 11, Y keeps 5, Z 12 because 9 is in the list, W 10, V 13.
TEST(ImportPlan, NumbersContinueFromTheHighestAndOwnNumbersAreKeptWhenFree)
{
    const RecordList list = listof({ inlist(3, "A", 45000), inlist(9, "B", 45001) });
    ImportPlan plan = planimport({ brewnamed("X", 45100), brewnamed("Y", 45101, 5), brewnamed("Z", 45102, 9),
                                     brewnamed("W", 45103, 10), brewnamed("V", 45104) },
        list);
    // 5 is free; 9 is taken, so Z gets the next; W keeps 10, so V skips it.
    EXPECT_EQ(numbers(plan), (std::vector<std::int32_t> { 11, 5, 12, 10, 13 }));
    // Unchecking a brew and running numberplan again numbers the plan afresh. The unchecked brew
    // ends up with notgivenint, and the later brews close up to 11 and 12.
    plan[0].checked = false;
    numberplan(plan, list);
    EXPECT_EQ(numbers(plan), (std::vector<std::int32_t> { notgivenint, 5, 11, 10, 12 }));
}

// A brew counts as a duplicate by its batch name and day when the listed brew has a batch name,
// otherwise by its kit and day. So Coopers Lager on the same day is not one, since the listed brew
// is known as Summer.
TEST(ImportPlan, ABrewAlreadyInTheListIsUncheckedAndMarked)
{
    BrewFields named = inlist(1, "Coopers Lager", 45000.0);
    named.batchname = "Summer";
    const RecordList list = listof({ named, inlist(2, "Muntons Bitter", 45010) });
    // 45000.75 is the same day number with a fraction of a day added, so the match is by day and
    // not by exact time.
    ImportedBrew same = brewnamed("Other kit", 45000.75); // same day, later hour
    same.fields.batchname = "Summer";
    const ImportPlan plan
        = planimport({ same, brewnamed("Muntons Bitter", 45010), brewnamed("Muntons Bitter", 45011),
                         brewnamed("Coopers Lager", 45000) },
            list);
    EXPECT_TRUE(plan[0].duplicate);
    EXPECT_FALSE(plan[0].checked);
    EXPECT_TRUE(plan[1].duplicate);
    EXPECT_FALSE(plan[2].duplicate); // another day
    EXPECT_FALSE(plan[3].duplicate); // that brew goes by its batch name
    EXPECT_EQ(problemstext(plan[0]), "already in the list");
}

// X is unchecked, so only Y is added, and it takes 2, the number after the list's highest, 1. The
// return value is the count added.
TEST(ImportPlan, ApplyAddsTheCheckedBrewsInOrder)
{
    RecordList list = listof({ inlist(1, "A", 45000) });
    ImportPlan plan = planimport({ brewnamed("X", 45100), brewnamed("Y", 45101) }, list);
    plan[0].checked = false;
    numberplan(plan, list);
    EXPECT_EQ(applyimport(plan, list), 1u);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(getshortstring(list[1]->kit), "Y");
    EXPECT_EQ(list[1]->num, 2);
}

// Fields are tab-separated in a fixed column order. The tab inside the batch name becomes a space,
// the Windows-1252 kit name comes out as UTF-8, day 45352 is written as 2024-03-01, and a field
// not given leaves an empty column. The problems are joined with "; ". The brew gets number 1
// against an empty list.
TEST(ImportPlan, PreviewLineForScripts)
{
    ImportedBrew b = brewnamed("Caf\xE9 kit", 45352);
    b.fields.batchname = "Tab\there";
    b.fields.origgrav = 1046;
    b.fields.water = 23.5;
    b.fields.yeast = "US-05";
    b.fields.recordtype = kindExtract;
    b.problems = { "OG \"x\" could not be read", "Notes cut to 1999 characters" };
    const ImportPlan plan = planimport({ b }, RecordList());
    EXPECT_EQ(previewline(plan[0]),
        "1\tTab here\tCaf\xC3\xA9 kit\tExtract\t2024-03-01\t1046\t\t23.5\tUS-05\t"
        "OG \"x\" could not be read; Notes cut to 1999 characters");
}
