// What a brew log knows beyond the BeerXML tags (the bottling and use-by
// dates and the three tasting scores) written as plain lines of TASTE_NOTES,
// which every brewing program shows, and read back from them:
//
//   Bottled: 2024-03-15
//   Earliest use-by: 2024-04-01
//   Latest use-by: 2025-03-15
//   Appearance 5/7, aroma 6/8, taste 30/35
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/tdatetime.h"

struct CellarNotes {
    TDateTime bottled = nodate;
    TDateTime minub = nodate;
    TDateTime maxub = nodate;
    std::int32_t appearance = 0;
    std::int32_t aroma = 0;
    std::int32_t taste = 0;
    bool scored = false; // the scores line was there
};

// The lines for the dates that are given and the scores when any is not 0,
// joined by LF; empty when there is nothing to say.
std::string writetastenotes(const CellarNotes& notes);

// Reads the lines above back. Every other line (taste notes another program
// wrote) is kept, in order and joined by LF, in `rest`.
CellarNotes readtastenotes(std::string_view text, std::string& rest);
