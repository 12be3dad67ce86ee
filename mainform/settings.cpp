/*
 * Moves the program's settings and the window's place between a SettingsStore and the Settings and
 * WindowPlace structs. Reading changes only values that are stored, not empty, and in range, so
 * defaults set beforehand remain for everything else. Flags are stored as "1"/"0", numbers as
 * decimal text, the recent files as lines, and the column fractions as the raw bytes of their
 * doubles. Writing stores every value in one pass and then reports whether the store synced.
 */
#include "mainform/settings.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "base/formatsettings.h"
#include "base/settingsstore.h"
#include "dialogs/optionsvalues.h"

namespace {

constexpr std::size_t colwidthsbytes = gridcolumns * sizeof(double); // 88
// A column dragged wider than the list has a fraction above 1.
constexpr double maxfraction = 10.0;

// A stored string value that is present and not empty.
std::optional<std::string> readtext(SettingsStore& store, const char* name)
{
    auto value = store.readstring(name);
    // An empty value counts as absent, so it leaves the setting as it was.
    if (value && value->empty())
        return std::nullopt;
    return value;
}

void readflag(SettingsStore& store, const char* name, bool& flag)
{
    // Any stored text other than "1", such as "true", clears the flag.
    if (const auto value = readtext(store, name))
        flag = *value == "1";
}

std::optional<int> readnumber(SettingsStore& store, const char* name)
{
    const auto value = readtext(store, name);
    std::int32_t number = 0;
    // Text that parseint rejects is treated as if nothing were stored.
    if (!value || !parseint(*value, number))
        return std::nullopt;
    return number;
}

// Reads Left, Top, Width and Height in that order; the first one that is
// stored but is not a number ends the reading, and the ones after it are not
// applied.
void readplace(SettingsStore& store, WindowPlace& place)
{
    for (auto [name, slot] : { std::pair { "Left", &place.left }, std::pair { "Top", &place.top },
             std::pair { "Width", &place.width }, std::pair { "Height", &place.height } }) {
        const auto text = readtext(store, name);
        if (!text)
            continue;
        std::int32_t number = 0;
        if (!parseint(*text, number))
            return;
        *slot = number;
    }
}

std::string flagtext(bool on)
{
    return on ? "1" : "0";
}

// Paths one a line: a line break is the one character no path here holds.
std::vector<std::string> splitlist(const std::string& text)
{
    std::vector<std::string> out;
    std::size_t from = 0;
    // Empty lines are dropped, and reading stops once maxrecentfiles paths are held. When no break
    // remains, find returns npos and min clamps it to the end. For example, "a\n\nb" gives "a" and
    // "b".
    while (from < text.size() && out.size() < maxrecentfiles) {
        const std::size_t end = std::min(text.find('\n', from), text.size());
        if (end > from)
            out.push_back(text.substr(from, end - from));
        from = end + 1;
    }
    return out;
}

std::string joinlist(const std::vector<std::string>& list)
{
    std::string out;
    for (const std::string& item : list)
        out += (out.empty() ? "" : "\n") + item;
    return out;
}

} // namespace

void rememberrecent(std::vector<std::string>& recent, const std::string& path)
{
    // std::erase removes every copy of the path before it goes to the front. For example, a, b, c
    // with b remembered becomes b, a, c, and the oldest entries beyond maxrecentfiles are cut.
    std::erase(recent, path);
    recent.insert(recent.begin(), path);
    if (recent.size() > maxrecentfiles)
        recent.resize(maxrecentfiles);
}

ColumnFractions defaultcolwidths()
{
    // The shown shares add up to 0.982, which leaves part of the list free. The last column is the
    // hidden position column and gets 0.
    return { 0.045, 0.225, 0.11, 0.11, 0.07, 0.07, 0.08, 0.07, 0.101, 0.101, 0 };
}

std::string encodecolwidths(const ColumnFractions& fractions)
{
    // The bytes are the doubles' in-memory layout, in the machine's byte order; decodecolwidths
    // reads the same layout back.
    std::string bytes(colwidthsbytes, '\0');
    std::memcpy(bytes.data(), fractions.data(), colwidthsbytes);
    return bytes;
}

void decodecolwidths(const std::string& bytes, ColumnFractions& fractions)
{
    const ColumnFractions defaults = defaultcolwidths();
    // Too many bytes resets every column to its default. Fewer bytes replace only the columns they
    // fully hold: 40 bytes give 5 doubles, the later columns keep their current fractions, and a
    // trailing partial double is ignored. A value below 0, above maxfraction or NaN falls back to
    // that column's default.
    if (bytes.size() > colwidthsbytes) {
        fractions = defaults;
        return;
    }
    const std::size_t held = bytes.size() / sizeof(double);
    for (std::size_t i = 0; i < held; ++i) {
        double value;
        std::memcpy(&value, bytes.data() + i * sizeof(double), sizeof value);
        // NaN fails both comparisons.
        fractions[i] = value >= 0.0 && value <= maxfraction ? value : defaults[i];
    }
    fractions[gridcolumns - 1] = 0;
}

