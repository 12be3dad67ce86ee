/*
 * Turns one parsed BeerXML recipe into a brew record, together with a list of problems for the
 * user. The public brewfromrecipe fills the BrewFields in a fixed order. Fermentables come first,
 * because the kit index they yield decides the batch name. Then come volume, gravities, dates,
 * priming and additives, yeast, tasting scores and notes, and last the alcohol, which is worked
 * out from fields set earlier. Every helper appends to the same problems vector whenever a value
 * is cut, shared out or dropped; recipes with malvorakind set are read by their own marks, and
 * others are judged from fermentable types and amounts.
 */
#include "interchange/recipeimport.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "addacc/calcalc.h"
#include "base/lineends.h"
#include "base/valueparse.h"
#include "interchange/exchangeunits.h"
#include "interchange/recipeexport.h"
#include "interchange/tastenotes.h"

namespace {

using Problems = std::vector<std::string>;

// A recipe Malvora wrote: it marks its kit, and has none when none is marked.
bool ownrecipe(const BeerRecipe& recipe)
{
    return !recipe.malvorakind.empty();
}

// Compares the whole of both strings without regard to case, and the lengths must match: "extract"
// matches "Extract", but "Extracts" does not.
bool sametype(std::string_view type, std::string_view name)
{
    return std::equal(type.begin(), type.end(), name.begin(), name.end(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

// Malt extract as the writers name it, in any case.
bool liquidextract(std::string_view type)
{
    return sametype(type, "Extract") || sametype(type, "Liquid Extract");
}

bool anyextract(std::string_view type)
{
    return liquidextract(type) || sametype(type, "Dry Extract");
}

// The largest extract names the kit, unless the file marks it.
int kitindex(const BeerRecipe& recipe)
{
    // A fermentable flagged as kit wins at once, wherever it sits in the list. For recipes with
    // malvorakind set nothing else counts, so none flagged gives -1. Otherwise the extract with
    // the largest amount is taken, with a missing amount counting as 0 and a tie keeping the
    // earlier one.
    int best = -1;
    for (std::size_t i = 0; i < recipe.fermentables.size(); ++i) {
        const BeerFermentable& f = recipe.fermentables[i];
        if (f.kit)
            return static_cast<int>(i);
        if (ownrecipe(recipe))
            continue;
        if (anyextract(f.type)
            && (best < 0 || f.amount.value_or(0) > recipe.fermentables[best].amount.value_or(0)))
            best = static_cast<int>(i);
    }
    return best;
}

std::int32_t kind(const BeerRecipe& recipe)
{
    if (recipe.malvorakind == "Extract")
        return kindExtract;
    if (recipe.malvorakind == "Modified kit")
        return kindModifiedKit;
    if (recipe.malvorakind == "Kit")
        return kindKit;
    // Without a mark the kind is guessed. Exactly one liquid extract and no grain makes a kit, and
    // Dry Extract neither counts toward this nor prevents it. Two liquid extracts, or any grain,
    // give Extract.
    int extracts = 0;
    bool grain = false;
    for (const BeerFermentable& f : recipe.fermentables) {
        extracts += liquidextract(f.type);
        grain = grain || sametype(f.type, "Grain");
    }
    return extracts == 1 && !grain ? kindKit : kindExtract;
}

std::int32_t gravity(const std::optional<double>& value, std::string_view tag, Problems& problems)
{
    if (!value)
        return notgivenint;
    // Specific gravity is scaled to points, so 1.050 gives 1050. A value already in points, such
    // as 1048, is kept after rounding. Anything else, such as 12, is reported and left not given.
    if (*value >= 0.9 && *value <= 2.0)
        return static_cast<std::int32_t>(std::lround(*value * 1000));
    if (*value >= 900 && *value <= 2000) // written as points already
        return static_cast<std::int32_t>(std::lround(*value));
    problems.push_back(
        std::string(tag) + " " + formatgeneral(*value, FormatSettings()) + " is not a gravity");
    return notgivenint;
}

std::int32_t days(const std::optional<double>& value)
{
    // Rounds to whole days, so 3.6 gives 4. A missing, negative or huge value is left not given
    // rather than overflowing the int.
    return value && *value >= 0 && *value < 1e6 ? static_cast<std::int32_t>(std::lround(*value))
                                                : notgivenint;
}

// " 0.25 kg", with a decimal point whatever the user's locale: the export
// reads the weight back from the text.
std::string kgtext(double kg)
{
    // The weight is rounded to six decimals first, so that float noise such as 0.2500000001 prints
    // as 0.25.
    return " " + formatgeneral(std::round(kg * 1e6) / 1e6, FormatSettings()) + " kg";
}

// Takes the kit, the brewing sugar and the extracts; returns the kit's index
// in the fermentables, or -1.
int takefermentables(const BeerRecipe& recipe, bool metric, BrewFields& f, Problems& problems)
{
    // The kit is named first and skipped in the loop below, so its weight never joins the extract
    // total.
    const int kit = kitindex(recipe);
    if (kit >= 0)
        f.kit = fittext(recipe.fermentables[kit].name, shortstringmax, "Kit", problems);
    bool sugartaken = false;
    std::string extracts;
    double extractkg = 0;
    bool extractweighed = false;
    for (std::size_t i = 0; i < recipe.fermentables.size(); ++i) {
        const BeerFermentable& ferm = recipe.fermentables[i];
        if (static_cast<int>(i) == kit || ferm.name.empty())
            continue;
        // Only the first Sugar entry, in any case, becomes the brewing sugar. Any later sugar is
        // listed and weighed with the extracts.
        if (sametype(ferm.type, "Sugar") && !sugartaken) {
            sugartaken = true;
            f.brewsugar = fittext(ferm.name, shortstringmax, "Brewing sugar", problems);
            if (ferm.amount && *ferm.amount > 0)
                f.kgused = exchangeunits::fromkg(*ferm.amount, metric);
            continue;
        }
        if (!extracts.empty())
            extracts += '\n';
        extracts += ferm.name;
        if (ferm.amount && *ferm.amount > 0) {
            extractkg += *ferm.amount;
            extractweighed = true;
            // Each extract line carries its weight unless weightintext already finds one in the
            // name, so a weight is never written twice on a line.
            if (!weightintext(ferm.name))
                extracts += kgtext(*ferm.amount);
        }
    }
    // Lines are joined with LF while building and turned to CR LF only once, so fittext sees the
    // CR LF form.
    f.extracts = fittext(crlflines(extracts), extractsmax, "Extracts", problems);
    // A fermentable total that the file marks wins over the sum of weighed extracts; for example,
    // 1.5 kg and 0.5 kg give 2 kg. With neither, the field stays as it was.
    if (recipe.malvorafermentables)
        f.fermkgused = exchangeunits::fromkg(*recipe.malvorafermentables, metric);
    else if (extractweighed)
        f.fermkgused = exchangeunits::fromkg(extractkg, metric);
    return kit;
}

void takemiscs(const BeerRecipe& recipe, bool metric, BrewFields& f, Problems& problems)
{
    const std::string& priming = recipe.primingsugarname;
    bool primingtaken = false;
    std::vector<std::string> additives;
    for (const BeerMisc& misc : recipe.miscs) {
        // A bottling misc counts as priming when it bears the recipe's priming sugar name, or,
        // when no name is given, is called exactly "Priming sugar". Only the first such misc sets
        // pskgused; a second one is kept as an additive.
        const bool primingmisc = misc.use == "Bottling"
            && (misc.name == priming || (priming.empty() && misc.name == "Priming sugar"));
        if (primingmisc && !primingtaken) {
            primingtaken = true;
            if (misc.amount && *misc.amount > 0)
                f.pskgused = exchangeunits::fromkg(*misc.amount, metric);
            continue;
        }
        if (!misc.name.empty())
            additives.push_back(misc.name);
    }
    // There are five slots, so with seven additives a to g the fifth slot reads "e, f, g", and a
    // problem says so.
    if (additives.size() > 5) {
        problems.push_back(std::to_string(additives.size()) + " additives: the last ones share additive 5");
        for (std::size_t i = 5; i < additives.size(); ++i)
            additives[4] += ", " + additives[i];
    }
    std::string* slots[] = { &f.add1, &f.add2, &f.add3, &f.add4, &f.add5 };
    for (std::size_t i = 0; i < additives.size() && i < 5; ++i)
        *slots[i] = fittext(additives[i], shortstringmax, "Additive " + std::to_string(i + 1), problems);
}

// The notes without the lines Malvora's export added for other readers.
std::string ownnotes(const BeerRecipe& recipe)
{
    std::string notes = recipe.notes;
    // Each pass cuts off the last line, from its LF on; when no LF is left, the whole text goes.
    // With malvoraaddednotes 2, "a\nb\nc" becomes "a".
    for (std::size_t i = 0; i < recipe.malvoraaddednotes && !notes.empty(); ++i) {
        const std::size_t end = notes.rfind('\n');
        notes.erase(end == std::string::npos ? 0 : end);
    }
    while (!notes.empty() && notes.back() == '\n')
        notes.pop_back();
    return notes;
}

// The alcohol the brew log's own formula gives for the gravities, as the
// editor works it out; not given without both gravities.
double workedoutalcohol(const BrewFields& f, bool metric)
{
    const FormatSettings fs;
    // The gravities, temperature and priming weight are passed as text, in the form calcalc takes
    // from the editor's fields.
    const std::string og = std::to_string(f.origgrav), fg = std::to_string(f.finalgrav);
    const std::string temp = isnotgiven(f.brewtemp) ? std::string() : formatgeneral(f.brewtemp, fs);
    const std::string priming = isnotgiven(f.pskgused) ? std::string() : formatgeneral(f.pskgused, fs);
    const AlcoholResult result = calcalc({ og, fg, temp, priming }, metric, fs);
    double alc = notgivenreal;
    // calcalc runs even with a gravity missing, but a result is returned only when both gravities
    // are given and the result is written and parses.
    if (f.origgrav == notgivenint || f.finalgrav == notgivenint || result.action != AlcoholResult::write
        || !parsereal(result.text, fs, alc))
        return notgivenreal;
    return alc;
}

void noteleftout(const BeerRecipe& recipe, Problems& problems)
{
    if (recipe.hops > 0)
        problems.push_back(std::to_string(recipe.hops) + (recipe.hops == 1 ? " hop" : " hops")
            + " not kept: the brew log has no hop list");
    if (recipe.overflow > 0)
        problems.push_back(std::to_string(recipe.overflow)
            + " more fermentables, yeasts or additions than the first 1000 of each not read");
}

void taketasting(const BeerRecipe& recipe, BrewFields& f, std::string& othernotes, Problems& problems)
{
    // Lines of the taste notes that are neither dates nor scores come back in othernotes, to be
    // added to the brew's notes.
    const CellarNotes cellar = readtastenotes(recipe.tastenotes, othernotes);
    f.bottled = cellar.bottled;
    f.minub = cellar.minub;
    f.maxub = cellar.maxub;
    // A scores line in the taste notes wins over the single tasterating.
    if (cellar.scored) {
        f.appearance = cellar.appearance;
        f.aroma = cellar.aroma;
        f.taste = cellar.taste;
    } else if (recipe.tasterating && *recipe.tasterating > 0) {
        // One rating out of 50, shared out over the three scores in their
        // proportions (7, 8 and 35), so that they add up to it again.
        const int rating = static_cast<int>(std::lround(std::min(*recipe.tasterating, 50.0)));
        // Rating 40 gives appearance lround(5.6) = 6 and aroma lround(6.4) = 6, and taste takes
        // the rest, 28, so rounding never changes the sum. A rating above 50 is cut to 50 first.
        f.appearance = static_cast<std::int32_t>(std::lround(rating * 7 / 50.0));
        f.aroma = static_cast<std::int32_t>(std::lround(rating * 8 / 50.0));
        f.taste = rating - f.appearance - f.aroma;
        problems.push_back("taste rating " + std::to_string(rating) + "/50 shared out over the three scores");
    }
}

} // namespace

ImportedBrew brewfromrecipe(const BeerRecipe& recipe, bool metric, const FormatSettings& fs)
{
    // A FileDates of its own, applied at once, resolves this recipe's date as the only one in its
    // file.
    std::vector<ImportedBrew> one;
    FileDates dates;
    one.push_back(brewfromrecipe(recipe, metric, fs, dates, 0));
    dates.apply(one, DayOrder::monthfirst, true);
    return std::move(one.front());
}

ImportedBrew brewfromrecipe(
    const BeerRecipe& recipe, bool metric, const FormatSettings&, FileDates& dates, std::size_t index)
{
    ImportedBrew brew;
    Problems& problems = brew.problems;
    // Tags that could not be read lead the problem list.
    for (const std::string& bad : recipe.unreadable)
        problems.push_back(bad + " could not be read");
    BrewFields& f = brew.fields;
    // Fermentables go first, because their kit index decides below whether the recipe name counts
    // as a batch name.
    const int kit = takefermentables(recipe, metric, f, problems);
    // A recipe named after its kit, or by the stand-in for a brew with neither
    // batch name nor kit, has no batch name of its own.
    const bool kitname = kit >= 0 && recipe.name == recipe.fermentables[kit].name;
    // stoodin holds only for recipes with malvorakind set that have no kit and a name that
    // isstandinname accepts.
    const bool stoodin = ownrecipe(recipe) && kit < 0 && isstandinname(recipe.name);
    if (!kitname && !stoodin)
        f.batchname = fittext(recipe.name, shortstringmax, "Name", problems);
    f.recordtype = kind(recipe);
    if (recipe.malvoranumber && *recipe.malvoranumber > 0) {
        f.num = *recipe.malvoranumber;
        brew.ownnumber = true;
    }
    // Volume is dropped only for recipes with malvorakind set that mark malvoranovolume; any other
    // positive batch size is converted.
    const bool ownvolume = !(ownrecipe(recipe) && recipe.malvoranovolume);
    if (ownvolume && recipe.batchsize && *recipe.batchsize > 0)
        f.water = exchangeunits::fromlitres(*recipe.batchsize, metric);
    f.origgrav = gravity(recipe.og, "OG", problems);
    f.finalgrav = gravity(recipe.fg, "FG", problems);
    // The date is not set here: FileDates fills BrewFields::down for this index when it is
    // applied.
    dates.add(index, &BrewFields::down, recipe.date, "date");
    f.days1 = days(recipe.primaryage);
    f.days2 = days(recipe.secondaryage);
    if (recipe.primarytemp)
        f.brewtemp = exchangeunits::fromcelsius(*recipe.primarytemp, metric);
    std::string priming = recipe.primingsugarname;
    // Forced carbonation with no priming sugar name is written as the text "Force carbonation".
    if (priming.empty() && recipe.forcedcarbonation.value_or(false))
        priming = "Force carbonation";
    f.primingsugar = fittext(priming, shortstringmax, "Priming sugar", problems);
    takemiscs(recipe, metric, f, problems);
    if (!recipe.yeasts.empty()) {
        f.yeast = fittext(recipe.yeasts.front().name, shortstringmax, "Yeast", problems);
        if (recipe.yeasts.size() > 1)
            problems.push_back("only the first of " + std::to_string(recipe.yeasts.size()) + " yeasts kept");
    }
    std::string othernotes;
    taketasting(recipe, f, othernotes, problems);
    noteleftout(recipe, problems);
    // For recipes with malvorakind set, the note lines their export appended are taken back off,
    // while other programs' notes are kept whole. Unrecognised taste-note lines follow after one
    // blank line.
    std::string notes = ownrecipe(recipe) ? ownnotes(recipe) : recipe.notes;
    if (!othernotes.empty())
        notes += (notes.empty() ? "" : "\n\n") + othernotes;
    f.notes = fittext(crlflines(notes), notesmax, "Notes", problems);
    // An ABV in the file is taken as it is. Without one, recipes with malvorakind set keep no
    // alcohol, and others get the worked-out value, which needs the gravities, temperature and
    // pskgused filled in above.
    if (recipe.abv) {
        f.alc = *recipe.abv;
    } else if (!ownrecipe(recipe)) {
        f.alc = workedoutalcohol(f, metric);
        if (!isnotgiven(f.alc))
            problems.push_back(
                "alcohol " + formatfixed(f.alc, 1, FormatSettings()) + "% worked out from OG and FG");
    }
    return brew;
}
