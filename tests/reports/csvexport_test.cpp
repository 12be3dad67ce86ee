/*
 * Tests the CSV export. writecsv writes a header line and then one line per record, and the output
 * is read back with a small standard reader under both default and comma-decimal settings. Other
 * tests pin the file name rule of csvfilename, the quoting of single fields, the record type
 * names, the blanking of sentinel values, the output against a golden file, and single-byte output
 * of non-ASCII separators.
 */
#include "reportfixture.h"
#include "reports/csvexport.h"
#include "tests/support/commadecimal.h"

namespace {

std::string csvof(const RecordList& records, const FormatSettings& fs)
{
    return pageof([&](ReportLines& out) { writecsv(out, records, fs); });
}

// A standard (RFC 4180) reader: records of fields, quoted fields may hold
// commas, quotes (doubled) and line breaks.
std::vector<std::vector<std::string>> readcsv(const std::string& text)
{
    // rows starts with one open record, and each CR LF closes it and opens the next. A properly
    // ended text therefore leaves an empty last record, which the final check expects and pop_back
    // removes. wasquoted marks a field that began with a quote, so a second opening quote in that
    // field is flagged.
    std::vector<std::vector<std::string>> rows(1);
    std::string field;
    bool quoted = false, wasquoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            // Inside quotes, a doubled quote stands for one quote and skips both characters. A
            // single quote ends the quoting, and any other character, CR and LF included, is kept.
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == '"') {
            EXPECT_TRUE(field.empty() && !wasquoted) << "quote inside an unquoted field";
            quoted = wasquoted = true;
        } else if (c == ',') {
            rows.back().push_back(field);
            field.clear();
            wasquoted = false;
        } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            rows.back().push_back(field);
            field.clear();
            wasquoted = false;
            rows.emplace_back();
            ++i;
        } else {
            // Outside quotes, only CR LF ends a record, so a lone LF or a CR without LF fails
            // here.
            EXPECT_TRUE(c != '\r' && c != '\n') << "bare line break outside quotes";
            field += c;
        }
    }
    EXPECT_FALSE(quoted);
    EXPECT_TRUE(rows.back().empty() && field.empty()) << "the last line has no CR LF";
    rows.pop_back();
    return rows;
}

} // namespace

TEST(CsvExport, ExtensionRule)
{
    // Only a lower-case .csv ending is kept. .CSV or any other extension gets .csv added, and a
    // dot in a folder name does not count, so /home/b.d/brews becomes /home/b.d/brews.csv.
    const std::pair<std::string, std::string> cases[] = {
        { "/home/b/brews", "/home/b/brews.csv" },
        { "/home/b/brews.csv", "/home/b/brews.csv" },
        { "/home/b/brews.CSV", "/home/b/brews.CSV.csv" },
        { "/home/b/brews.txt", "/home/b/brews.txt.csv" },
        { "/home/b.d/brews.csv", "/home/b.d/brews.csv" },
        { "/home/b.d/brews", "/home/b.d/brews.csv" },
        { "brews", "brews.csv" },
        { "/home/b/.csv", "/home/b/.csv" },
    };
    for (const auto& [chosen, used] : cases)
        EXPECT_EQ(csvfilename(chosen), used) << chosen;
}

TEST(CsvExport, FieldQuotingIsStandard)
{
    // A field is quoted only when it holds a comma, quote, CR or LF, and quotes inside are
    // doubled. A semicolon stays bare, while "4,5" with a comma decimal is quoted.
    const std::pair<std::string, std::string> fields[] = {
        { "Coopers Real Ale", "Coopers Real Ale" },
        { "", "" },
        { "Oak chips, toasted", "\"Oak chips, toasted\"" },
        { "12\" tube", "\"12\"\" tube\"" },
        { "a\rb", "\"a\rb\"" },
        { "a\nb", "\"a\nb\"" },
        { "4,5", "\"4,5\"" },
        { "it's; fine", "it's; fine" },
    };
    for (const auto& [text, field] : fields)
        EXPECT_EQ(csvfield(text), field) << text;
    // csvquoted quotes every text, the empty one included.
    EXPECT_EQ(csvquoted(""), "\"\"");
    EXPECT_EQ(csvquoted("say \"hi\""), "\"say \"\"hi\"\"\"");
}

