#include "undo/brewedits.h"

#include <algorithm>

#include "base/codepage.h"

std::optional<std::size_t> findrecord(const RecordList& list, const tbaccrec* rec)
{
    const auto at = std::find_if(list.begin(), list.end(), [rec](const auto& r) { return r.get() == rec; });
    if (at == list.end())
        return std::nullopt;
    return std::size_t(at - list.begin());
}

std::unique_ptr<tbaccrec> takerecord(RecordList& list, const tbaccrec* rec, std::size_t& position)
{
    const auto at = findrecord(list, rec);
    if (!at)
        return nullptr;
    position = *at;
    std::unique_ptr<tbaccrec> taken = std::move(list[*at]);
    list.erase(list.begin() + std::ptrdiff_t(*at));
    return taken;
}

void putrecord(RecordList& list, std::unique_ptr<tbaccrec> rec, std::size_t position)
{
    list.insert(list.begin() + std::ptrdiff_t(std::min(position, list.size())), std::move(rec));
}

std::string brewlabel(const tbaccrec& rec)
{
    if (rec.num > 0)
        return "brew " + std::to_string(rec.num);
    for (const tbrewkitstring* name : { &rec.batchname, &rec.kit }) {
        std::string text = getshortstring(*name);
        const auto first = text.find_first_not_of(' ');
        if (first != std::string::npos)
            return "brew \"" + ansitoutf8(text.substr(first, text.find_last_not_of(' ') - first + 1)) + "\"";
    }
    return "brew";
}
