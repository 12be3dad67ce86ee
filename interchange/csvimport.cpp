/*
 * Reads the brew log's CSV export, or a spreadsheet's save of it, back into imported brews.
 * layoutof decodes the bytes, turns CR-only line ends into LF, and picks the separator. It takes
 * the one a "sep=" line names, or else whichever of comma, semicolon and tab splits the first line
 * into the most known headings. Both lookslikecsv and readcsvbrews require at least three matches.
 * readcsvbrews maps each heading to its column, splits records with CsvScanner and converts each
 * with CsvBrew. Dates are collected into FileDates and settled only after the last row.
 */
#include "interchange/csvimport.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "base/codepage.h"
#include "base/lineends.h"
#include "base/valueparse.h"
#include "interchange/filedates.h"
#include "interchange/textencoding.h"
#include "reports/csvexport.h"

namespace {

// The order must match the headings in csvheader, because headings() pairs the names with these
// values by position.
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
    // Split once, on first use. If csvheader had fewer names than columns, the remaining entries
    // would be empty.
    static const std::array<std::string_view, columncount> names = [] {
        std::array<std::string_view, columncount> split;
        std::string_view rest = csvheader;
        for (std::string_view& name : split) {
            const std::size_t comma = rest.find(',');
            name = rest.substr(0, comma);
            // After the last comma, `rest` becomes empty, so any later entries get empty names.
            rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
        }
        return split;
    }();
    return names;
}

