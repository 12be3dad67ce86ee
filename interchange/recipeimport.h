// A BeerXML recipe as a brew: the way back from recipefromrecord, and what a
// brew log can take from recipes other programs wrote.
#pragma once

#include "base/formatsettings.h"
#include "interchange/beerrecipe.h"
#include "interchange/filedates.h"
#include "interchange/importedbrew.h"

// `metric` says which units the brew gets (MetricUnits). The DATE is read as
// the only date of its file: a numeric date that could be read either way
// is read month-first, with a note. The brew has the batch number Malvora's
// export gave it, or none.
ImportedBrew brewfromrecipe(const BeerRecipe& recipe, bool metric, const FormatSettings& fs);

// The same for recipe number `index` of a file, whose DATE waits in `dates`
// until the whole file has been read.
ImportedBrew brewfromrecipe(
    const BeerRecipe& recipe, bool metric, const FormatSettings& fs, FileDates& dates, std::size_t index);
