// How the undo commands name a brew in their captions.
#pragma once

#include <string>

#include "records/tbaccrec.h"

// "brew 42", or the brew by its name in quotes when it has no number
// ("brew \"Pale ale\""), UTF-8.
std::string brewlabel(const tbaccrec& rec);