TEST(CsvExport, SmallHelpers)
{
    // Any type other than 1 or 2 reads Kit, as 3 and -1 show.
    EXPECT_EQ(recordtypename(0), "Kit");
    EXPECT_EQ(recordtypename(1), "Extract");
    EXPECT_EQ(recordtypename(2), "Modified kit");
    EXPECT_EQ(recordtypename(3), "Kit");
    EXPECT_EQ(recordtypename(-1), "Kit");
    // A value is blanked only when its text equals the sentinel text exactly, so -10000.5 is kept.
    EXPECT_EQ(blankifsentinel("-10000", "-10000"), "");
    EXPECT_EQ(blankifsentinel("-10000.5", "-10000"), "-10000.5");
    EXPECT_EQ(blankifsentinel("-1", "-1"), "");
}

TEST(CsvExport, FileMatchesGolden)
{
    expectgolden(csvof(samplebrews(), FormatSettings {}), "malvora.csv");
}

TEST(CsvExport, StandardReaderSeesOneRowPerBrewWithEveryColumnInPlace)
{
    const RecordList brews = samplebrews();
    // The same checks run with a point and with a comma as decimal separator, and every row must
    // still read back as 27 fields.
    for (const FormatSettings& fs : { FormatSettings {}, commadecimalsettings() }) {
        const auto rows = readcsv(csvof(brews, fs));
        ASSERT_EQ(rows.size(), brews.size() + 1);
        for (const auto& row : rows)
            EXPECT_EQ(row.size(), 27u);
        EXPECT_EQ(rows[0][0], "Brew Number");
        EXPECT_EQ(rows[0][26], "Fermentables (kg)");

        const auto& kit = rows[1];
        EXPECT_EQ(kit[0], "12");
        EXPECT_EQ(kit[1], "Coopers Real Ale");
        EXPECT_EQ(kit[2], formatdate(45000, fs));
        EXPECT_EQ(kit[4], formatgeneral(5.26, fs));
        EXPECT_EQ(kit[9], "23");
        // Notes that span lines survive quoting: lone CRs and CR LF inside a field read back as
        // written.
        EXPECT_EQ(kit[18], "Hop tea\r\rFinings\r\r");
        EXPECT_EQ(kit[23], "Good head\r\nClear by week 3");
        EXPECT_EQ(kit[24], "Kit");
        EXPECT_EQ(kit[26], "");

        const auto& extract = rows[2];
        EXPECT_EQ(extract[4], "") << "alcohol not given";
        EXPECT_EQ(extract[3], formatdate(nodate, fs)) << "dates are written as they are";
        EXPECT_EQ(extract[14], "") << "final gravity not given";
        // Some columns keep their sentinel as written: the nodate date, primary days of -1 and
        // water of -10000.
        EXPECT_EQ(extract[15], "-1") << "primary days are never blanked";
        EXPECT_EQ(extract[18], "\r\r\r\r");
        EXPECT_EQ(extract[23], "Tasted \"grainy\", try again");
        EXPECT_EQ(extract[24], "Extract");
        EXPECT_EQ(extract[25], "Light DME 1.5 kg\r\n\r\nCrystal 250 g");
        EXPECT_EQ(extract[26], formatgeneral(2.25, fs));

        const auto& modified = rows[3];
        EXPECT_EQ(modified[1], "<b>Stout & \"Co\"");
        EXPECT_EQ(modified[9], "-10000") << "water is never blanked";
        EXPECT_EQ(modified[13], "") << "priming sugar weight not given";
        EXPECT_EQ(modified[18], "Oak chips, toasted\rVanilla\r\rLactose\r");
        EXPECT_EQ(modified[24], "Modified kit");
    }
}

TEST(CsvExport, EmptyListGivesTheHeaderLineAlone)
{
    // With no records, the output is exactly the header and its CR LF.
    EXPECT_EQ(csvof({}, FormatSettings {}), std::string(csvheader) + "\r\n");
}

TEST(CsvExport, NonAsciiSeparatorsAreWrittenAsSingleBytes)
{
    FormatSettings fs;
    // The separators are given as UTF-8 but must come out as one byte each, as the expected fields
    // below show.
    fs.decimalSeparator = "\u00b7"; // middle dot, 0xB7 in Windows-1252
    fs.dateSeparator = "\u2013"; // en dash, 0x96
    const auto rows = readcsv(csvof(samplebrews(), fs));
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(rows[1][2],
        "15\x96"
        "03\x96"
        "2023");
    EXPECT_EQ(rows[1][4],
        "5\xb7"
        "26");
}
