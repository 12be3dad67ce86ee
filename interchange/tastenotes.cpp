/*
 * Writes a CellarNotes as labelled plain lines and reads such lines back out of free text, keeping
 * whatever is not recognised. Writing and reading share the three date labels and the scores
 * format, so each written line is read back by the same rule. The scores line is written only when
 * some score is non-zero, so all-zero scores come back with scored false.
 */
#include "interchange/tastenotes.h"

#include <cstdio>

#include "base/calendar.h"
#include "interchange/isodate.h"

namespace {

constexpr std::string_view bottledlabel = "Bottled: ";
constexpr std::string_view earliestlabel = "Earliest use-by: ";
constexpr std::string_view latestlabel = "Latest use-by: ";

void addline(std::string& text, std::string_view line)
{
    if (!text.empty())
        text += '\n';
    text.append(line);
}

void adddate(std::string& text, std::string_view label, TDateTime date)
{
    if (!isoutdate(date))
        addline(text, std::string(label) + isodate(date));
}

bool readdate(std::string_view line, std::string_view label, TDateTime& date)
{
    // A line whose label matches but whose date does not parse is not taken here. It falls through
    // to the other checks and ends up in rest.
    if (!line.starts_with(label))
        return false;
    return parseisodate(line.substr(label.size()), date);
}

// "Appearance 5/7, aroma 6/8, taste 30/35"
bool readscores(std::string_view line, CellarNotes& notes)
{
    int a = 0, b = 0, c = 0, n = 0;
    const std::string copy(line);
    // %n records how many characters were consumed and must equal the line length, so a scores
    // line with text after it is not taken as one. %n is not counted in the return value, hence
    // the comparison with 3.
    if (std::sscanf(copy.c_str(), "Appearance %d/7, aroma %d/8, taste %d/35%n", &a, &b, &c, &n) != 3
        || static_cast<std::size_t>(n) != copy.size())
        return false;
    notes.appearance = a;
    notes.aroma = b;
    notes.taste = c;
    notes.scored = true;
    return true;
}

} // namespace

std::string writetastenotes(const CellarNotes& notes)
{
    std::string text;
    adddate(text, bottledlabel, notes.bottled);
    adddate(text, earliestlabel, notes.minub);
    adddate(text, latestlabel, notes.maxub);
    if (notes.appearance != 0 || notes.aroma != 0 || notes.taste != 0) {
        char line[96];
        std::snprintf(line, sizeof line, "Appearance %d/7, aroma %d/8, taste %d/35", notes.appearance,
            notes.aroma, notes.taste);
        addline(text, line);
    }
    return text;
}

CellarNotes readtastenotes(std::string_view text, std::string& rest)
{
    CellarNotes notes;
    rest.clear();
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        // One CR at the end of each line is dropped, so CR LF text reads like LF text.
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        if (readdate(line, bottledlabel, notes.bottled) || readdate(line, earliestlabel, notes.minub)
            || readdate(line, latestlabel, notes.maxub) || readscores(line, notes))
            continue;
        // Empty lines before the first kept line are dropped, while later ones are kept. A
        // repeated label overwrites the earlier date.
        if (!line.empty() || !rest.empty())
            addline(rest, line);
    }
    return notes;
}
