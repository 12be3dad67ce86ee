// The cellar: where each bottled or fermenting brew stands on a given day,
// and the order in which the brewer should see them.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "readings/fermentation.h"
#include "records/recordlist.h"

// In order of urgency: the first state needs the brewer soonest.
enum class CellarState { pastbest, ready, conditioning, bottled, fermenting };
inline constexpr int cellarstatecount = 5;

// What a fermenting brew's readings say: the latest one and the verdict.
struct CellarReadings {
    GravityPoint latest;
    Verdict verdict;
};

struct CellarEntry {
    CellarState state;
    // pastbest: days since the max use-by date; ready: days left until it
    // (days since the min use-by date when there is no max); conditioning:
    // days until the min use-by date; bottled: days since bottling;
    // fermenting: days since the date down.
    int days = 0;
    bool nomaxub = false; // ready, but no max use-by date was given
    const tbaccrec* rec = nullptr;
    BrewId id = nobrew;
    std::optional<CellarReadings> readings {}; // fermenting brews with readings

    // Its readings say it is stable: ready to bottle.
    bool stable() const { return readings && readings->verdict.kind == Verdict::stable; }
};

// Brews drop out of the cellar this many days after their max use-by date.
inline constexpr int cellarkeepdays = 90;

// True when a date counts as given: not in 1900 and inside the calendar.
bool givendate(TDateTime date);

// The brew's place in the cellar on `today`, or false when it has none: not
// bottled and not fermenting, or more than 90 days past its max use-by date.
// A bottled date after today counts as not bottled yet; a brew whose date down
// is after today is not in the fermenter yet.
bool cellarstatus(const tbaccrec& rec, TDateTime today, CellarEntry& entry);

// Every brew in the cellar on `today`, most urgent first: past its best
// (longest past first), ready (soonest max use-by first), conditioning
// (soonest min use-by first), bottled without use-by dates (longest bottled
// first), fermenting (stable ones first, then longest in the fermenter
// first); ties by list order.
std::vector<CellarEntry> cellarentries(const RecordList& list, TDateTime today);
// True when `a` comes before `b` in that order; false for a tie, which a
// stable sort leaves in list order.
bool cellarorder(const CellarEntry& a, const CellarEntry& b);

// The status column: "Past its best", "Ready", "Conditioning", "Bottled",
// "Fermenting".
std::string cellarstatename(CellarState state);
// The days column: "3 days past", "best within 12 days", "ready in 5 days",
// "Bottled 40 days ago", "In the fermenter, day 9 (planned: primary 7 days,
// secondary 14 days)".
std::string cellardaystext(const CellarEntry& entry);

// How many brews need the brewer today.
struct CellarSummary {
    int ready = 0;
    int pastbest = 0;
    int total = 0; // every brew in the cellar
};
CellarSummary cellarsummary(const std::vector<CellarEntry>& entries);
// "Cellar (3)" when brews are ready or past their best, else "Cellar".
std::string cellartablabel(const CellarSummary& summary);
// "2 ready to drink, 1 past its best"; "Nothing is ready to drink" when none.
std::string cellartooltip(const CellarSummary& summary);

// "1 day", "5 days".
std::string daycount(int days);
