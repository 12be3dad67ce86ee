// The figures behind the statistics charts, worked out from the record list.
// Each is aggregated here, so a chart never holds more items than it can show.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "records/recordlist.h"

// Brews started in one period: a month, or a whole year (month 0) when the
// history is too long for a bar per month.
struct PeriodCount {
    int year = 0;
    int month = 0; // 1 to 12; 0 for a whole year
    int count = 0;
};
// Histories longer than this many months get a bar per year.
inline constexpr int maxmonthbars = 480;
// Brews per month from the first brew's month to the last one's, empty months
// included; a brew counts in the month of its date down, else of its bottled
// date, and not at all when neither is given.
std::vector<PeriodCount> brewsperperiod(const RecordList& list);

// One point of a scatter chart. Brews that would draw on the same spot share
// one point: `count` says how many, `num` and `name` are the first of them.
struct BrewPoint {
    double x = 0;
    double y = 0;
    int num = 0;
    std::string name; // UTF-8
    int count = 1;
};
// Points are kept on a grid of at most this many cells across and up: about
// the size of a point on a chart of the window's size.
inline constexpr int pointcolumns = 120;
inline constexpr int pointrows = 60;

// Alcohol by volume (y, percent) against the brew's date (x, a day count):
// one point per brew with a given alcohol and a date down or bottled.
std::vector<BrewPoint> alcoholpoints(const RecordList& list);
// Brewing temperature (y, as stored) against the days of primary
// fermentation (x): one point per brew with both given.
std::vector<BrewPoint> temperaturepoints(const RecordList& list);

// The kits used most, most used first (ties in order of first use); kit names
// are compared as the kit name tally compares them.
struct KitCount {
    std::string name; // UTF-8
    int count = 0;
};
inline constexpr std::size_t topkits = 15;
std::vector<KitCount> kitsusedmost(const RecordList& list, std::size_t top = topkits);

// The average tasting score out of 50 (appearance + aroma + taste) of each kit
// tasted at least twice, best first (ties: more tastings first, then the
// order of first use). A brew counts as tasted when its score is above 0;
// each score is taken within its range (0 to 7, 0 to 8, 0 to 35).
struct KitScore {
    std::string name; // UTF-8
    double average = 0;
    int tastings = 0;
};
inline constexpr int fullscore = 50;
std::vector<KitScore> kitscores(const RecordList& list, std::size_t top = topkits);
// The tasting score of one brew out of 50; 0 when it was not tasted.
int tastingscore(const tbaccrec& rec);

// Everything the statistics window shows, worked out in one go.
struct BrewStatistics {
    std::vector<PeriodCount> periods;
    std::vector<BrewPoint> alcohol;
    std::vector<KitCount> kits;
    std::vector<KitScore> scores;
    std::vector<BrewPoint> temperature;
};
BrewStatistics brewstatistics(const RecordList& list);
