#include "interchange/importedbrew.h"

#include <algorithm>

#include "base/codepage.h"

std::string_view brewname(const BrewFields& fields)
{
    return fields.batchname.empty() ? std::string_view(fields.kit) : std::string_view(fields.batchname);
}

std::string fitansi(
    std::string_view ansi, std::size_t limit, std::string_view what, std::vector<std::string>& problems)
{
    if (ansi.size() <= limit)
        return std::string(ansi);
    problems.push_back(std::string(what) + " cut to " + std::to_string(limit) + " characters");
    return std::string(ansi.substr(0, limit));
}

std::string fittext(
    std::string_view utf8, std::size_t limit, std::string_view what, std::vector<std::string>& problems)
{
    // Plain ASCII, as nearly every name is, is the same in both.
    if (std::all_of(utf8.begin(), utf8.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return fitansi(utf8, limit, what, problems);
    const std::string ansi = utf8toansi(utf8);
    if (ansitoutf8(ansi) != utf8)
        problems.push_back(std::string(what) + ": characters the brew log cannot store became \"?\"");
    return fitansi(ansi, limit, what, problems);
}
