/*
 * Helpers shared by the importers: fitting text into record fields with notes on what changed,
 * telling whether a brew holds nothing, and the texts of common notes.
 */
#include "interchange/importedbrew.h"

#include <algorithm>

#include "base/codepage.h"

std::string_view brewname(const BrewFields& fields)
{
    // The view points into `fields` and is valid only as long as `fields` is.
    return fields.batchname.empty() ? std::string_view(fields.kit) : std::string_view(fields.batchname);
}

std::string fitansi(
    std::string_view ansi, std::size_t limit, std::string_view what, std::vector<std::string>& problems)
{
    // `limit` counts bytes: a 120-byte name with limit 100 keeps its first 100 bytes and gets a
    // note.
    if (ansi.size() <= limit)
        return std::string(ansi);
    problems.push_back(std::string(what) + " cut to " + std::to_string(limit) + " characters");
    return std::string(ansi.substr(0, limit));
}

std::string fittext(
    std::string_view utf8, std::size_t limit, std::string_view what, std::vector<std::string>& problems)
{
    // Plain ASCII, as nearly every name is, is the same in both.
    if (std::all_of(utf8.begin(), utf8.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return fitansi(utf8, limit, what, problems);
    const std::string ansi = utf8toansi(utf8);
    // Converting back and comparing finds characters the code page lacks. The cut comes after
    // conversion, so the limit applies to the stored bytes.
    if (ansitoutf8(ansi) != utf8)
        problems.push_back(std::string(what) + ": characters the brew log cannot store became \"?\"");
    return fitansi(ansi, limit, what, problems);
}

bool emptybrew(const ImportedBrew& brew)
{
    const BrewFields& f = brew.fields;
    const bool notext = f.kit.empty() && f.brewsugar.empty() && f.yeast.empty() && f.primingsugar.empty()
        && f.add1.empty() && f.add2.empty() && f.add3.empty() && f.add4.empty() && f.add5.empty()
        && f.batchname.empty() && f.notes.empty() && f.extracts.empty();
    const bool nodates = f.down == nodate && f.bottled == nodate && f.minub == nodate && f.maxub == nodate;
    const bool nonumbers = isnotgiven(f.alc) && isnotgiven(f.kgused) && isnotgiven(f.water)
        && f.origgrav == notgivenint && isnotgiven(f.pskgused) && f.finalgrav == notgivenint
        && f.days1 == notgivenint && f.days2 == notgivenint && isnotgiven(f.brewtemp) && f.appearance == 0
        && f.aroma == 0 && f.taste == 0 && isnotgiven(f.fermkgused);
    // Ratings of 0 count as empty; a brew with any note or its own batch number is kept.
    return notext && nodates && nonumbers && brew.problems.empty() && !brew.ownnumber;
}

std::string emptyrecordsnote(std::size_t count)
{
    // Only 1 is singular; 0 gives "0 empty records".
    return std::to_string(count) + (count == 1 ? " empty record" : " empty records") + " passed over";
}

std::string toomanybrewstext()
{
    return "The file holds more than " + std::to_string(importbrewmax)
        + " brews, more than one import takes; it is not read. Split it into smaller files.";
}