// Compares ASCII letters without regard to case, and the lengths must match: "sep=" equals "SEP="
// but not "sep".
bool sameheading(std::string_view a, std::string_view b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
        [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

// Splits the text into records of fields. A quoted field ends at a quote
// that is followed by the separator, a line end or the end of the text; a
// doubled quote inside stands for one quote, and any other quote is kept as
// it is.
class CsvScanner {
public:
    CsvScanner(std::string_view text, char separator)
        : text_(text)
        , separator_(separator)
    {
    }
    bool atend() const { return pos_ >= text_.size(); }
    std::size_t position() const { return pos_; }
    // Passes over the first line (a spreadsheet's "sep=;").
    void skipline()
    {
        while (!atend() && peek() != '\n' && peek() != '\r')
            ++pos_;
        if (!atend())
            lineend();
    }

    // The next record's fields; blank lines are passed over.
    std::vector<std::string> next()
    {
        std::vector<std::string> fields;
        // Blank LF and CR LF lines are skipped before the record. A lone CR is not a line end
        // here.
        while (!atend() && (peek() == '\n' || (peek() == '\r' && peek(1) == '\n')))
            lineend();
        // Recorded after the blank lines, so error messages point at the record's own first line.
        startline_ = line_;
        while (!atend()) {
            fields.push_back(field());
            if (atend())
                break;
            // A separator at the very end of the text still opens a field: "a,b," at the end of
            // the text gives "a", "b" and "".
            if (peek() == separator_) {
                ++pos_;
                if (atend())
                    fields.emplace_back();
                continue;
            }
            // Reached only when the field stopped at a line end.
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
        return at >= text_.size() || text_[at] == separator_ || text_[at] == '\n'
            || (text_[at] == '\r' && at + 1 < text_.size() && text_[at + 1] == '\n');
    }
    void lineend()
    {
        // CR is only seen here as part of CR LF, which counts as one line end.
        pos_ += peek() == '\r' ? 2 : 1;
        ++line_;
    }
    std::string field()
    {
        std::string value;
        // An unquoted field runs to the separator or line end, and any quotes inside it are kept
        // as they are.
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
            // Line breaks inside quotes still advance the line count, so later records report
            // their true line numbers.
            line_ += static_cast<std::size_t>(std::count(run.begin(), run.end(), '\n'));
            value.append(run);
            pos_ = quote;
            if (atend())
                break;
            // A quote closes the field only when what follows it ends the field.
            if (atfieldend(pos_ + 1)) {
                ++pos_;
                return value;
            }
            // Example: "say ""hi""" reads as say "hi". Each doubled quote adds one quote and skips
            // two characters, while a lone quote is kept and skips one.
            value += '"';
            pos_ += peek(1) == '"' ? 2 : 1;
        }
        return value; // a quote left open runs to the end of the text
    }

    std::string_view text_;
    char separator_;
    std::size_t pos_ = 0;
    std::size_t line_ = 1;
    std::size_t startline_ = 1;
};

// How a file is laid out: its text, the separator, and whether the text is
// UTF-8 or single-byte.
struct CsvLayout {
    ForeignText text;
    char separator = ',';
    bool sepline = false; // the first line is a spreadsheet's "sep=;"
    // readcsvbrews and lookslikecsv accept the file only when this is at least 3.
    std::size_t matched = 0; // the first line's fields that name known columns
};

// Reads one record's fields into a brew; its dates wait in `dates` until the
// whole file is seen.
class CsvBrew {
public:
    // Holds references to the fields, column map, layout and settings, so all of them must outlive
    // read.
    CsvBrew(const std::vector<std::string>& fields, const std::array<int, columncount>& at,
        const CsvLayout& layout, const FormatSettings& fs)
        : fields_(fields)
        , at_(at)
        , layout_(layout)
        , fs_(fs)
    {
    }

    ImportedBrew read(std::size_t index, FileDates& dates);

private:
    std::string_view raw(Column col) const
    {
        // A column the file does not have reads as an empty field.
        return at_[col] < 0 ? std::string_view()
                            : std::string_view(fields_[static_cast<std::size_t>(at_[col])]);
    }
    bool utf8() const { return layout_.text.utf8; }
    std::string utf8text(std::string_view text) const
    {
        // Single-byte text is converted so that problem messages are always UTF-8.
        return utf8() ? std::string(text) : ansitoutf8(text);
    }
    std::string fit(std::string_view text, std::size_t limit, std::string_view name)
    {
        // Text too long for its limit is fitted, and the reason is added to the brew's problems.
        return utf8() ? fittext(text, limit, name, brew_.problems)
                      : fitansi(text, limit, name, brew_.problems);
    }
    std::string text(Column col, std::size_t limit) { return fit(raw(col), limit, headings()[col]); }
    // Text that may hold line breaks: the brew log keeps CR LF.
    std::string lines(Column col, std::size_t limit)
    {
        return fit(crlflines(raw(col)), limit, headings()[col]);
    }
    void unreadable(Column col)
    {
        brew_.problems.push_back(
            std::string(headings()[col]) + " \"" + utf8text(raw(col)) + "\" could not be read");
    }
    // The column's value, or `notgiven` when it is empty or cannot be read.
    template <typename T, typename Parse> T value(Column col, T notgiven, Parse parse)
    {
        // An empty field gives `notgiven` quietly. Only a non-empty field that cannot be parsed is
        // reported as a problem.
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
    // A number in the user's form, or with a decimal point, or with a decimal
    // comma where commas do not separate the columns; `unit` may follow it.
    double real(Column col, std::string_view unit = {})
    {
        // The unit is taken off first: "5.2 %" becomes "5.2". A decimal comma is tried only when
        // the separator is not a comma, since "4,5" would otherwise have been split into two
        // fields already.
        return value(col, notgivenreal, [&](std::string t, double& r) {
            if (!unit.empty() && t.ends_with(unit))
                t = strip(std::string_view(t).substr(0, t.size() - unit.size()));
            static const FormatSettings point;
            FormatSettings comma;
            comma.decimalSeparator = ",";
            return parsereal(t, fs_, r) || parsereal(t, point, r)
                || (layout_.separator != ',' && parsereal(t, comma, r));
        });
    }
    void date(Column col, TDateTime BrewFields::*field, std::size_t index, FileDates& dates)
    {
        // Only collected here; the day order is decided from the whole file later.
        dates.add(index, field, utf8text(strip(raw(col))), headings()[col]);
    }
    std::int32_t kind()
    {
        // Matched without regard to case. An empty type means a kit with no problem reported, and
        // an unknown type means a kit with a problem reported.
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
    const CsvLayout& layout_;
    const FormatSettings& fs_;
    ImportedBrew brew_;
};

// The additives cell holds one additive per line. Lines six onward are joined onto the fifth, so
// seven lines a to g give add5 = "e, f, g". Joining stops once the fifth is longer than
// shortstringmax.
void CsvBrew::additives()
{
    std::vector<std::string> parts;
    const std::string lines = unixlines(raw(coladditives));
    for (std::size_t from = 0;;) {
        const std::size_t end = lines.find('\n', from);
        parts.emplace_back(lines.substr(from, end - from));
        // Splitting stops at 1001 parts, which bounds the work for a cell with very many lines.
        if (end == std::string::npos || parts.size() > 1000)
            break;
        from = end + 1;
    }
    for (std::size_t i = 5; i < parts.size(); ++i)
        if (!parts[i].empty() && parts[4].size() <= shortstringmax)
            parts[4] += (parts[4].empty() ? "" : ", ") + parts[i];
    std::string* slots[] = { &brew_.fields.add1, &brew_.fields.add2, &brew_.fields.add3, &brew_.fields.add4,
        &brew_.fields.add5 };
    for (std::size_t i = 0; i < 5 && i < parts.size(); ++i)
        *slots[i] = fit(parts[i], shortstringmax, "Additive " + std::to_string(i + 1));
}

// Called once per CsvBrew, because brew_ is moved out at the end. `index` is the brew's position,
// which FileDates uses to match dates back to their brew.
ImportedBrew CsvBrew::read(std::size_t index, FileDates& dates)
{
    BrewFields& f = brew_.fields;
    f.num = integer(colnum, notgivenint);
    // Only a positive number counts as the brew's own number.
    brew_.ownnumber = f.num > 0;
    f.kit = text(colkit, shortstringmax);
    date(coldown, &BrewFields::down, index, dates);
    date(colbottled, &BrewFields::bottled, index, dates);
    f.alc = real(colalc, "%");
    date(colminub, &BrewFields::minub, index, dates);
    date(colmaxub, &BrewFields::maxub, index, dates);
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
    // Ratings default to 0, not notgivenint, when they are empty or cannot be read.
    f.appearance = integer(colappearance, 0);
    f.aroma = integer(colaroma, 0);
    f.taste = integer(coltaste, 0);
    f.notes = lines(colnotes, notesmax);
    f.recordtype = kind();
    f.extracts = lines(colextracts, extractsmax);
    f.fermkgused = real(colferm);
    return std::move(brew_);
}

// Each name that matches any heading counts, so a repeated heading is counted every time it
// appears.
std::size_t knownheadings(const std::vector<std::string>& names)
{
    const auto& known = headings();
    return static_cast<std::size_t>(std::count_if(names.begin(), names.end(), [&](const std::string& name) {
        return std::any_of(
            known.begin(), known.end(), [&](std::string_view k) { return sameheading(strip(name), k); });
    }));
}

// The separator the file uses: the one its "sep=" line names, else the one
// that splits the first line into the most known column headings (a comma
// when none does better).
CsvLayout layoutof(std::string_view bytes)
{
    CsvLayout layout;
    layout.text = decodeforeigntext(bytes);
    // A file saved with CR alone ending its lines (old Mac programs).
    if (layout.text.text().find('\n') == std::string_view::npos
        && layout.text.text().find('\r') != std::string_view::npos) {
        std::string lf(layout.text.text());
        std::replace(lf.begin(), lf.end(), '\r', '\n');
        layout.text.converted = std::move(lf);
        layout.text.isconverted = true;
    }
    const std::string_view text = layout.text.text();
    // "sep=" in any case, one separator character, then a line end or the end of the text: for
    // example "sep=;\r\n".
    if (text.size() >= 5 && sameheading(text.substr(0, 4), "sep=")
        && (text.size() == 5 || text[5] == '\r' || text[5] == '\n')) {
        layout.separator = text[4];
        layout.sepline = true;
        // Only the first 4096 bytes are scanned, so the heading line must fit within them.
        CsvScanner scan(text.substr(0, 4096), layout.separator);
        scan.skipline();
        layout.matched = knownheadings(scan.next());
        return layout;
    }
    // The count must be strictly higher to win, so ties keep the earlier separator. A line that
    // matches nothing leaves the comma with 0 matches.
    for (char separator : { ',', ';', '\t' }) {
        const std::size_t matched = knownheadings(CsvScanner(text.substr(0, 4096), separator).next());
        if (matched > layout.matched) {
            layout.matched = matched;
            layout.separator = separator;
        }
    }
    return layout;
}

bool allempty(const std::vector<std::string>& fields)
{
    return std::all_of(fields.begin(), fields.end(), [](const std::string& f) { return strip(f).empty(); });
}

} // namespace

bool lookslikecsv(std::string_view bytes)
{
    // Only the first 8192 bytes are examined, which keeps sniffing a large file cheap.
    return layoutof(bytes.substr(0, 8192)).matched >= 3;
}

ImportResult readcsvbrews(std::string_view bytes, const FormatSettings& fs, const ImportProgress& progress)
{
    CsvLayout layout = layoutof(bytes);
    if (layout.matched < 3)
        return importfailure(
            "This is not a CSV export of brews: the first line does not name the brew log's columns.", 1);
    const std::string_view text = layout.text.text();
    CsvScanner scan(text, layout.separator);
    if (layout.sepline)
        scan.skipline();
    const std::vector<std::string> names = scan.next();
    std::array<int, columncount> at;
    at.fill(-1);
    const auto& known = headings();
    // The first column with a given heading wins, and unknown headings are ignored. Columns the
    // file lacks stay at -1 and read as empty.
    for (std::size_t i = 0; i < names.size(); ++i)
        for (std::size_t col = 0; col < columncount; ++col)
            if (at[col] < 0 && sameheading(strip(names[i]), known[col]))
                at[col] = static_cast<int>(i);
    ImportResult result;
    FileDates dates;
    std::size_t empty = 0;
    // Names the separator for the field-count message.
    const std::string separatorname = layout.separator == ',' ? "comma"
        : layout.separator == ';'                             ? "semicolon"
        : layout.separator == '\t'                            ? "tab"
                                   : "\"" + std::string(1, layout.separator) + "\"";
    for (std::size_t rows = 1; !scan.atend(); ++rows) {
        // Progress is checked every 4096 rows, and a false reply cancels the whole import.
        if (progress && rows % 4096 == 0 && !progress(scan.position(), text.size()))
            return importcancelled();
        const std::vector<std::string> fields = scan.next();
        // An empty result means only blank lines were left.
        if (fields.empty())
            break;
        // Every record must have exactly as many fields as the heading line. The first one that
        // differs fails the import at its own line.
        if (fields.size() != names.size())
            return importfailure("This line has " + std::to_string(fields.size())
                    + " fields where the first line has " + std::to_string(names.size()) + ": a "
                    + separatorname + " inside a name or number splits it.",
                scan.startline());
        if (allempty(fields)) {
            ++empty;
            continue;
        }
        // Reaching the limit fails the whole import rather than stopping early.
        if (result.brews.size() == importbrewmax)
            return importfailure(toomanybrewstext(), scan.startline());
        result.brews.push_back(CsvBrew(fields, at, layout, fs).read(result.brews.size(), dates));
    }
    // Dates are parsed only now, when every date in the file has been seen and the day order from
    // the user's short date format is known.
    dates.apply(result.brews, localedayorder(fs.shortDateFormat), false);
    // Records with every field blank are skipped, and their count is reported as a single note.
    if (empty > 0)
        result.notes.push_back(emptyrecordsnote(empty));
    return result;
}