void readsettings(SettingsStore& store, Settings& settings, WindowPlace& place)
{
    // With no store at all, every setting and the place stay untouched.
    if (!store.exists())
        return;
    readflag(store, "Reopen", settings.Reopen);
    readflag(store, "Tips", settings.Tips);
    readflag(store, "CopyOnClick", settings.CopyOnClick);
    readflag(store, "CreateBackups", settings.CreateBackups);
    readflag(store, "MetricUnits", settings.MetricUnits);
    readflag(store, "ShowReportMessage", settings.ShowReportMessage);
    if (const auto value = readtext(store, "FontSize"))
        settings.FontSize = *value == "0" ? "\"1\"" : "\"2\"";
    // The key named SortDirection holds the SortAscending flag.
    readflag(store, "SortDirection", settings.SortAscending);
    if (const auto value = readtext(store, "LastFile"))
        settings.LastFile = *value;
    if (const auto value = readtext(store, "Hiding"))
        settings.Hiding = *value == "1" ? 1 : *value == "2" ? 2 : 3;

    // A number outside its range is ignored rather than clamped, so SnapshotDays keeps its current
    // value.
    if (const auto days = readnumber(store, "SnapshotDays"); days && *days >= 0 && *days <= maxsnapshotdays)
        settings.SnapshotDays = *days;

    if (const auto days = readnumber(store, "StableDays"); days && *days >= 1 && *days <= maxstabledays)
        settings.StableDays = *days;
    readflag(store, "PlatoGravity", settings.PlatoGravity);
    if (const auto value = readtext(store, "DataFile"))
        settings.DataFile = *value;
    if (const auto value = readtext(store, "RecentFiles"))
        settings.RecentFiles = splitlist(*value);

    if (const auto bytes = store.readbinary("ColWidths"))
        decodecolwidths(*bytes, settings.ColWidths);

    if (const auto colours = readnumber(store, "Colours"); colours && *colours >= 0 && *colours <= 2)
        settings.Colours = *colours;

    // The position column, gridcolumns - 1, cannot be the sort column.
    if (const auto column = readnumber(store, "SortColumn");
        column && *column >= 0 && *column < gridcolumns - 1)
        settings.SortColumn = *column;

    // A maximized window keeps whatever place it already has, because the stored position and size
    // are not read. maximized is never set to false here.
    if (const auto max = readtext(store, "MAX"); max && *max == "1")
        place.maximized = true;
    else
        readplace(store, place);
}

bool writesettings(SettingsStore& store, const Settings& settings, const WindowPlace& place)
{
    // Nothing is written to a store that cannot be written, and the result is false.
    if (!store.writable())
        return false;
    // A side that was never set is written as 0 and reads back as 0 rather than as unset.
    store.writestring("Left", std::to_string(place.left.value_or(0)));
    store.writestring("Top", std::to_string(place.top.value_or(0)));
    store.writestring("Width", std::to_string(place.width.value_or(0)));
    store.writestring("Height", std::to_string(place.height.value_or(0)));
    store.writestring("Reopen", flagtext(settings.Reopen));
    store.writestring("Tips", flagtext(settings.Tips));
    store.writestring("SortDirection", flagtext(settings.SortAscending));
    store.writestring("CreateBackups", flagtext(settings.CreateBackups));
    store.writestring("ShowReportMessage", flagtext(settings.ShowReportMessage));
    store.writestring("CopyOnClick", flagtext(settings.CopyOnClick));
    store.writestring("MetricUnits", flagtext(settings.MetricUnits));
    store.writestring("FontSize", flagtext(settings.FontSize == "\"2\""));
    store.writestring("LastFile", settings.LastFile);
    store.writestring("MAX", flagtext(place.maximized));
    store.writestring("SortColumn", std::to_string(settings.SortColumn));
    store.writestring("Hiding", std::to_string(settings.Hiding));
    store.writestring("HideDelay", std::to_string(settings.HideDelay));
    store.writebinary("ColWidths", encodecolwidths(settings.ColWidths));
    store.writestring("Colours", std::to_string(settings.Colours));
    store.writestring("SnapshotDays", std::to_string(settings.SnapshotDays));
    store.writestring("StableDays", std::to_string(settings.StableDays));
    store.writestring("PlatoGravity", flagtext(settings.PlatoGravity));
    store.writestring("DataFile", settings.DataFile);
    store.writestring("RecentFiles", joinlist(settings.RecentFiles));
    return store.sync();
}
