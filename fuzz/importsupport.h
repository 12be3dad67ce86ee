// What the two import targets share: inputs that grow to a few megabytes,
// brews imported into a list, and lists compared field by field.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzzsupport.h"
#include "interchange/importplan.h"

// The document an input stands for. An input of the form
//   0xFF, k, head, 0xFF, unit, 0xFF, tail
// stands for head, then unit k * 1024 times, then tail (up to 8 MB), so
// that the fuzzer reaches the deep nesting and the long files a short input
// cannot hold; any other input stands for itself.
inline std::string fuzzdocument(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    if (size < 4 || data[0] != 0xFF)
        return std::string(input);
    const std::size_t repeat = std::size_t(data[1]) * 1024;
    const std::string_view rest = input.substr(2);
    const std::size_t first = rest.find('\xFF');
    const std::size_t second = first == std::string_view::npos ? first : rest.find('\xFF', first + 1);
    if (second == std::string_view::npos)
        return std::string(input);
    const std::string_view head = rest.substr(0, first), unit = rest.substr(first + 1, second - first - 1);
    const std::string_view tail = rest.substr(second + 1);
    constexpr std::size_t most = 8u << 20;
    std::string document(head);
    for (std::size_t i = 0; i < repeat && document.size() + unit.size() <= most && !unit.empty(); ++i)
        document += unit;
    document += tail;
    return document;
}

// The brews added to an empty list, numbered as the window numbers them.
inline RecordList importedlist(const ImportResult& read)
{
    RecordList list;
    applyimport(planimport(read.brews, list), list);
    return list;
}

inline bool closeto(double a, double b, double relative)
{
    return a == b || std::fabs(a - b) <= relative * std::fmax(std::fabs(a), std::fabs(b));
}

// The same brews, reals equal to `relative` (0 for exactly).
inline bool samebrews(const RecordList& a, const RecordList& b, double relative)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const BrewFields x = recordfields(*a[i]), y = recordfields(*b[i]);
        const bool texts = x.kit == y.kit && x.brewsugar == y.brewsugar && x.yeast == y.yeast
            && x.primingsugar == y.primingsugar && x.add1 == y.add1 && x.add2 == y.add2 && x.add3 == y.add3
            && x.add4 == y.add4 && x.add5 == y.add5 && x.batchname == y.batchname && x.notes == y.notes
            && x.extracts == y.extracts;
        const bool whole = x.num == y.num && x.down == y.down && x.bottled == y.bottled && x.minub == y.minub
            && x.maxub == y.maxub && x.origgrav == y.origgrav && x.finalgrav == y.finalgrav
            && x.days1 == y.days1 && x.days2 == y.days2 && x.appearance == y.appearance && x.aroma == y.aroma
            && x.taste == y.taste && x.recordtype == y.recordtype;
        const bool reals = closeto(x.alc, y.alc, relative) && closeto(x.kgused, y.kgused, relative)
            && closeto(x.water, y.water, relative) && closeto(x.pskgused, y.pskgused, relative)
            && closeto(x.brewtemp, y.brewtemp, relative) && closeto(x.fermkgused, y.fermkgused, relative);
        if (!texts || !whole || !reals) {
            std::fprintf(stderr, "brew %zu differs\n", i + 1);
            return false;
        }
    }
    return true;
}
