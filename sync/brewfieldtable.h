// The fields of a brew as the conflict dialog lists them side by side.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "base/formatsettings.h"
#include "records/tbaccrec.h"

struct BrewFieldInfo {
    const char* name; // the caption, as the editor words it
    std::size_t offset;
    enum Kind { integer, real, date, text, notes, extracts, kind } type;
};

// Every field a user sees, in the editor's order.
std::span<const BrewFieldInfo> brewfieldtable();

// The field's value as text (UTF-8); empty when it is not given.
std::string brewfieldtext(const tbaccrec& rec, const BrewFieldInfo& field, const FormatSettings& fs);

// The indexes into brewfieldtable() of the fields whose values differ. Two
// brews can differ in bytes no field shows (spare bytes, text after a
// string's end) and have no differing field.
std::vector<std::size_t> differingfields(const tbaccrec& a, const tbaccrec& b);
