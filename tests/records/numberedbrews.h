// Lists of brews told apart by their batch numbers, for tests of what moves
// records about.
#pragma once

#include <vector>

#include "records/recordlist.h"

// Brews numbered 1 to `count`, every other field not given.
inline RecordList numberedbrews(int count)
{
    RecordList list;
    for (int i = 1; i <= count; ++i) {
        BrewFields f;
        f.num = i;
        createnewrec(list, f);
    }
    return list;
}

// The batch numbers of a list, in list order.
inline std::vector<int> brewnumbers(const RecordList& list)
{
    std::vector<int> out;
    for (const auto& rec : list)
        out.push_back(rec->num);
    return out;
}
