// The record-to-recipe mapping both ways, without XML.
#include <functional>

#include "interchange/recipeexport.h"
#include "interchange/recipeimport.h"
#include "interchangefixture.h"

namespace {

// One round-trip case: `brew` changes a fresh full brew, `recipe` checks the mapped recipe, and
// `back` checks the brew read back from that recipe.
struct MapCase {
    const char* what;
    std::function<void(BrewFields&)> brew; // changes the full brew
    std::function<void(const BeerRecipe&)> recipe; // what the recipe must say
    std::function<void(const BrewFields&)> back; // what the brew read back must hold
};

// Makes a record from the fields, then maps it; `metric` says which units the record's numbers are
// in.
BeerRecipe recipeof(const BrewFields& f, bool metric = true)
{
    return recipefromrecord(*makerecord(f), metric);
}

// Returns the first fermentable with exactly this name, or null so the caller can ASSERT on it.
const BeerFermentable* fermentablenamed(const BeerRecipe& r, const std::string& name)
{
    for (const BeerFermentable& f : r.fermentables)
        if (f.name == name)
            return &f;
    return nullptr;
}

} // namespace

TEST(RecipeMapping, FieldsBothWays)
{
    const MapCase cases[] = {
        { "gravities", [](BrewFields&) {},
            [](const BeerRecipe& r) {
                // Gravity points are written as specific gravity: 1046 becomes 1.046.
                EXPECT_DOUBLE_EQ(*r.og, 1.046);
                EXPECT_DOUBLE_EQ(*r.fg, 1.010);
            },
            [](const BrewFields& f) {
                EXPECT_EQ(f.origgrav, 1046);
                EXPECT_EQ(f.finalgrav, 1010);
            } },
        { "gravities not given are left out", [](BrewFields& f) { f.origgrav = f.finalgrav = notgivenint; },
            [](const BeerRecipe& r) { EXPECT_FALSE(r.og || r.fg); },
            [](const BrewFields& f) { EXPECT_EQ(f.origgrav, notgivenint); } },
        { "date down as ISO", [](BrewFields&) {},
            [](const BeerRecipe& r) { EXPECT_EQ(r.date, "2024-03-01"); },
            [](const BrewFields& f) { EXPECT_EQ(f.down, 45352); } },
        { "date down not given", [](BrewFields& f) { f.down = nodate; },
            [](const BeerRecipe& r) { EXPECT_EQ(r.date, ""); },
            [](const BrewFields& f) { EXPECT_EQ(f.down, nodate); } },
        { "ages and temperature", [](BrewFields&) {},
            [](const BeerRecipe& r) {
                EXPECT_EQ(*r.primaryage, 10);
                EXPECT_EQ(*r.secondaryage, 7);
                EXPECT_EQ(*r.primarytemp, 20.5);
            },
            [](const BrewFields& f) {
                EXPECT_EQ(f.days1, 10);
                EXPECT_EQ(f.days2, 7);
                EXPECT_EQ(f.brewtemp, 20.5);
            } },
        { "no secondary", [](BrewFields& f) { f.days2 = notgivenint; },
            [](const BeerRecipe& r) { EXPECT_FALSE(r.secondaryage); },
            [](const BrewFields& f) { EXPECT_EQ(f.days2, notgivenint); } },
        { "water is batch and boil size", [](BrewFields&) {},
            [](const BeerRecipe& r) {
                EXPECT_EQ(*r.batchsize, 23);
                EXPECT_EQ(*r.boilsize, 23);
            },
            [](const BrewFields& f) { EXPECT_EQ(f.water, 23); } },
        { "water not given: the usual kit volume for other readers",
            [](BrewFields& f) { f.water = notgivenreal; },
            [](const BeerRecipe& r) {
                EXPECT_EQ(*r.batchsize, 23);
                EXPECT_TRUE(r.malvoranovolume);
                EXPECT_TRUE(r.notes.find("Batch size 23 L assumed") != std::string::npos) << r.notes;
            },
            [](const BrewFields& f) { EXPECT_EQ(f.water, notgivenreal); } },
        { "name is the batch name", [](BrewFields&) {},
            [](const BeerRecipe& r) { EXPECT_EQ(r.name, "Summer session"); },
            [](const BrewFields& f) {
                EXPECT_EQ(f.batchname, "Summer session");
                EXPECT_EQ(f.kit, "Coopers Real Ale");
            } },
        { "name is the kit without a batch name", [](BrewFields& f) { f.batchname.clear(); },
            [](const BeerRecipe& r) { EXPECT_EQ(r.name, "Coopers Real Ale"); },
            [](const BrewFields& f) { EXPECT_EQ(f.batchname, ""); } },
        { "kit, sugar and extracts are fermentables", [](BrewFields&) {},
            [](const BeerRecipe& r) {
                ASSERT_EQ(r.fermentables.size(), 4u);
                EXPECT_TRUE(r.fermentables[0].kit);
                EXPECT_EQ(r.fermentables[0].type, "Extract");
                EXPECT_EQ(r.fermentables[1].type, "Sugar");
                EXPECT_EQ(*r.fermentables[1].amount, 1);
                const BeerFermentable* dme = fermentablenamed(r, "Light dry malt extract 1.5 kg");
                ASSERT_TRUE(dme);
                EXPECT_EQ(dme->type, "Dry Extract");
                EXPECT_DOUBLE_EQ(*dme->amount, 1.5);
                const BeerFermentable* steep = fermentablenamed(r, "Crystal malt steep 250 g");
                ASSERT_TRUE(steep);
                EXPECT_EQ(steep->type, "Grain");
                EXPECT_DOUBLE_EQ(*steep->amount, 0.25);
            },
            [](const BrewFields& f) {
                EXPECT_EQ(f.brewsugar, "Dextrose");
                EXPECT_EQ(f.kgused, 1);
                EXPECT_EQ(f.extracts, "Light dry malt extract 1.5 kg\r\nCrystal malt steep 250 g");
                EXPECT_EQ(f.fermkgused, 1.75);
                EXPECT_EQ(f.recordtype, kindModifiedKit);
            } },
        { "sugar weight without a name", [](BrewFields& f) { f.brewsugar.clear(); },
            [](const BeerRecipe& r) { EXPECT_EQ(r.fermentables[1].name, "Brewing sugar"); },
            [](const BrewFields& f) { EXPECT_EQ(f.kgused, 1); } },
        { "yeast", [](BrewFields&) {},
            [](const BeerRecipe& r) {
                ASSERT_EQ(r.yeasts.size(), 1u);
                EXPECT_EQ(r.yeasts[0].type, "Ale");
            },
            [](const BrewFields& f) { EXPECT_EQ(f.yeast, "Safale S-04"); } },
        { "lager yeast", [](BrewFields& f) { f.yeast = "Saflager W-34/70"; },
            [](const BeerRecipe& r) { EXPECT_EQ(r.yeasts[0].type, "Lager"); }, [](const BrewFields&) {} },
        { "additives and the priming weight are miscs", [](BrewFields&) {},
            [](const BeerRecipe& r) {
                ASSERT_EQ(r.miscs.size(), 3u);
                EXPECT_EQ(r.miscs[0].type, "Fining");
                EXPECT_EQ(r.miscs[1].use, "Secondary");
                EXPECT_EQ(r.miscs[2].use, "Bottling");
                EXPECT_EQ(*r.miscs[2].amount, 0.18);
                EXPECT_FALSE(*r.forcedcarbonation);
            },
            [](const BrewFields& f) {
                EXPECT_EQ(f.add1, "Irish moss");
                EXPECT_EQ(f.add2, "Cascade hops 25 g (dry hop)");
                EXPECT_EQ(f.add3, "");
                EXPECT_EQ(f.primingsugar, "Coopers sugar drops");
                EXPECT_EQ(f.pskgused, 0.18);
            } },
        { "forced carbonation",
            [](BrewFields& f) {
                f.primingsugar = "Force carbonation (CO2 bottle)";
                f.pskgused = notgivenreal;
            },
            [](const BeerRecipe& r) {
                EXPECT_TRUE(*r.forcedcarbonation);
                EXPECT_EQ(r.miscs.size(), 2u);
            },
            [](const BrewFields& f) {
                EXPECT_EQ(f.primingsugar, "Force carbonation (CO2 bottle)");
                EXPECT_EQ(f.pskgused, notgivenreal);
            } },
        { "tasting and cellar dates in the taste notes", [](BrewFields&) {},
            [](const BeerRecipe& r) {
                EXPECT_EQ(r.tastenotes,
                    "Bottled: 2024-03-15\nEarliest use-by: 2024-03-29\nLatest use-by: 2025-03-15\n"
                    "Appearance 5/7, aroma 6/8, taste 30/35");
                EXPECT_EQ(*r.tasterating, 41);
            },
            [](const BrewFields& f) {
                EXPECT_EQ(f.bottled, 45366);
                EXPECT_EQ(f.minub, 45380);
                EXPECT_EQ(f.maxub, 45731);
                EXPECT_EQ(f.appearance, 5);
                EXPECT_EQ(f.aroma, 6);
                EXPECT_EQ(f.taste, 30);
            } },
        { "not bottled nor tasted",
            [](BrewFields& f) {
                f.bottled = f.minub = f.maxub = nodate;
                f.appearance = f.aroma = f.taste = 0;
            },
            [](const BeerRecipe& r) {
                EXPECT_EQ(r.tastenotes, "");
                EXPECT_FALSE(r.tasterating);
            },
            [](const BrewFields& f) { EXPECT_EQ(f.bottled, nodate); } },
        { "notes with LF only in the recipe", [](BrewFields&) {},
            [](const BeerRecipe& r) {
                EXPECT_TRUE(r.notes.starts_with("Great head.\nBest after six weeks.\n\nKit weight"))
                    << r.notes;
                EXPECT_EQ(r.malvoraaddednotes, 1u);
            },
            [](const BrewFields& f) { EXPECT_EQ(f.notes, "Great head.\r\nBest after six weeks."); } },
        { "alcohol", [](BrewFields&) {}, [](const BeerRecipe& r) { EXPECT_EQ(*r.abv, 4.8); },
            [](const BrewFields& f) { EXPECT_EQ(f.alc, 4.8); } },
        { "Windows-1252 text becomes UTF-8", [](BrewFields& f) { f.batchname = "Caf\xE9 cr\xE8me"; },
            [](const BeerRecipe& r) { EXPECT_EQ(r.name, "Caf\xC3\xA9 cr\xC3\xA8me"); },
            [](const BrewFields& f) { EXPECT_EQ(f.batchname, "Caf\xE9 cr\xE8me"); } },
        { "kind kit", [](BrewFields& f) { f.recordtype = kindKit; },
            [](const BeerRecipe& r) {
                EXPECT_EQ(r.type, "Extract");
                EXPECT_EQ(r.malvorakind, "Kit");
            },
            [](const BrewFields& f) { EXPECT_EQ(f.recordtype, kindKit); } },
    };
    // Each case starts from a fresh full brew, is labelled by SCOPED_TRACE, and must read back
    // with no problems.
    for (const MapCase& c : cases) {
        SCOPED_TRACE(c.what);
        BrewFields f = fullbrew();
        c.brew(f);
        const BeerRecipe recipe = recipeof(f);
        c.recipe(recipe);
        const ImportedBrew back = brewfromrecipe(recipe, true, FormatSettings());
        c.back(back.fields);
        EXPECT_TRUE(back.problems.empty()) << back.problems.front();
    }
}

