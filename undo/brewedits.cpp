/*
 * Names a brew for the undo captions: by a positive number, else by the first of batch name and
 * kit that is not all spaces, trimmed and converted to UTF-8.
 */
#include "undo/brewedits.h"

#include "base/codepage.h"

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
