// samplebrews: writes a data file of a year of brews as a brewer might have
// logged them, for the screenshots of the README. The year ends on the day
// the tool runs, so the Cellar tab always has brews in the fermenter, some
// conditioning, some ready and one past its best.
//   samplebrews OUTPUT
#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>

#include "base/calendar.h"
#include "records/datafile.h"

namespace {

struct Sample {
    const char* kit;
    const char* batchname;
    BrewKind kind;
    int daysago; // date down, days before today
    int og, fg;
    double temp; // brewing temperature, degrees Celsius
    int primary, secondary; // days of fermentation
    int keep; // days from bottling to the max use-by date
    int taste; // out of 35; 0 when not tasted yet
};

const Sample samples[] = {
    { "Coopers Lager", "New Year lager", kindKit, 362, 1038, 1008, 18.5, 8, 14, 150, 24 },
    { "Muntons Gold Old Conkerwood", "Winter warmer", kindKit, 344, 1046, 1012, 19.0, 9, 14, 240, 29 },
    { "Youngs American IPA", "Hop garden IPA", kindModifiedKit, 325, 1052, 1010, 19.5, 10, 14, 180, 31 },
    { "Wherry Bitter", "Sunday bitter", kindKit, 303, 1044, 1011, 20.0, 7, 14, 180, 28 },
    { "Light spraymalt and Cascade", "Cascade pale", kindExtract, 289, 1048, 1010, 19.0, 9, 10, 280, 30 },
    { "Coopers Irish Stout", "St Patrick's stout", kindKit, 270, 1042, 1012, 20.5, 8, 14, 300, 27 },
    { "Mangrove Jack's Craft Pilsner", "Garden pilsner", kindKit, 251, 1040, 1008, 14.0, 12, 21, 240, 26 },
    { "Wherry Bitter", "Second Wherry", kindModifiedKit, 232, 1045, 1010, 20.0, 7, 14, 230, 30 },
    { "Muntons Wheat Beer", "Midsummer wheat", kindKit, 214, 1044, 1011, 21.5, 6, 7, 220, 25 },
    { "Bulldog Bohemian Pilsner", "Lazy lager", kindKit, 198, 1041, 1009, 15.0, 12, 21, 220, 27 },
    { "Dark spraymalt and Fuggles", "Harvest porter", kindExtract, 181, 1054, 1016, 19.5, 10, 14, 320, 32 },
    { "Youngs Harvest Cider", "Orchard cider", kindKit, 160, 1050, 1000, 18.0, 14, 14, 360, 24 },
    { "St Peter's Golden Ale", "Golden ale", kindKit, 142, 1042, 1010, 20.0, 8, 14, 180, 29 },
    { "Coopers Real Ale", "Bonfire ale", kindModifiedKit, 121, 1046, 1011, 19.0, 9, 14, 210, 30 },
    { "Festival Razorback IPA", "Razorback IPA", kindKit, 98, 1056, 1012, 19.5, 10, 14, 180, 0 },
    { "Light spraymalt and Citra", "Citra pale", kindExtract, 77, 1050, 1011, 19.0, 9, 14, 200, 0 },
    { "Black Rock Nut Brown", "Chestnut brown", kindKit, 40, 1044, 1012, 20.0, 8, 14, 240, 0 },
    { "Coopers Lager", "Christmas lager", kindModifiedKit, 34, 1042, 1008, 16.0, 10, 14, 200, 0 },
    { "Muntons Gold Imperial Stout", "Winter stout", kindKit, 9, 1058, 0, 20.5, 10, 14, 360, 0 },
    { "Brewferm Grand Cru", "Belgian blonde", kindKit, 3, 1060, 0, 21.0, 12, 14, 360, 0 },
};

TDateTime today()
{
    const auto days = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
    const std::chrono::year_month_day date { days };
    return encodedate(int(date.year()), int(unsigned(date.month())), int(unsigned(date.day())));
}

BrewFields brew(const Sample& s, int number, TDateTime now)
{
    BrewFields f;
    f.num = number;
    f.kit = s.kit;
    f.batchname = s.batchname;
    f.recordtype = s.kind;
    f.down = now - s.daysago;
    f.days1 = s.primary;
    f.days2 = s.secondary;
    f.origgrav = s.og;
    f.brewsugar = s.kind == kindExtract ? "" : "Brewing sugar";
    f.kgused = s.kind == kindExtract ? -10000.0 : 1.0;
    f.water = 23;
    f.yeast = s.kind == kindKit ? "Kit yeast" : "Safale US-05";
    f.brewtemp = s.temp;
    const TDateTime bottled = f.down + s.primary + s.secondary;
    if (bottled <= now) { // still in the fermenter otherwise
        f.bottled = bottled;
        f.finalgrav = s.fg;
        f.alc = std::round(((s.og - s.fg) / 7.5 + 0.4) * 10) / 10;
        f.primingsugar = "Carbonation drops";
        f.minub = bottled + 21;
        f.maxub = bottled + s.keep;
    }
    f.taste = s.taste;
    f.appearance = s.taste ? 6 : 0;
    f.aroma = s.taste ? 6 : 0;
    return f;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fputs("usage: samplebrews OUTPUT\n", stderr);
        return 2;
    }
    RecordList list;
    int number = 1;
    const TDateTime now = today();
    for (const Sample& s : samples)
        createnewrec(list, brew(s, number++, now));
    const SaveResult saved
        = DataFile(argv[1]).save(list, "Carbonation drops\r\nSteriliser\r\nTwo packs of Safale US-05", false);
    if (saved.status.isok())
        return 0;
    std::fprintf(
        stderr, "samplebrews: %s %s\n", saved.status.message().c_str(), saved.status.detail().c_str());
    return 1;
}