// Imperial records go out in metric: 5 gallons at 4.54609 L each is 22.73045 L, 2.2 lb at
// 0.45359237 kg each is 0.997903 kg, and 68 °F is 20 °C. Reading back with metric false restores
// the same numbers.
TEST(RecipeMapping, ImperialBrewsGoOutInStandardUnitsAndComeBack)
{
    BrewFields f = fullbrew();
    f.water = 5; // gallons
    f.kgused = 2.2; // pounds
    f.brewtemp = 68; // Fahrenheit
    const BeerRecipe recipe = recipeof(f, false);
    EXPECT_NEAR(*recipe.batchsize, 22.73045, 1e-9);
    EXPECT_NEAR(*recipe.fermentables[1].amount, 0.997903, 1e-6);
    EXPECT_NEAR(*recipe.primarytemp, 20, 1e-9);
    const BrewFields back = brewfromrecipe(recipe, false, FormatSettings()).fields;
    EXPECT_EQ(back.water, 5);
    EXPECT_EQ(back.kgused, 2.2);
    EXPECT_EQ(back.brewtemp, 68);
}

namespace {

// The smallest recipe from another program; each case adds only what it tests.
BeerRecipe foreignrecipe()
{
    BeerRecipe r;
    r.name = "Amber ale";
    r.type = "Extract";
    return r;
}

ImportedBrew imported(const BeerRecipe& r)
{
    return brewfromrecipe(r, true, FormatSettings());
}

} // namespace

