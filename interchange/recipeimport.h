// A BeerXML recipe as a brew: the way back from recipefromrecord, and what a
// brew log can take from recipes other programs wrote.
#pragma once

#include "base/formatsettings.h"
#include "interchange/beerrecipe.h"
#include "interchange/importedbrew.h"

// `metric` says which units the brew gets (MetricUnits); `fs` reads a DATE
// in the user's short date form when it is not ISO. The brew has no batch
// number yet.
ImportedBrew brewfromrecipe(const BeerRecipe& recipe, bool metric, const FormatSettings& fs);
