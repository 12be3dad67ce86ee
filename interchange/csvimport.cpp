#include "interchange/csvimport.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "base/codepage.h"
#include "base/lineends.h"
#include "base/valueparse.h"
#include "interchange/isodate.h"
#include "reports/csvexport.h"

namespace {

constexpr std::string_view utf8bom = "\xEF\xBB\xBF";

enum Column {
    colnum,
    colkit,
    coldown,
    colbottled,
    colalc,
    colminub,
    colmaxub,
    colbrewsugar,
    colkgused,
    colwater,
    colyeast,
    colog,
    colpriming,
    colpskg,
    colfg,
    coldays1,
    coldays2,
    coltemp,
    coladditives,
    colbatchname,
    colappearance,
    colaroma,
    coltaste,
    colnotes,
    coltype,
    colextracts,
    colferm,
    columncount
};

// The export's headings, in column order.
const std::array<std::string_view, columncount>& headings()
{
    static const std::array<std::string_view, columncount> names = [] {
        std::array<std::string_view, columncount> split;
        std::string_view rest = csvheader;
        for (std::string_view& name : split) {
            const std::size_t comma = rest.find(',');
            name = rest.substr(0, comma);
            rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
        }
        return split;
    }();
    return names;
}

bool sameheading(std::string_view a, std::string_view b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
        [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

// Splits the text into records of fields. A quoted field ends at a quote
// that is followed by a comma, a line end or the end of the text; a doubled
// quote inside stands for one quote, and any other quote is kept as it is.
class CsvScanner {
public:
    explicit CsvScanner(std::string_view text)
        : text_(text)
    {
    }
    bool atend() const { return pos_ >= text_.size(); }

    // The next record's fields; blank lines are passed over.
    std::vector<std::string> next()
    {
        std::vector<std::string> fields;
        while (!atend() && (peek() == '\n' || (peek() == '\r' && peek(1) == '\n')))
            lineend();
        startline_ = line_;
        while (!atend()) {
            fields.push_back(field());
            if (atend())
                break;
            if (peek() == ',') {
                ++pos_;
                if (atend())
                    fields.emplace_back();
                continue;
            }
            lineend();
            break;
        }
        return fields;
    }
    std::size_t startline() const { return startline_; }

private:
    char peek(std::size_t ahead = 0) const
    {
        return pos_ + ahead < text_.size() ? text_[pos_ + ahead] : '\0';
    }
    bool atfieldend(std::size_t at) const
    {
        return at >= text_.size() || text_[at] == ',' || text_[at] == '\n'
            || (text_[at] == '\r' && at + 1 < text_.size() && text_[at + 1] == '\n');
    }
    void lineend()
    {
        pos_ += peek() == '\r' ? 2 : 1;
        ++line_;
    }
    std::string field()
    {
        std::string value;
        if (peek() != '"') {
            const std::size_t from = pos_;
            while (!atfieldend(pos_))
                ++pos_;
            value.assign(text_.substr(from, pos_ - from));
            return value;
        }
        ++pos_;
        while (!atend()) {
            // The run up to the next quote goes in whole.
            std::size_t quote = text_.find('"', pos_);
            if (quote == std::string_view::npos)
                quote = text_.size();
            const std::string_view run = text_.substr(pos_, quote - pos_);
            line_ += static_cast<std::size_t>(std::count(run.begin(), run.end(), '\n'));
            value.append(run);
            pos_ = quote;
            if (atend())
                break;
            if (atfieldend(pos_ + 1)) {
                ++pos_;
                return value;
            }
            value += '"';
            pos_ += peek(1) == '"' ? 2 : 1;
        }
        return value; // a quote left open runs to the end of the text
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    std::size_t line_ = 1;
    std::size_t startline_ = 1;
};

// Reads one record's fields into a brew.
class CsvBrew {
public:
    CsvBrew(const std::vector<std::string>& fields, const std::array<int, columncount>& at, bool utf8,
        const FormatSettings& fs)
        : fields_(fields)
        , at_(at)
        , utf8_(utf8)
        , fs_(fs)
    {
    }

    ImportedBrew read();

private:
    std::string_view raw(Column col) const
    {
        return at_[col] < 0 ? std::string_view()
                            : std::string_view(fields_[static_cast<std::size_t>(at_[col])]);
    }
    std::string text(Column col, std::size_t limit)
    {
        const std::string_view name = headings()[col];
        return utf8_ ? fittext(raw(col), limit, name, brew_.problems)
                     : fitansi(raw(col), limit, name, brew_.problems);
    }
    void unreadable(Column col)
    {
        brew_.problems.push_back(
            std::string(headings()[col]) + " \"" + ansitoutf8(raw(col)) + "\" could not be read");
    }
    // The column's value, or `notgiven` when it is empty or cannot be read.
    template <typename T, typename Parse> T value(Column col, T notgiven, Parse parse)
    {
        const std::string text = strip(raw(col));
        T result = notgiven;
        if (!text.empty() && !parse(text, result)) {
            unreadable(col);
            return notgiven;
        }
        return result;
    }
    std::int32_t integer(Column col, std::int32_t notgiven)
    {
        return value(col, notgiven, [](const std::string& t, std::int32_t& r) { return parseint(t, r); });
    }
    double real(Column col)
    {
        return value(
            col, notgivenreal, [&](const std::string& t, double& r) { return parsereal(t, fs_, r); });
    }
    TDateTime date(Column col)
    {
        return value(col, nodate,
            [&](const std::string& t, TDateTime& r) { return parsedate(t, fs_, r) || parseisodate(t, r); });
    }
    std::int32_t kind()
    {
        const std::string_view value = raw(coltype);
        for (std::int32_t k : { kindKit, kindExtract, kindModifiedKit })
            if (sameheading(value, recordtypename(k)))
                return k;
        if (!value.empty())
            unreadable(coltype);
        return kindKit;
    }
    void additives();

    const std::vector<std::string>& fields_;
    const std::array<int, columncount>& at_;
    bool utf8_;
    const FormatSettings& fs_;
    ImportedBrew brew_;
};

void CsvBrew::additives()
{
    std::vector<std::string> parts;
    const std::string lines = unixlines(raw(coladditives));
    for (std::size_t from = 0;;) {
        const std::size_t end = lines.find('\n', from);
        parts.emplace_back(lines.substr(from, end - from));
        if (end == std::string::npos)
            break;
        from = end + 1;
    }
    for (std::size_t i = 5; i < parts.size(); ++i)
        if (!parts[i].empty())
            parts[4] += (parts[4].empty() ? "" : ", ") + parts[i];
    std::string* slots[] = { &brew_.fields.add1, &brew_.fields.add2, &brew_.fields.add3, &brew_.fields.add4,
        &brew_.fields.add5 };
    for (std::size_t i = 0; i < 5 && i < parts.size(); ++i) {
        const std::string name = "Additive " + std::to_string(i + 1);
        *slots[i] = utf8_ ? fittext(parts[i], shortstringmax, name, brew_.problems)
                          : fitansi(parts[i], shortstringmax, name, brew_.problems);
    }
}

ImportedBrew CsvBrew::read()
{
    BrewFields& f = brew_.fields;
    f.num = integer(colnum, notgivenint);
    brew_.ownnumber = f.num > 0;
    f.kit = text(colkit, shortstringmax);
    f.down = date(coldown);
    f.bottled = date(colbottled);
    f.alc = real(colalc);
    f.minub = date(colminub);
    f.maxub = date(colmaxub);
    f.brewsugar = text(colbrewsugar, shortstringmax);
    f.kgused = real(colkgused);
    f.water = real(colwater);
    f.yeast = text(colyeast, shortstringmax);
    f.origgrav = integer(colog, notgivenint);
    f.primingsugar = text(colpriming, shortstringmax);
    f.pskgused = real(colpskg);
    f.finalgrav = integer(colfg, notgivenint);
    f.days1 = integer(coldays1, notgivenint);
    f.days2 = integer(coldays2, notgivenint);
    f.brewtemp = real(coltemp);
    additives();
    f.batchname = text(colbatchname, shortstringmax);
    f.appearance = integer(colappearance, 0);
    f.aroma = integer(colaroma, 0);
    f.taste = integer(coltaste, 0);
    f.notes = text(colnotes, notesmax);
    f.recordtype = kind();
    f.extracts = text(colextracts, extractsmax);
    f.fermkgused = real(colferm);
    return std::move(brew_);
}

} // namespace

bool lookslikecsv(std::string_view bytes)
{
    if (bytes.starts_with(utf8bom))
        bytes.remove_prefix(utf8bom.size());
    CsvScanner scan(bytes.substr(0, 4096));
    const std::vector<std::string> names = scan.next();
    const auto& known = headings();
    return std::count_if(names.begin(), names.end(), [&](const std::string& name) {
        return std::any_of(
            known.begin(), known.end(), [&](std::string_view k) { return sameheading(strip(name), k); });
    }) >= 3;
}

ImportResult readcsvbrews(std::string_view bytes, const FormatSettings& fs)
{
    const bool utf8 = bytes.starts_with(utf8bom);
    if (utf8)
        bytes.remove_prefix(utf8bom.size());
    if (!lookslikecsv(bytes))
        return importfailure(
            "This is not a CSV export of brews: the first line does not name the brew log's columns.", 1);
    CsvScanner scan(bytes);
    const std::vector<std::string> names = scan.next();
    std::array<int, columncount> at;
    at.fill(-1);
    const auto& known = headings();
    for (std::size_t i = 0; i < names.size(); ++i)
        for (std::size_t col = 0; col < columncount; ++col)
            if (at[col] < 0 && sameheading(strip(names[i]), known[col]))
                at[col] = static_cast<int>(i);
    ImportResult result;
    while (!scan.atend()) {
        const std::vector<std::string> fields = scan.next();
        if (fields.empty())
            break;
        if (fields.size() != names.size())
            return importfailure("This line has " + std::to_string(fields.size())
                    + " fields where the first line has " + std::to_string(names.size())
                    + ": a comma inside a name or number splits it.",
                scan.startline());
        result.brews.push_back(CsvBrew(fields, at, utf8, fs).read());
    }
    return result;
}
