// One BeerXML 1.0 recipe as the exchange needs it: the tags a brew log reads
// and writes, in the standard's units (kg, litres, degrees Celsius, days,
// specific gravity), as UTF-8 text. A value that was not given is empty.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct BeerFermentable {
    std::string name;
    std::string type; // "Grain", "Sugar", "Extract", "Dry Extract" or "Adjunct"
    std::optional<double> amount; // kg
    bool kit = false; // written and read as MALVORA_KIT: this one is the brew kit
};

struct BeerYeast {
    std::string name;
    std::string type = "Ale";
    std::string form = "Dry";
};

struct BeerMisc {
    std::string name;
    std::string type = "Other";
    std::string use = "Primary";
    std::optional<double> amount; // kg
};

struct BeerRecipe {
    std::string name;
    std::string type = "Extract";
    std::optional<double> batchsize; // litres
    std::optional<double> boilsize; // litres
    std::optional<double> og; // 1.046
    std::optional<double> fg;
    std::string date; // as written: ISO from Malvora, anything from others
    std::optional<double> primaryage; // days
    std::optional<double> secondaryage;
    std::optional<double> primarytemp; // degrees Celsius
    std::string primingsugarname;
    std::optional<bool> forcedcarbonation;
    std::string notes;
    std::string tastenotes;
    std::optional<double> tasterating; // out of 50
    std::optional<double> abv; // percent
    std::vector<BeerFermentable> fermentables;
    std::vector<BeerYeast> yeasts;
    std::vector<BeerMisc> miscs;
    std::size_t hops = 0; // HOP records: a brew log has no hop list
    // Fermentables, yeasts and additions past the first thousand of each,
    // counted but not kept.
    std::size_t overflow = 0;
    // Malvora's own extension tags, which other programs ignore: the kind of
    // brew and the fermentables' weight, which the standard tags cannot hold.
    std::string malvorakind; // MALVORA_KIND: "Kit", "Extract" or "Modified kit"
    std::optional<double> malvorafermentables; // MALVORA_FERMENTABLES_KG
    std::optional<std::int32_t> malvoranumber; // MALVORA_NUMBER: the batch number
    // MALVORA_ADDED_NOTES: lines the export added at the end of NOTES for
    // readers that compute from the ingredients; MALVORA_NO_VOLUME: the
    // batch size is the usual kit volume, not the brew's. Both are taken off
    // again when the recipe comes back.
    std::size_t malvoraaddednotes = 0;
    bool malvoranovolume = false;
    // Numbers and booleans present but unreadable, by tag name and text, for
    // the preview to name.
    std::vector<std::string> unreadable;
};