TEST(RecipeMapping, RecipesOfOtherPrograms)
{
    struct Case {
        const char* what;
        std::function<void(BeerRecipe&)> recipe;
        std::function<void(const ImportedBrew&)> check;
    };
    const Case cases[] = {
        { "the largest extract names the kit; one extract and no grain is a kit",
            [](BeerRecipe& r) {
                r.fermentables = { { "Small can", "Extract", 1.0 }, { "Big can", "Extract", 1.7 } };
            },
            [](const ImportedBrew& b) {
                EXPECT_EQ(b.fields.kit, "Big can");
                EXPECT_EQ(b.fields.extracts, "Small can 1 kg");
                EXPECT_EQ(b.fields.fermkgused, 1);
                EXPECT_EQ(b.fields.recordtype, kindExtract);
            } },
        { "one extract, a sugar and no grain is a kit",
            [](BeerRecipe& r) {
                r.fermentables = { { "Lager kit", "Extract", 1.7 }, { "Dextrose", "Sugar", 1.0 } };
            },
            [](const ImportedBrew& b) {
                EXPECT_EQ(b.fields.kit, "Lager kit");
                EXPECT_EQ(b.fields.brewsugar, "Dextrose");
                EXPECT_EQ(b.fields.recordtype, kindKit);
                EXPECT_EQ(b.fields.batchname, "Amber ale");
            } },
        { "grain makes it an extract brew",
            [](BeerRecipe& r) {
                r.fermentables = { { "Lager kit", "Extract", 1.7 }, { "Crystal", "Grain", 0.25 } };
            },
            [](const ImportedBrew& b) { EXPECT_EQ(b.fields.recordtype, kindExtract); } },
        { "ISO date with a time", [](BeerRecipe& r) { r.date = "2024-03-01T18:30:00"; },
            [](const ImportedBrew& b) { EXPECT_EQ(b.fields.down, 45352); } },
        { "a date that could be read either way: month first, and said",
            [](BeerRecipe& r) { r.date = "01/03/2024"; },
            [](const ImportedBrew& b) {
                EXPECT_EQ(b.fields.down, 45294);
                EXPECT_EQ(b.problems.at(0),
                    "date 01/03/2024 read as 3 January 2024; day and month could be swapped");
            } },
        { "a date that cannot be read", [](BeerRecipe& r) { r.date = "first of March"; },
            [](const ImportedBrew& b) {
                EXPECT_EQ(b.fields.down, nodate);
                ASSERT_EQ(b.problems.size(), 1u);
                EXPECT_EQ(b.problems[0], "date \"first of March\" could not be read");
            } },
        { "gravity in points", [](BeerRecipe& r) { r.og = 1052; },
            [](const ImportedBrew& b) { EXPECT_EQ(b.fields.origgrav, 1052); } },
        { "a gravity out of range", [](BeerRecipe& r) { r.fg = 12; },
            [](const ImportedBrew& b) {
                EXPECT_EQ(b.fields.finalgrav, notgivenint);
                EXPECT_EQ(b.problems.at(0), "FG 12 is not a gravity");
            } },
        { "forced carbonation without a sugar", [](BeerRecipe& r) { r.forcedcarbonation = true; },
            [](const ImportedBrew& b) { EXPECT_EQ(b.fields.primingsugar, "Force carbonation"); } },
        { "a rating alone is shared out over the scores", [](BeerRecipe& r) { r.tasterating = 40; },
            [](const ImportedBrew& b) {
                EXPECT_EQ(b.fields.appearance + b.fields.aroma + b.fields.taste, 40);
                EXPECT_EQ(b.fields.appearance, 6);
                EXPECT_EQ(b.fields.aroma, 6);
            } },
        { "other taste notes join the notes",
            [](BeerRecipe& r) {
                r.notes = "Brewed with Tom.";
                r.tastenotes = "Malty, a little sweet.\nBottled: 2024-03-20";
            },
            [](const ImportedBrew& b) {
                EXPECT_EQ(b.fields.notes, "Brewed with Tom.\r\n\r\nMalty, a little sweet.");
                EXPECT_EQ(b.fields.bottled, 45371);
            } },
        { "more than five miscs share the last additive",
            [](BeerRecipe& r) {
                for (const char* name : { "a", "b", "c", "d", "e", "f", "g" })
                    r.miscs.push_back({ name, "Other", "Primary", std::nullopt });
            },
            [](const ImportedBrew& b) {
                EXPECT_EQ(b.fields.add5, "e, f, g");
                EXPECT_EQ(b.problems.size(), 1u);
            } },
        { "the first of several yeasts",
            [](BeerRecipe& r) {
                r.yeasts = { { "US-05" }, { "S-04" } };
            },
            [](const ImportedBrew& b) {
                EXPECT_EQ(b.fields.yeast, "US-05");
                EXPECT_EQ(b.problems.at(0), "only the first of 2 yeasts kept");
            } },
        { "text longer than a field holds is cut and said",
            [](BeerRecipe& r) {
                r.name = std::string(150, 'n');
                r.notes = std::string(2500, 'x');
            },
            [](const ImportedBrew& b) {
                EXPECT_EQ(b.fields.batchname.size(), 100u);
                EXPECT_EQ(b.fields.notes.size(), 1999u);
                EXPECT_EQ(b.problems,
                    (std::vector<std::string> {
                        "Name cut to 100 characters", "Notes cut to 1999 characters" }));
            } },
        { "characters the code page lacks", [](BeerRecipe& r) { r.name = "Pale \xE2\x98\x85"; },
            [](const ImportedBrew& b) {
                EXPECT_EQ(b.fields.batchname, "Pale ?");
                EXPECT_EQ(b.problems.size(), 1u);
            } },
        { "unreadable numbers are named", [](BeerRecipe& r) { r.unreadable = { "OG \"high\"" }; },
            [](const ImportedBrew& b) { EXPECT_EQ(b.problems.at(0), "OG \"high\" could not be read"); } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BeerRecipe r = foreignrecipe();
        c.recipe(r);
        c.check(imported(r));
    }
}

// Weights at the end of text: kg and g with or without a space, and lb at 0.45359237 kg each, so 2
// lb is 0.90718474 kg. Text with no number before the unit, or a number that is not well formed,
// gives none.
TEST(RecipeMapping, WeightsInText)
{
    const std::pair<const char*, std::optional<double>> cases[] = {
        { "Light dry malt extract 1.5 kg", 1.5 },
        { "Crystal malt steep 250 g", 0.25 },
        { "Honey 500g", 0.5 },
        { "Amber malt 2 lb", 0.90718474 },
        { "Orange peel", std::nullopt },
        { "Kg of stuff", std::nullopt },
        { "Hops 1.2.3 g", std::nullopt },
    };
    for (const auto& [text, kg] : cases) {
        SCOPED_TRACE(text);
        const auto found = weightintext(text);
        ASSERT_EQ(found.has_value(), kg.has_value());
        if (kg) {
            EXPECT_NEAR(*found, *kg, 1e-9);
        }
    }
}
