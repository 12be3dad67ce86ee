/*
 * Turns one brew record into a BeerRecipe for BeerXML. Amounts go through exchangeunits, gravities
 * change from integer thousandths to specific gravity, and types for yeast, fermentables and
 * additions are guessed from keywords in their names. Fermentables come from the kit, the brewing
 * sugar and each line of the extracts text; additions come from the five add fields and the
 * priming sugar. workout runs last: it fills in a missing batch size and kit weight and adds note
 * lines saying so.
 */
#include "interchange/recipeexport.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "base/calendar.h"
#include "base/codepage.h"
#include "base/lineends.h"
#include "interchange/exchangeunits.h"
#include "interchange/isodate.h"
#include "interchange/tastenotes.h"
#include "reports/csvexport.h"

namespace {

// Keyword matching is case-insensitive because each name is lowered first; the cast to unsigned
// char keeps tolower defined for bytes above 127.
std::string lowered(std::string_view text)
{
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

// A plain substring test: "pils" matches inside "pilsner".
bool hasany(const std::string& text, std::initializer_list<std::string_view> words)
{
    return std::any_of(
        words.begin(), words.end(), [&](std::string_view w) { return text.find(w) != std::string::npos; });
}

std::optional<double> given(double value)
{
    return isnotgiven(value) ? std::nullopt : std::optional<double>(value);
}

std::optional<double> givenkg(double value, bool metric)
{
    return isnotgiven(value) ? std::nullopt : std::optional<double>(exchangeunits::tokg(value, metric));
}

std::optional<double> gravity(std::int32_t value)
{
    // Gravity is kept in thousandths: 1048 becomes 1.048; zero or below means none.
    return value > 0 ? std::optional<double>(value / 1000.0) : std::nullopt;
}

std::optional<double> days(std::int32_t value)
{
    // Negative days mean none; zero days is kept.
    return value >= 0 ? std::optional<double>(value) : std::nullopt;
}

// The first match wins, in the order written: "lager wheat" is Lager. A name matching nothing is
// Ale.
std::string_view yeasttype(std::string_view name)
{
    const std::string low = lowered(name);
    if (hasany(low, { "lager", "w-34", "34/70", "s-23", "pils" }))
        return "Lager";
    if (hasany(low, { "wheat", "weizen", "wb-06", "hefe" }))
        return "Wheat";
    if (hasany(low, { "champagne" }))
        return "Champagne";
    if (hasany(low, { "wine" }))
        return "Wine";
    return "Ale";
}

// The first match wins: "Irish moss" is Fining, "cinnamon stick" is Spice; anything else is Other.
std::string_view misctype(std::string_view name)
{
    const std::string low = lowered(name);
    if (hasany(low, { "moss", "fining", "gelatin", "isinglass", "whirlfloc" }))
        return "Fining";
    if (hasany(low, { "coriander", "cinnamon", "ginger", "spice", "vanilla", "peel", "clove" }))
        return "Spice";
    if (hasany(low, { "hop", "herb" }))
        return "Herb";
    if (hasany(low, { "salt", "gypsum", "calcium", "campden" }))
        return "Water Agent";
    return "Other";
}

void addfermentables(BeerRecipe& recipe, const tbaccrec& rec, bool metric)
{
    const std::string kit = ansitoutf8(shortstringview(rec.kit));
    // The kit goes first and carries the kit flag with no amount; workout looks for it at the
    // front.
    if (!kit.empty())
        recipe.fermentables.push_back({ kit, "Extract", std::nullopt, true });
    const std::string sugar = ansitoutf8(shortstringview(rec.brewsugar));
    // A sugar entry is written when either its name or its weight is given; a weight alone gets a
    // default name.
    if (!sugar.empty() || !isnotgiven(rec.kgused))
        recipe.fermentables.push_back(
            { sugar.empty() ? "Brewing sugar" : sugar, "Sugar", givenkg(rec.kgused, metric) });
    const std::string extracts = ansitoutf8(getextractsstring(rec));
    std::string_view rest = extracts;
    // Lines split on CR or LF; a CRLF leaves an empty line between, which is skipped.
    while (!rest.empty()) {
        const std::size_t end = rest.find_first_of("\r\n");
        const std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        if (line.empty())
            continue;
        std::string_view type = fermentabletype(line);
        if (type == "Sugar") // the brewing sugar alone is Sugar, so that it reads back as such
            type = "Adjunct";
        recipe.fermentables.push_back({ std::string(line), std::string(type), weightintext(line) });
    }
    // The record's total fermentable weight is kept beside the list.
    recipe.malvorafermentables = givenkg(rec.fermkgused, metric);
}

void addmiscs(BeerRecipe& recipe, const tbaccrec& rec, bool metric)
{
    // The five additions are taken in order; empty ones are skipped.
    for (const tbrewkitstring* add : { &rec.add1, &rec.add2, &rec.add3, &rec.add4, &rec.add5 }) {
        const std::string name = ansitoutf8(shortstringview(*add));
        if (name.empty())
            continue;
        // A name containing "dry hop" is used in secondary, every other one in primary.
        const bool dryhop = lowered(name).find("dry hop") != std::string::npos;
        recipe.miscs.push_back(
            { name, std::string(misctype(name)), dryhop ? "Secondary" : "Primary", weightintext(name) });
    }
    // The priming sugar's weight has no tag of its own: it goes as a bottling
    // addition of the same name.
    if (!isnotgiven(rec.pskgused)) {
        // The priming sugar name comes from the recipe, which recipefromrecord fills before
        // calling this; an empty one gets a default.
        const std::string name = recipe.primingsugarname.empty() ? "Priming sugar" : recipe.primingsugarname;
        recipe.miscs.push_back({ name, "Other", "Bottling", exchangeunits::tokg(rec.pskgused, metric) });
    }
}

bool blank(std::string_view text)
{
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

std::string number(double value)
{
    // Rounded to three decimals before formatting, so 1.23456 gives 1.235.
    return formatgeneral(std::round(value * 1000) / 1000, FormatSettings());
}

// Readers that compute the gravity from the ingredients get a kit weight and
// a volume to compute from where the brew log has none; the notes say so.
void workout(BeerRecipe& recipe)
{
    std::vector<std::string> lines;
    // Without a batch size, batch and boil size are both set to the usual kit volume and the flag
    // records that it was assumed.
    if (!recipe.batchsize) {
        recipe.batchsize = recipe.boilsize = usualkitlitres;
        recipe.malvoranovolume = true;
        lines.push_back("Batch size " + number(usualkitlitres)
            + " L assumed, a usual kit's volume: the brew log does not record this brew's.");
    }
    // The kit counts only if the first fermentable is flagged as one, as addfermentables arranges.
    BeerFermentable* kit = recipe.fermentables.empty() || !recipe.fermentables.front().kit
        ? nullptr
        : &recipe.fermentables.front();
    if (kit && !kit->amount) {
        const double kityield = fermentableyield(kit->type);
        // An OG of 1 or less gives no points to work from, so the usual weight is used instead.
        if (recipe.og && *recipe.og > 1) {
            double others = 0; // gravity points times litres from the other fermentables
            for (const BeerFermentable& f : recipe.fermentables)
                if (&f != kit)
                    others += f.amount.value_or(0) * fermentableyield(f.type) / 100 * pointslitresperkg;
            // OG 1.048 in 23 L gives 48 × 23 = 1104 points. With 1 kg of sugar (yield 100) the
            // others give 384, and a liquid kit (yield 78) gives 299.52 per kg, so (1104 − 384) /
            // 299.52 rounds to 2.404 kg.
            const double points = (*recipe.og - 1) * 1000 * *recipe.batchsize;
            // If the other fermentables alone give more than the OG, the kit weight is 0 rather
            // than negative.
            const double kg = std::max(
                0.0, std::round((points - others) / (kityield / 100 * pointslitresperkg) * 1000) / 1000);
            kit->amount = kg;
            lines.push_back("Kit weight " + number(kg) + " kg worked out from the OG "
                + formatfixed(*recipe.og, 3, FormatSettings()) + ", the other fermentables and "
                + number(*recipe.batchsize) + " L, taking an extract yield of " + number(kityield)
                + "% for the kit: the brew log does not record the kit's weight.");
        } else {
            kit->amount = usualkitkg;
            lines.push_back("Kit weight " + number(usualkitkg)
                + " kg assumed, a usual kit's weight: the brew log records no kit weight, and no OG to work "
                  "one out from.");
        }
    }
    if (lines.empty())
        return;
    // The count of lines added is stored with the recipe.
    recipe.malvoraaddednotes = lines.size();
    std::string added;
    for (const std::string& line : lines)
        added += (added.empty() ? "" : "\n") + line;
    // A blank line separates the added lines from the brew's own notes.
    recipe.notes += (recipe.notes.empty() ? "" : "\n\n") + added;
}

} // namespace

double fermentableyield(std::string_view type)
{
    if (type == "Sugar")
        return 100;
    if (type == "Dry Extract")
        return 95;
    return 78;
}

std::string standinname(std::int32_t num)
{
    // A number of zero or less gives "Unnamed brew".
    return num > 0 ? "Brew No. " + std::to_string(num) : "Unnamed brew";
}

bool isstandinname(std::string_view name)
{
    // Any name beginning "Brew No. " matches, whether or not standinname made it.
    return name == "Unnamed brew" || name.starts_with("Brew No. ");
}

// Order matters: "dry malt extract" is Dry Extract and "malt extract" is Extract, both before the
// Grain test sees "malt".
std::string_view fermentabletype(std::string_view line)
{
    const std::string low = lowered(line);
    if (hasany(low, { "dry", "spray", "dme" }))
        return "Dry Extract";
    if (hasany(low, { "liquid", "extract", "lme", "syrup" }))
        return "Extract";
    if (hasany(low, { "sugar", "honey", "dextrose", "glucose", "sucrose", "maltodextrin", "lactose" }))
        return "Sugar";
    if (hasany(low, { "steep", "grain", "crystal", "chocolate", "roast", "malt", "oat", "barley", "wheat" }))
        return "Grain";
    return "Adjunct";
}

std::optional<double> weightintext(std::string_view line)
{
    const std::string low = lowered(line);
    struct Unit {
        std::string_view name;
        double kg;
    };
    // Forms with a space come before those without, and kg before g. With "Crystal 150 g", " g" is
    // found, the digits before it give 150, and the result is 0.15 kg.
    for (const Unit unit : { Unit { " kg", 1.0 }, Unit { "kg", 1.0 }, Unit { " g", 0.001 },
             Unit { "g", 0.001 }, Unit { " lbs", exchangeunits::kgperpound },
             Unit { " lb", exchangeunits::kgperpound }, Unit { " oz", exchangeunits::kgperpound / 16 } }) {
        // The last match in the line is used.
        std::size_t at = low.rfind(unit.name);
        // A unit at the very start has no room for a number before it.
        if (at == std::string::npos || at == 0)
            continue;
        const std::size_t after = at + unit.name.size();
        // A unit followed by a letter is part of a longer word: "2 gallons" is not read as grams.
        if (after < low.size() && std::isalpha(static_cast<unsigned char>(low[after])))
            continue;
        std::size_t first = at;
        while (
            first > 0 && (std::isdigit(static_cast<unsigned char>(low[first - 1])) || low[first - 1] == '.'))
            --first;
        double value = 0;
        const auto result = std::from_chars(low.data() + first, low.data() + at, value);
        // The whole span before the unit must parse and be positive, so "1.2.3 kg" or "0 g" gives
        // nothing from this unit.
        if (first < at && result.ec == std::errc() && result.ptr == low.data() + at && value > 0)
            return value * unit.kg;
    }
    return std::nullopt;
}

BeerRecipe recipefromrecord(const tbaccrec& rec, bool metric)
{
    BeerRecipe recipe;
    const std::string batchname = ansitoutf8(shortstringview(rec.batchname));
    const std::string kit = ansitoutf8(shortstringview(rec.kit));
    recipe.name = !blank(batchname) ? batchname : !blank(kit) ? kit : standinname(rec.num);
    if (rec.num > 0)
        recipe.malvoranumber = rec.num;
    recipe.malvorakind = std::string(recordtypename(rec.recordtype));
    // A positive water amount gives both batch and boil size.
    if (!isnotgiven(rec.water) && rec.water > 0)
        recipe.batchsize = recipe.boilsize = exchangeunits::tolitres(rec.water, metric);
    recipe.og = gravity(rec.origgrav);
    recipe.fg = gravity(rec.finalgrav);
    if (!isoutdate(rec.down))
        recipe.date = isodate(rec.down);
    recipe.primaryage = days(rec.days1);
    recipe.secondaryage = days(rec.days2);
    if (!isnotgiven(rec.brewtemp))
        recipe.primarytemp = exchangeunits::tocelsius(rec.brewtemp, metric);
    recipe.primingsugarname = ansitoutf8(shortstringview(rec.primingsugar));
    if (!recipe.primingsugarname.empty()) {
        const std::string low = lowered(recipe.primingsugarname);
        // A priming name mentioning force, CO2 or keg marks the brew as force carbonated.
        recipe.forcedcarbonation = hasany(low, { "force", "co2", "keg" });
    }
    recipe.notes = unixlines(ansitoutf8(getnotesstring(rec)));
    recipe.tastenotes
        = writetastenotes({ rec.bottled, rec.minub, rec.maxub, rec.appearance, rec.aroma, rec.taste });
    // The rating is the sum of the three scores, given when any of them is nonzero.
    if (rec.appearance != 0 || rec.aroma != 0 || rec.taste != 0)
        recipe.tasterating = static_cast<double>(rec.appearance) + rec.aroma + rec.taste;
    recipe.abv = given(rec.alc);
    addfermentables(recipe, rec, metric);
    const std::string yeast = ansitoutf8(shortstringview(rec.yeast));
    if (!yeast.empty())
        recipe.yeasts.push_back({ yeast, std::string(yeasttype(yeast)), "Dry" });
    addmiscs(recipe, rec, metric);
    // workout runs last because it reads the fermentables, the OG and the batch size set above.
    workout(recipe);
    return recipe;
}
