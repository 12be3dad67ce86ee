/*
 * Builds the kit-name tally. Each record's kit name is trimmed in place, then counted under its
 * key with ASCII letters in upper case, and the tally keeps first-seen order and spelling.
 */
#include "records/brandtally.h"

#include <unordered_map>

namespace {

bool isblankorcontrol(char c)
{
    // This covers every byte up to 0x20, space included. The cast keeps bytes above 0x7F, which
    // are negative when char is signed, from being trimmed.
    return static_cast<unsigned char>(c) <= ' ';
}

} // namespace

std::string trimmedkit(std::string_view kit)
{
    std::size_t first = 0, last = kit.size();
    while (first < last && isblankorcontrol(kit[first]))
        ++first;
    while (last > first && isblankorcontrol(kit[last - 1]))
        --last;
    return std::string(kit.substr(first, last - first));
}

std::string kitkey(std::string name)
{
    for (char& c : name)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return name;
}

BrandTally getbrandinfo(RecordList& list)
{
    BrandTally tally;
    std::unordered_map<std::string, std::size_t> index;
    for (auto& rec : list) {
        const std::string name = trimmedkit(shortstringview(rec->kit));
        setshortstring(rec->kit, name);
        if (name.empty())
            continue;
        // index maps each key to its tally slot: "Ale Kit" then "ALE KIT" give one entry "Ale Kit"
        // with count 2.
        const auto [it, added] = index.emplace(kitkey(name), tally.size());
        if (added)
            tally.push_back({ name, 1 });
        else
            ++tally[it->second].count;
    }
    return tally;
}
