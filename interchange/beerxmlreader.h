// Reading BeerXML 1.0 recipes as other programs write them: tags in any
// order and any case, unknown and extension tags passed over, the encoding
// of the byte-order mark or the declaration honoured, RECIPE records
// wherever they sit (a lone RECIPE, a RECIPES set, sets inside an outer
// element, several sets one after the other at the top).
//
// Safety: a document that declares entities (a DOCTYPE with ENTITY), names
// an outside document type definition, or refers to an entity the XML
// standard does not define is refused before any entity is expanded or
// fetched. Elements nested deeper than `beerxmldepthmax` are refused, and no
// element's text is read past `beerxmltextmax` characters, so neither the
// stack nor the memory grows with what a file holds.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "interchange/beerrecipe.h"
#include "interchange/importedbrew.h"

class QByteArray;

inline constexpr int beerxmldepthmax = 64;
inline constexpr int beerxmltextmax = 8192;

struct BeerXmlRead {
    std::size_t recipes = 0; // RECIPE records read
    std::string error; // empty when the document was read
    std::size_t line = 0; // where the error is
    bool stopped = false; // the sink or the progress callback stopped the read
};

// Hands each RECIPE to `sink` as soon as it is read; the sink returns false
// to stop reading.
using RecipeSink = std::function<bool(BeerRecipe&&)>;

BeerXmlRead readbeerxml(
    const QByteArray& document, const RecipeSink& sink, const ImportProgress& progress = {});
