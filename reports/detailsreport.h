// The brew details report: everything recorded for one brew on one page.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "records/tbaccrec.h"
#include "reports/fermentationsection.h"

class ReportLines;
struct ReportContext;

inline constexpr const char* detailsreportfile = "Brew details.html";

// The lines the notes and extracts print as: the text split at every CR,
// each piece without its CR and LF characters, empty pieces left out.
std::vector<std::string> printedlines(std::string_view text);

// Writes the page for `rec`; `number` is the "No." text of its row in the
// brew list (program text). The brew's gravity readings, when it has any,
// make a Fermentation section after its gravities and dates; without them
// the page is as it always was.
void writedetailsreport(ReportLines& out, const tbaccrec& rec, std::string_view number,
    const ReportContext& ctx, const std::vector<ReportReading>& readings = {});
