// A brew as a BeerXML recipe: the record's fields in the standard's units and
// tags. A value not given is left out.
#pragma once

#include <string>
#include <string_view>

#include "interchange/beerrecipe.h"
#include "records/tbaccrec.h"

// `metric` says what the brew's amounts were typed in (MetricUnits).
BeerRecipe recipefromrecord(const tbaccrec& rec, bool metric);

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
