// A brew as a BeerXML recipe: the record's fields in the standard's units and
// tags. A value not given is left out.
#pragma once

#include <string>
#include <string_view>

#include "interchange/beerrecipe.h"
#include "records/tbaccrec.h"

// `metric` says what the brew's amounts were typed in (MetricUnits). The
// recipe's name is never blank: the batch name, else the kit, else a
// stand-in. Where the brew has no volume, the batch size is the usual kit
// volume; where the kit's weight is not recorded, it is the weight that
// gives the brew's OG with its other fermentables and volume (or the usual
// kit weight without an OG), so that readers that compute the gravity from
// the ingredients show the brew's own. The notes say what was worked out.
BeerRecipe recipefromrecord(const tbaccrec& rec, bool metric);

inline constexpr double usualkitlitres = 23;
inline constexpr double usualkitkg = 1.7;
// Gravity points one kilogram of pure sugar gives in one litre.
inline constexpr double pointslitresperkg = 384;
// The extract yield in percent written for a fermentable type: 100 for sugar,
// 95 for dry extract, 78 for liquid extract and the rest.
double fermentableyield(std::string_view type);

// The name a brew with neither batch name nor kit goes by: "Brew No. 12",
// or "Unnamed brew" without a number; a recipe needs a name.
std::string standinname(std::int32_t num);
bool isstandinname(std::string_view name);

// The fermentable type a line of the extracts text reads as: "Dry Extract"
// for dry or spray malt, "Extract" for liquid malt or extract, "Sugar" for
// sugars and honey, "Grain" for steeped or crushed grain, else "Adjunct".
std::string_view fermentabletype(std::string_view line);
// A weight at the end of a line ("1.5 kg", "150 g", "2 lb"), in kg.
std::optional<double> weightintext(std::string_view line);
