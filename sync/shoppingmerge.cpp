#include "sync/shoppingmerge.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace {

using Lines = std::vector<std::string_view>;
constexpr std::size_t none = SIZE_MAX;

Lines splitlines(std::string_view text)
{
    Lines out;
    std::size_t from = 0;
    for (;;) {
        const std::size_t end = text.find('\n', from);
        std::string_view line = text.substr(from, end == std::string_view::npos ? end : end - from);
        if (end != std::string_view::npos && !line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        out.push_back(line);
        if (end == std::string_view::npos)
            return out;
        from = end + 1;
    }
}

std::string joinlines(const Lines& lines)
{
    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i)
            out += "\r\n";
        out += lines[i];
    }
    return out;
}

// For each line of `a`, the index of the line of `b` it stays as in a longest
// common subsequence, or none. The common start and end are matched
// directly, so the table covers only the lines in between.
std::vector<std::size_t> matchlines(const Lines& a, const Lines& b)
{
    std::vector<std::size_t> out(a.size(), none);
    std::size_t head = 0;
    while (head < a.size() && head < b.size() && a[head] == b[head]) {
        out[head] = head;
        ++head;
    }
    std::size_t tail = 0;
    while (tail < a.size() - head && tail < b.size() - head
        && a[a.size() - 1 - tail] == b[b.size() - 1 - tail]) {
        out[a.size() - 1 - tail] = b.size() - 1 - tail;
        ++tail;
    }
    const std::size_t n = a.size() - head - tail;
    const std::size_t m = b.size() - head - tail;
    // The text holds at most 6000 characters, so the counts fit 16 bits.
    std::vector<std::uint16_t> len((n + 1) * (m + 1), 0);
    auto at = [&](std::size_t i, std::size_t j) -> std::uint16_t& { return len[i * (m + 1) + j]; };
    for (std::size_t i = n; i-- > 0;)
        for (std::size_t j = m; j-- > 0;)
            at(i, j)
                = a[head + i] == b[head + j] ? at(i + 1, j + 1) + 1 : std::max(at(i + 1, j), at(i, j + 1));
    for (std::size_t i = 0, j = 0; i < n && j < m;) {
        if (a[head + i] == b[head + j]) {
            out[head + i] = head + j;
            ++i;
            ++j;
        } else if (at(i + 1, j) >= at(i, j + 1)) {
            ++i;
        } else {
            ++j;
        }
    }
    return out;
}

// The lines of `side` that are not in `base`, grouped by the base line they
// follow: group 0 comes before the first base line, group k + 1 after line k.
std::vector<Lines> insertions(const Lines& base, const Lines& side, const std::vector<std::size_t>& match)
{
    std::vector<std::size_t> baseofside(side.size(), none);
    for (std::size_t k = 0; k < base.size(); ++k)
        if (match[k] != none)
            baseofside[match[k]] = k;
    std::vector<Lines> out(base.size() + 1);
    std::size_t group = 0;
    for (std::size_t j = 0; j < side.size(); ++j) {
        if (baseofside[j] != none)
            group = baseofside[j] + 1;
        else
            out[group].push_back(side[j]);
    }
    return out;
}

// Appends the lines of `theirs` that `ours` does not hold as often.
void appendmissing(Lines& out, const Lines& ours, const Lines& theirs)
{
    std::unordered_map<std::string_view, int> have;
    for (std::string_view line : ours)
        ++have[line];
    for (std::string_view line : theirs)
        if (have[line]-- <= 0)
            out.push_back(line);
}

} // namespace

std::string mergeshopping(std::string_view base, std::string_view ours, std::string_view theirs)
{
    if (theirs == base || ours == theirs)
        return std::string(ours);
    if (ours == base)
        return std::string(theirs);
    const Lines b = splitlines(base);
    const Lines o = splitlines(ours);
    const Lines t = splitlines(theirs);
    const std::vector<std::size_t> mo = matchlines(b, o);
    const std::vector<std::size_t> mt = matchlines(b, t);
    const std::vector<Lines> oi = insertions(b, o, mo);
    const std::vector<Lines> ti = insertions(b, t, mt);
    Lines out;
    for (std::size_t group = 0; group <= b.size(); ++group) {
        if (group > 0 && mo[group - 1] != none && mt[group - 1] != none)
            out.push_back(b[group - 1]);
        out.insert(out.end(), oi[group].begin(), oi[group].end());
        appendmissing(out, oi[group], ti[group]);
    }
    return joinlines(out);
}

std::string mergeshoppingcopy(std::string_view ours, std::string_view copy)
{
    if (ours.empty() || copy.empty())
        return std::string(ours.empty() ? copy : ours);
    Lines o = splitlines(ours);
    Lines c = splitlines(copy);
    // A last line break leaves an empty last line; the copy's lines go before it.
    const bool ended = o.size() > 1 && o.back().empty();
    if (ended)
        o.pop_back();
    if (c.size() > 1 && c.back().empty())
        c.pop_back();
    Lines out = o;
    appendmissing(out, o, c);
    if (ended)
        out.push_back({});
    return joinlines(out);
}
