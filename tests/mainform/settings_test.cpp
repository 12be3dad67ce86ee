/*
 * Tests reading and writing the program settings against a MemoryStore. The store keeps string and
 * binary values in separate maps, records the names written in their order, and can be set to
 * refuse writes. readsettings fills a Settings and a WindowPlace, keeping each default when a
 * value is absent, of the wrong kind or out of range. writesettings writes every value, and
 * reading back what it wrote gives the same settings. Column widths travel as one binary value of
 * raw doubles.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "mainform/settings.h"
#include "tests/support/memorystore.h"

namespace {

// Pairs the two outputs of readsettings so one call can start from default-built values.
struct ReadResult {
    Settings settings;
    WindowPlace place;
};

ReadResult readfrom(MemoryStore& store)
{
    ReadResult r;
    readsettings(store, r.settings, r.place);
    return r;
}

// Packs the doubles byte for byte in the host's memory layout, 8 bytes each, the layout
// readsettings takes for column widths; {0.3, 0.4} gives 16 bytes.
std::string fractionbytes(std::initializer_list<double> values)
{
    std::string bytes(values.size() * 8, '\0');
    std::memcpy(bytes.data(), std::data(values), bytes.size());
    return bytes;
}

TEST(Settings, NothingStoredKeepsEveryDefault)
{
    MemoryStore store;
    const auto r = readfrom(store);
    EXPECT_TRUE(r.settings.CreateBackups);
    EXPECT_TRUE(r.settings.MetricUnits);
    EXPECT_FALSE(r.settings.ShowReportMessage);
    // The default is the quoted text "1", quote marks included.
    EXPECT_EQ(r.settings.FontSize, "\"1\"");
    EXPECT_EQ(r.settings.Hiding, 3);
    EXPECT_EQ(r.settings.HideDelay, 30);
    EXPECT_TRUE(r.settings.Tips);
    EXPECT_EQ(r.settings.SortColumn, 0);
    EXPECT_TRUE(r.settings.SortAscending);
    EXPECT_EQ(r.settings.ColWidths, defaultcolwidths());
    EXPECT_FALSE(r.place.maximized);
    EXPECT_FALSE(r.place.left || r.place.top || r.place.width || r.place.height);
}

TEST(Settings, StringValuesReadByTheirRules)
{
    struct Case {
        const char* name;
        const char* value;
        void (*check)(const Settings&);
    };
    // Each case stores a single string and checks the one field it feeds. Stored FontSize "0"
    // reads as the quoted "1", and anything else, even "x", as the quoted "2". SortDirection "0"
    // and "yes" give descending, while an empty value keeps ascending; CreateBackups "true" counts
    // as off. A stored 5 leaves HideDelay at 30. SortColumn takes 0 to 9 as a whole number only,
    // so "3x" gives 0. Out-of-range Hiding, Colours, SnapshotDays and StableDays fall back to 3,
    // 0, 30 and 3. RecentFiles splits on newlines and drops empty lines.
    const Case cases[] = {
        { "FontSize", "1", [](const Settings& s) { EXPECT_EQ(s.FontSize, "\"2\""); } },
        { "FontSize", "0", [](const Settings& s) { EXPECT_EQ(s.FontSize, "\"1\""); } },
        { "FontSize", "x", [](const Settings& s) { EXPECT_EQ(s.FontSize, "\"2\""); } },
        { "SortDirection", "1", [](const Settings& s) { EXPECT_TRUE(s.SortAscending); } },
        { "SortDirection", "0", [](const Settings& s) { EXPECT_FALSE(s.SortAscending); } },
        { "SortDirection", "yes", [](const Settings& s) { EXPECT_FALSE(s.SortAscending); } },
        { "SortDirection", "", [](const Settings& s) { EXPECT_TRUE(s.SortAscending); } },
        { "CreateBackups", "0", [](const Settings& s) { EXPECT_FALSE(s.CreateBackups); } },
        { "CreateBackups", "true", [](const Settings& s) { EXPECT_FALSE(s.CreateBackups); } },
        { "MetricUnits", "0", [](const Settings& s) { EXPECT_FALSE(s.MetricUnits); } },
        { "ShowReportMessage", "1", [](const Settings& s) { EXPECT_TRUE(s.ShowReportMessage); } },
        { "Tips", "0", [](const Settings& s) { EXPECT_FALSE(s.Tips); } },
        { "Reopen", "0", [](const Settings& s) { EXPECT_FALSE(s.Reopen); } },
        { "CopyOnClick", "0", [](const Settings& s) { EXPECT_FALSE(s.CopyOnClick); } },
        { "Hiding", "1", [](const Settings& s) { EXPECT_EQ(s.Hiding, 1); } },
        { "Hiding", "2", [](const Settings& s) { EXPECT_EQ(s.Hiding, 2); } },
        { "Hiding", "7", [](const Settings& s) { EXPECT_EQ(s.Hiding, 3); } },
        { "HideDelay", "5", [](const Settings& s) { EXPECT_EQ(s.HideDelay, 30); } },
        { "LastFile", "/x/malvora.dat", [](const Settings& s) { EXPECT_EQ(s.LastFile, "/x/malvora.dat"); } },
        { "SortColumn", "9", [](const Settings& s) { EXPECT_EQ(s.SortColumn, 9); } },
        { "SortColumn", "10", [](const Settings& s) { EXPECT_EQ(s.SortColumn, 0); } },
        { "SortColumn", "-1", [](const Settings& s) { EXPECT_EQ(s.SortColumn, 0); } },
        { "SortColumn", "3x", [](const Settings& s) { EXPECT_EQ(s.SortColumn, 0); } },
        { "Colours", "2", [](const Settings& s) { EXPECT_EQ(s.Colours, 2); } },
        { "Colours", "3", [](const Settings& s) { EXPECT_EQ(s.Colours, 0); } },
        { "Colours", "dark", [](const Settings& s) { EXPECT_EQ(s.Colours, 0); } },
        { "SnapshotDays", "0", [](const Settings& s) { EXPECT_EQ(s.SnapshotDays, 0); } },
        { "SnapshotDays", "7", [](const Settings& s) { EXPECT_EQ(s.SnapshotDays, 7); } },
        { "SnapshotDays", "-2", [](const Settings& s) { EXPECT_EQ(s.SnapshotDays, 30); } },
        { "SnapshotDays", "99999", [](const Settings& s) { EXPECT_EQ(s.SnapshotDays, 30); } },
        { "StableDays", "1", [](const Settings& s) { EXPECT_EQ(s.StableDays, 1); } },
        { "StableDays", "0", [](const Settings& s) { EXPECT_EQ(s.StableDays, 3); } },
        { "StableDays", "15", [](const Settings& s) { EXPECT_EQ(s.StableDays, 3); } },
        { "DataFile", "/sync/malvora.dat",
            [](const Settings& s) { EXPECT_EQ(s.DataFile, "/sync/malvora.dat"); } },
        { "RecentFiles", "/a.dat\n\n/b.dat\n",
            [](const Settings& s) {
                EXPECT_EQ(s.RecentFiles, (std::vector<std::string> { "/a.dat", "/b.dat" }));
            } },
    };
    // A fresh store per case keeps one value from leaking into the next; the trace names the
    // failing value.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + "=" + c.value);
        MemoryStore store;
        store.strings[c.name] = c.value;
        c.check(readfrom(store).settings);
    }
}

TEST(Settings, WindowPlaceStopsAtTheFirstValueThatIsNoNumber)
{
    MemoryStore store;
    // Left, Top, Width and Height are read in that order, and the first that is no number stops
    // the rest. Here Left "abc" leaves Top at 0 although it holds 20, yet MAX is still read.
    store.strings = { { "MAX", "1" }, { "Left", "abc" }, { "Top", "20" } };
    auto r = readfrom(store);
    EXPECT_TRUE(r.place.maximized);
    EXPECT_FALSE(r.place.top);

    store.strings = { { "MAX", "0" }, { "Left", "abc" }, { "Top", "20" }, { "Width", "600" } };
    r = readfrom(store);
    EXPECT_FALSE(r.place.maximized);
    EXPECT_FALSE(r.place.left || r.place.top || r.place.width);

    // A bad Width keeps Left 10 and Top 20, already read, but leaves Width and Height at 0.
    store.strings = { { "Left", "10" }, { "Top", "20" }, { "Width", "wide" }, { "Height", "300" } };
    r = readfrom(store);
    EXPECT_EQ(r.place.left, 10);
    EXPECT_EQ(r.place.top, 20);
    EXPECT_FALSE(r.place.width || r.place.height);
}

TEST(Settings, ColumnWidthRules)
{
    // The table before reading: the defaults with column 5 dragged wider.
    ColumnFractions before = defaultcolwidths();
    before[5] = 0.5;
    // Eleven fractions, 88 bytes; the last of them is read back as 0.
    ColumnFractions full = { 0.1, 0.2, 0.1, 0.1, 0.05, 0.05, 0.1, 0.1, 0.1, 0.05, 0.7 };
    ColumnFractions fullread = full;
    fullread[10] = 0;
    ColumnFractions two = before;
    two[0] = 0.3;
    two[1] = 0.4;
    ColumnFractions odd = before;
    odd[1] = 2.5;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* what;
        std::string bytes;
        ColumnFractions expected;
    };
    // The 19 bytes of the second case hold two whole doubles, which replace columns 0 and 1; the
    // rest stay as before, column 5's 0.5 included. 89 bytes drop even that 0.5 for the defaults.
    // In the last case NaN, -0.1 and 1e300 keep the defaults of columns 0, 2 and 3, while 2.5 is
    // taken for column 1.
    const Case cases[] = {
        { "88 bytes replace the table, the last entry forced to 0", encodecolwidths(full), fullread },
        { "16 bytes and a piece replace the first two only", fractionbytes({ 0.3, 0.4 }) + "abc", two },
        { "longer than 88 bytes gives the defaults", encodecolwidths(full) + "x", defaultcolwidths() },
        { "NaN, negative and huge fractions take their defaults", fractionbytes({ nan, 2.5, -0.1, 1e300 }),
            odd },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MemoryStore store;
        store.binaries["ColWidths"] = c.bytes;
        Settings settings;
        settings.ColWidths = before;
        WindowPlace place;
        readsettings(store, settings, place);
        EXPECT_EQ(settings.ColWidths, c.expected);
    }
}

TEST(Settings, ValueOfTheWrongKindReadsAsAbsent)
{
    MemoryStore store;
    // A binary SortDirection and a string ColWidths are both ignored, leaving ascending order and
    // the default widths.
    store.binaries["SortDirection"] = "0";
    store.strings["ColWidths"] = "abc";
    const auto r = readfrom(store);
    EXPECT_TRUE(r.settings.SortAscending);
    EXPECT_EQ(r.settings.ColWidths, defaultcolwidths());
}

TEST(Settings, WriteOrderAndRoundTrip)
{
    Settings s;
    s.CreateBackups = false;
    s.MetricUnits = false;
    s.ShowReportMessage = true;
    s.FontSize = "\"2\"";
    s.Hiding = 1;
    s.Tips = false;
    s.Reopen = false;
    s.CopyOnClick = false;
    s.SortColumn = 4;
    s.SortAscending = false;
    s.LastFile = "/home/a/malvora.dat";
    s.SnapshotDays = 0;
    s.StableDays = 5;
    s.PlatoGravity = true;
    s.ColWidths[3] = 0.25;
    s.Colours = 2;
    s.DataFile = "/home/a/Dropbox/malvora.dat";
    s.RecentFiles = { "/home/a/Dropbox/malvora.dat", "/home/a/malvora.dat" };
    WindowPlace place { false, 12, 34, 640, 480 };

    MemoryStore store;
    ASSERT_TRUE(writesettings(store, s, place));
    // The store records names in write order, which must match this list of 24. The quoted "2" for
    // FontSize is written as "1", descending as "0", HideDelay as 30, and the widths as 11 doubles
    // of 8 bytes.
    const std::vector<std::string> order = { "Left", "Top", "Width", "Height", "Reopen", "Tips",
        "SortDirection", "CreateBackups", "ShowReportMessage", "CopyOnClick", "MetricUnits", "FontSize",
        "LastFile", "MAX", "SortColumn", "Hiding", "HideDelay", "ColWidths", "Colours", "SnapshotDays",
        "StableDays", "PlatoGravity", "DataFile", "RecentFiles" };
    EXPECT_EQ(store.written, order);
    EXPECT_EQ(store.strings["FontSize"], "1");
    EXPECT_EQ(store.strings["SortDirection"], "0");
    EXPECT_EQ(store.strings["HideDelay"], "30");
    EXPECT_EQ(store.binaries["ColWidths"].size(), 88u);

    // Reading back what was written restores every field set above and the window place.
    const auto r = readfrom(store);
    EXPECT_EQ(r.settings.CreateBackups, s.CreateBackups);
    EXPECT_EQ(r.settings.MetricUnits, s.MetricUnits);
    EXPECT_EQ(r.settings.ShowReportMessage, s.ShowReportMessage);
    EXPECT_EQ(r.settings.FontSize, s.FontSize);
    EXPECT_EQ(r.settings.Hiding, s.Hiding);
    EXPECT_EQ(r.settings.Tips, s.Tips);
    EXPECT_EQ(r.settings.Reopen, s.Reopen);
    EXPECT_EQ(r.settings.CopyOnClick, s.CopyOnClick);
    EXPECT_EQ(r.settings.SortColumn, s.SortColumn);
    EXPECT_EQ(r.settings.SortAscending, s.SortAscending);
    EXPECT_EQ(r.settings.LastFile, s.LastFile);
    EXPECT_EQ(r.settings.ColWidths, s.ColWidths);
    EXPECT_EQ(r.settings.Colours, 2);
    EXPECT_EQ(r.settings.SnapshotDays, 0);
    EXPECT_EQ(r.settings.StableDays, 5);
    EXPECT_TRUE(r.settings.PlatoGravity);
    EXPECT_EQ(r.settings.DataFile, s.DataFile);
    EXPECT_EQ(r.settings.RecentFiles, s.RecentFiles);
    EXPECT_EQ(r.place.left, 12);
    EXPECT_EQ(r.place.top, 34);
    EXPECT_EQ(r.place.width, 640);
    EXPECT_EQ(r.place.height, 480);
}

TEST(Settings, UnwritableStoreWritesNothing)
{
    MemoryStore store;
    // A store that refuses writes makes writesettings return false with no name recorded.
    store.canwrite = false;
    EXPECT_FALSE(writesettings(store, Settings {}, WindowPlace {}));
    EXPECT_TRUE(store.written.empty());
}

} // namespace

// Ten files are added in turn, then f5 again. The list keeps eight, newest first, so f1 and f0
// drop out, and the repeated f5 moves to the front rather than appearing twice.
TEST(Settings, RecentDataFilesNewestFirstOnceEach)
{
    std::vector<std::string> recent;
    for (int i = 0; i < 10; ++i)
        rememberrecent(recent, "/f" + std::to_string(i));
    rememberrecent(recent, "/f5");
    EXPECT_EQ(recent, (std::vector<std::string> { "/f5", "/f9", "/f8", "/f7", "/f6", "/f4", "/f3", "/f2" }));
}
