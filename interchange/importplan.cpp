/*
 * Plans and applies the adding of imported brews to a RecordList. planimport marks a brew as a
 * duplicate when the list has a record with the same shown name on the same whole day. It leaves
 * duplicates unchecked and numbers the checked brews through numberplan, which resets every number
 * and so can run again on the same plan. applyimport adds the checked brews; previewline and
 * problemstext render one planned brew as text.
 */
#include "interchange/importplan.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <unordered_set>

#include "base/calendar.h"
#include "base/codepage.h"
#include "interchange/isodate.h"
#include "reports/csvexport.h"

namespace {

bool samebrew(const BrewFields& brew, const tbaccrec& rec)
{
    const std::string_view batchname = shortstringview(rec.batchname);
    const std::string_view name = batchname.empty() ? shortstringview(rec.kit) : batchname;
    // Names are compared as record bytes; floor drops the time of day, so any time on the same day
    // matches.
    return brewname(brew) == name && std::floor(brew.down) == std::floor(rec.down);
}

} // namespace

ImportPlan planimport(std::vector<ImportedBrew> brews, const RecordList& list)
{
    ImportPlan plan;
    plan.reserve(brews.size());
    // Brews are looked up by date down first: a day has few brews.
    std::unordered_multimap<double, const tbaccrec*> byday;
    // Records are keyed by whole day, so each brew is compared only with that day's records.
    for (const auto& rec : list)
        byday.emplace(std::floor(rec->down), rec.get());
    for (ImportedBrew& brew : brews) {
        PlannedBrew planned;
        const auto [first, last] = byday.equal_range(std::floor(brew.fields.down));
        planned.duplicate = std::any_of(
            first, last, [&](const auto& entry) { return samebrew(brew.fields, *entry.second); });
        planned.checked = !planned.duplicate;
        planned.brew = std::move(brew);
        plan.push_back(std::move(planned));
    }
    numberplan(plan, list);
    return plan;
}

void numberplan(ImportPlan& plan, const RecordList& list)
{
    std::unordered_set<std::int32_t> taken;
    std::int32_t highest = 0;
    for (const auto& rec : list) {
        taken.insert(rec->num);
        highest = std::max(highest, rec->num);
    }
    // Own numbers first, so that a brew numbered on does not take one a
    // later brew of the file has.
    for (PlannedBrew& planned : plan) {
        planned.number = notgivenint;
        const std::int32_t own = planned.brew.fields.num;
        // An own number is kept only when it is positive and free; a failed insert means the list
        // or an earlier brew of the plan already has it.
        if (planned.checked && planned.brew.ownnumber && own > 0 && taken.insert(own).second)
            planned.number = own;
    }
    // Numbering on starts above the list's highest number and does not fill gaps. For example,
    // with a list numbered 1 to 5 and plan brews with own 3, own 7 and none: 3 is taken, so 7 is
    // kept, the first brew gets 6 and the third skips 7 and gets 8.
    std::int32_t next = highest + 1;
    for (PlannedBrew& planned : plan) {
        if (!planned.checked || planned.number != notgivenint)
            continue;
        // Numbers handed out here are not added to `taken`, but `next` only rises, so none
        // repeats.
        while (taken.contains(next))
            ++next;
        planned.number = next++;
    }
}

std::size_t applyimport(const ImportPlan& plan, RecordList& list)
{
    std::size_t added = 0;
    for (const PlannedBrew& planned : plan) {
        if (!planned.checked)
            continue;
        // The brew is copied, so the plan keeps its own number unchanged.
        BrewFields fields = planned.brew.fields;
        fields.num = planned.number;
        createnewrec(list, fields);
        ++added;
    }
    return added;
}

namespace {

std::string number(std::int32_t value)
{
    // A missing number becomes an empty cell.
    return value == notgivenint ? std::string() : std::to_string(value);
}

std::string real(double value)
{
    if (isnotgiven(value))
        return {};
    // Formatted with a default FormatSettings rather than the user's.
    return formatgeneral(value, FormatSettings());
}

} // namespace

std::string problemstext(const PlannedBrew& planned)
{
    std::string text = planned.duplicate ? "already in the list" : "";
    for (const std::string& problem : planned.brew.problems)
        text += (text.empty() ? "" : "; ") + problem;
    return text;
}

std::string previewline(const PlannedBrew& planned)
{
    const BrewFields& f = planned.brew.fields;
    // Record text goes back to UTF-8; a date down that isoutdate flags gives an empty cell.
    const std::string fields[] = { number(planned.number), ansitoutf8(brewname(f)), ansitoutf8(f.kit),
        std::string(recordtypename(f.recordtype)), isoutdate(f.down) ? std::string() : isodate(f.down),
        number(f.origgrav), number(f.finalgrav), real(f.water), ansitoutf8(f.yeast), problemstext(planned) };
    std::string line;
    for (const std::string& field : fields) {
        // Comparing addresses puts a tab before every field but the first.
        if (&field != fields)
            line += '\t';
        // A tab or line break inside a name would split the line.
        std::string clean = field;
        std::replace_if(
            clean.begin(), clean.end(), [](char c) { return c == '\t' || c == '\r' || c == '\n'; }, ' ');
        line += clean;
    }
    return line;
}
