// What the brew list shows of each record, and keeping the record list in the
// order of the list's rows.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "records/recordlist.h"

struct FormatSettings;

// The position column: the hidden last column, holding each row's 1-based
// position in the record list.
inline constexpr int positioncolumn = 10;

// The brew's name as the list shows it, in UTF-8: the batch name as stored, or
// the kit when the batch name holds only spaces.
std::string brewname(const tbaccrec& rec);

// The texts of columns 0 to 9 for one record, in UTF-8; empty where a value
// was not given.
std::array<std::string, positioncolumn> brewrowtexts(const tbaccrec& rec, const FormatSettings& fs);
