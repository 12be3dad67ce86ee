/*
 * Describes each field of a brew a user sees by its caption, its byte offset in tbaccrec and its
 * kind, and reads values through those offsets. brewfieldtext turns one field into UTF-8 text,
 * empty when the value is not given, and differingfields compares two records field by field. Both
 * work from the same table, so the indexes that differingfields returns can be looked up in
 * brewfieldtable().
 */
#include "sync/brewfieldtable.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "base/calendar.h"
#include "base/codepage.h"
#include "base/tdatetime.h"
#include "reports/csvexport.h"

namespace {

// offsetof ties each entry to the member's place in tbaccrec, so the offsets follow the record's
// layout; `type` must name a BrewFieldInfo::Kind.
#define FIELD(name, member, type)                                                                            \
    BrewFieldInfo                                                                                            \
    {                                                                                                        \
        name, offsetof(tbaccrec, member), BrewFieldInfo::type                                                \
    }

// The kind decides how many bytes are read at the offset: integer and kind read 32 bits, real and
// date read a double, and text reads a tbrewkitstring.
constexpr BrewFieldInfo fields[] = {
    FIELD("Batch No.", num, integer),
    FIELD("Batch name", batchname, text),
    FIELD("Kind", recordtype, kind),
    FIELD("Brew kit", kit, text),
    FIELD("Extracts", extracts, extracts),
    FIELD("Fermentables", fermkgused, real),
    FIELD("Date down", down, date),
    FIELD("Brewing sugar", brewsugar, text),
    FIELD("Sugar used", kgused, real),
    FIELD("Water", water, real),
    FIELD("Yeast", yeast, text),
    FIELD("Original gravity", origgrav, integer),
    FIELD("Additive 1", add1, text),
    FIELD("Additive 2", add2, text),
    FIELD("Additive 3", add3, text),
    FIELD("Additive 4", add4, text),
    FIELD("Additive 5", add5, text),
    FIELD("Date bottled", bottled, date),
    FIELD("Primary days", days1, integer),
    FIELD("Secondary days", days2, integer),
    FIELD("Days", days, integer),
    FIELD("Use by (min)", minub, date),
    FIELD("Use by (max)", maxub, date),
    FIELD("Priming sugar", primingsugar, text),
    FIELD("Priming sugar used", pskgused, real),
    FIELD("Final gravity", finalgrav, integer),
    FIELD("Brewing temp", brewtemp, real),
    FIELD("Alc % volume", alc, real),
    FIELD("Appearance", appearance, integer),
    FIELD("Aroma/Bouquet", aroma, integer),
    FIELD("Taste", taste, integer),
    FIELD("Notes", notes, notes),
};

#undef FIELD

// Copies the bytes instead of casting the pointer, so an offset that is not aligned for T can
// still be read.
template <typename T> T valueat(const tbaccrec& rec, std::size_t offset)
{
    T out;
    std::memcpy(&out, reinterpret_cast<const char*>(&rec) + offset, sizeof out);
    return out;
}

// The reference points into `rec` and lasts only as long as `rec`.
const tbrewkitstring& stringat(const tbaccrec& rec, std::size_t offset)
{
    return *reinterpret_cast<const tbrewkitstring*>(reinterpret_cast<const char*>(&rec) + offset);
}

// The stored single-byte text of a text field.
std::string rawtext(const tbaccrec& rec, const BrewFieldInfo& field)
{
    // notes and extracts are read from the whole record by their own helpers, so their offset is
    // not used here.
    switch (field.type) {
    case BrewFieldInfo::text:
        return getshortstring(stringat(rec, field.offset));
    case BrewFieldInfo::notes:
        return getnotesstring(rec);
    case BrewFieldInfo::extracts:
        return getextractsstring(rec);
    default:
        return {};
    }
}

bool samevalue(const tbaccrec& a, const tbaccrec& b, const BrewFieldInfo& field)
{
    switch (field.type) {
    case BrewFieldInfo::integer:
    case BrewFieldInfo::kind:
        return valueat<std::int32_t>(a, field.offset) == valueat<std::int32_t>(b, field.offset);
    case BrewFieldInfo::real:
    case BrewFieldInfo::date:
        // Compared as stored, so that two NaNs or +0 and -0 read as they are.
        return std::memcmp(reinterpret_cast<const char*>(&a) + field.offset,
                   reinterpret_cast<const char*>(&b) + field.offset, sizeof(double))
            == 0;
    default:
        // Text kinds compare the text read out, so bytes after a string's end do not make two
        // fields differ.
        return rawtext(a, field) == rawtext(b, field);
    }
}

} // namespace

std::span<const BrewFieldInfo> brewfieldtable()
{
    return fields;
}

std::string brewfieldtext(const tbaccrec& rec, const BrewFieldInfo& field, const FormatSettings& fs)
{
    switch (field.type) {
    case BrewFieldInfo::integer: {
        const std::int32_t value = valueat<std::int32_t>(rec, field.offset);
        // The notgivenint marker shows as empty rather than as a number.
        return value == notgivenint ? std::string() : std::to_string(value);
    }
    case BrewFieldInfo::real: {
        const double value = valueat<double>(rec, field.offset);
        return isnotgiven(value) ? std::string() : formatgeneral(value, fs);
    }
    case BrewFieldInfo::date: {
        const TDateTime value = valueat<double>(rec, field.offset);
        if (value == nodate)
            return {};
        // A date outside the calendar shows as the number it is.
        return isdatetimeinrange(value) ? formatdate(value, fs) : formatgeneral(value, fs);
    }
    case BrewFieldInfo::kind:
        // The record type shows by its name, not by its number.
        return std::string(recordtypename(rec.recordtype));
    default:
        // The stored text is single-byte and is converted to UTF-8 here.
        return ansitoutf8(rawtext(rec, field));
    }
}

std::vector<std::size_t> differingfields(const tbaccrec& a, const tbaccrec& b)
{
    std::vector<std::size_t> out;
    // Visits the fields in table order, so the indexes come out in increasing order.
    for (std::size_t i = 0; i < std::size(fields); ++i)
        if (!samevalue(a, b, fields[i]))
            out.push_back(i);
    return out;
}
