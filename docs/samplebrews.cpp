// samplebrews: writes a data file of a dozen brews as a brewer might have
// logged them, for the screenshots of the README.
//   samplebrews OUTPUT
#include <cstdio>
#include <string>

#include "base/calendar.h"
#include "records/datafile.h"

namespace {

struct Sample {
    const char* kit;
    const char* batchname;
    BrewKind kind;
    int month, day; // date down in 2026
    int og, fg;
    double alc;
    int taste;
};

const Sample samples[] = {
    { "Coopers Lager", "New Year lager", kindKit, 1, 4, 1038, 1008, 4.0, 24 },
    { "Muntons Gold Old Conkerwood", "Winter warmer", kindKit, 1, 25, 1046, 1012, 4.5, 29 },
    { "Youngs American IPA", "Hop garden IPA", kindModifiedKit, 2, 14, 1052, 1010, 5.6, 31 },
    { "Wherry Bitter", "Sunday bitter", kindKit, 3, 8, 1044, 1011, 4.4, 28 },
    { "Light spraymalt and Cascade", "Cascade pale", kindExtract, 3, 29, 1048, 1010, 5.1, 30 },
    { "Coopers Irish Stout", "St Patrick's stout", kindKit, 4, 19, 1042, 1012, 4.0, 27 },
    { "Mangrove Jack's Craft Pilsner", "Garden pilsner", kindKit, 5, 10, 1040, 1008, 4.3, 26 },
    { "Wherry Bitter", "Second Wherry", kindModifiedKit, 6, 7, 1045, 1010, 4.7, 30 },
    { "Muntons Wheat Beer", "Midsummer wheat", kindKit, 6, 28, 1044, 1011, 4.4, 25 },
    { "Dark spraymalt and Fuggles", "Harvest porter", kindExtract, 8, 16, 1054, 1016, 5.0, 32 },
    { "Youngs Harvest Cider", "Orchard cider", kindKit, 9, 20, 1050, 1000, 6.6, 24 },
    { "Coopers Lager", "Christmas lager", kindModifiedKit, 11, 1, 1042, 1008, 4.5, 0 },
};

BrewFields brew(const Sample& s, int number)
{
    BrewFields f;
    f.num = number;
    f.kit = s.kit;
    f.batchname = s.batchname;
    f.recordtype = s.kind;
    f.down = encodedate(2026, s.month, s.day);
    f.days1 = 10;
    f.days2 = 4;
    f.bottled = f.down + f.days1 + f.days2;
    f.origgrav = s.og;
    f.finalgrav = s.fg;
    f.alc = s.alc;
    f.brewsugar = s.kind == kindExtract ? "" : "Brewing sugar";
    f.kgused = s.kind == kindExtract ? -10000.0 : 1.0;
    f.water = 23;
    f.yeast = s.kind == kindKit ? "Kit yeast" : "Safale US-05";
    f.primingsugar = "Carbonation drops";
    f.brewtemp = 20;
    f.minub = f.bottled + 14;
    f.maxub = f.bottled + 180;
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
    for (const Sample& s : samples)
        createnewrec(list, brew(s, number++));
    const SaveResult saved
        = DataFile(argv[1]).save(list, "Carbonation drops\r\nSteriliser\r\nTwo packs of Safale US-05", false);
    if (saved.status.isok())
        return 0;
    std::fprintf(
        stderr, "samplebrews: %s %s\n", saved.status.message().c_str(), saved.status.detail().c_str());
    return 1;
}
