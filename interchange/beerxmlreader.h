// Reading BeerXML 1.0 recipes as other programs write them: tags in any
// order and any case, unknown and extension tags passed over, the declared
// encoding honoured, RECIPE records wherever they sit (a lone RECIPE, a
// RECIPES set, sets inside an outer element).
//
// Safety: a document that declares entities (a DOCTYPE with ENTITY), names
// an outside document type definition, or refers to an entity the XML
// standard does not define is refused before any entity is expanded or
// fetched.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "interchange/beerrecipe.h"

class QByteArray;

struct BeerXmlRead {
    std::vector<BeerRecipe> recipes;
    std::string error; // empty when the document was read
    std::size_t line = 0; // where the error is
};

BeerXmlRead readbeerxml(const QByteArray& document);
