/*
 * Checks that differingfields compares two brew records through the field table from
 * brewfieldtable and returns table indexes in table order, and that brewfieldtext renders one
 * field of a record as text, with unset values shown as empty strings.
 */
#include <gtest/gtest.h>

#include "records/recordlist.h"
#include "sync/brewfieldtable.h"

TEST(BrewFieldTable, DifferingFieldsAndTheirTexts)
{
    BrewFields f;
    f.num = 12;
    f.kit = "Coopers Lager";
    f.notes = "smooth";
    f.alc = 4.5;
    const auto a = makerecord(f);
    f.kit = "Coopers Stout";
    f.notes = "dark";
    f.alc = notgivenreal;
    const auto b = makerecord(f);
    // Changes a spare byte so the result proves differingfields looks only at the fields in the
    // table, not at every stored byte.
    b->dummy[0] = 7; // no field shows it

    const auto table = brewfieldtable();
    std::vector<std::string> names;
    for (std::size_t i : differingfields(*a, *b))
        names.push_back(table[i].name);
    // The order follows the table, not the order the fields were set: notes were set before the
    // alcohol value, yet "Alc % volume" comes before "Notes".
    EXPECT_EQ(names, (std::vector<std::string> { "Brew kit", "Alc % volume", "Notes" }));

    const FormatSettings fs;
    // Finds a field by its display name; a name the table lacks yields a marker text, so the
    // comparison fails instead of crashing.
    auto text = [&](const tbaccrec& rec, const char* name) {
        for (const BrewFieldInfo& field : table)
            if (std::string(field.name) == name)
                return brewfieldtext(rec, field, fs);
        return std::string("no such field");
    };
    EXPECT_EQ(text(*a, "Batch No."), "12");
    EXPECT_EQ(text(*a, "Brew kit"), "Coopers Lager");
    EXPECT_EQ(text(*a, "Alc % volume"), "4.5");
    // notgivenreal marks an unset number, which reads as an empty text.
    EXPECT_EQ(text(*b, "Alc % volume"), "");
    EXPECT_EQ(text(*a, "Date down"), "");
    // "Kind" was never set on the fields, so this is the text for the record's default kind.
    EXPECT_EQ(text(*a, "Kind"), "Kit");
    EXPECT_TRUE(differingfields(*a, *a).empty());
}
