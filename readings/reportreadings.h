// A brew's readings as its details report shows them.
#pragma once

#include <string>
#include <vector>

#include "reports/fermentationsection.h"

class Messages;
class ReadingsDocument;

// The readings of `rec`, oldest first, with their times on the user's clock.
// None when the brew has none, when the data file has no readings database
// yet (a report does not start one), or when they cannot be read: then the
// report goes without them, and the user is told once.
std::vector<ReportReading> reportreadings(
    ReadingsDocument& document, const tbaccrec& rec, Messages& messages);
