// Reading the CSV export back: as written now, as earlier versions wrote it,
// from a spreadsheet, and bad files.
#include "interchange/csvimport.h"
#include "interchangefixture.h"

namespace {

// Only adds the default FormatSettings, so most cases pass just the text.
ImportResult readcsv(const std::string& text, const FormatSettings& fs = FormatSettings())
{
    return readcsvbrews(text, fs);
}

// A line as earlier versions wrote it: no field quoted but the notes and the
// extracts, and their quotes left as they were.
std::string unmendedline(const std::string& kit, const std::string& notes)
{
    // The add-on field carries four stray CRs, which the reader must drop: the tests expect "Irish
    // moss". The kit is not quoted, so a comma in it adds a field. With a plain kit the line has
    // 27 fields.
    return "7," + kit + ",01/03/2024,15/03/2024,4.8,29/03/2024,15/03/2025,Dextrose,1,23,Safale S-04,1046,"
        + "Coopers sugar drops,0.18,1010,10,7,20.5,Irish moss\r\r\r\r,Summer,5,6,30,\"" + notes
        + "\",Modified kit,\"Light dry malt 1.5 kg\r\nCrystal steep 250 g\",1.75\r\n";
}

} // namespace

TEST(CsvImport, TheExportReadsBackWithQuotesCommasAndLineBreaks)
{
    BrewFields f = fullbrew();
    // The kit, third add-on and notes hold a comma, quotes and a CRLF. These are what the export's
    // quoting must keep intact on the way back.
    f.kit = "Coopers, \"Real\" Ale";
    f.add3 = "Oak chips, toasted";
    f.notes = "Said \"wow\", then\r\nslept.";
    const RecordList list = listof({ f });
    const ImportResult read = readcsv(csvof(list, FormatSettings()));
    ASSERT_TRUE(read.ok()) << read.error;
    ASSERT_EQ(read.brews.size(), 1u);
    const BrewFields& back = read.brews[0].fields;
    EXPECT_EQ(back.kit, f.kit);
    EXPECT_EQ(back.add1, "Irish moss");
    EXPECT_EQ(back.add3, "Oak chips, toasted");
    // A field empty in the brew comes back empty.
    EXPECT_EQ(back.add5, "");
    EXPECT_EQ(back.notes, f.notes);
    EXPECT_EQ(back.num, 12);
    // The brew number came from the file, so ownnumber is set.
    EXPECT_TRUE(read.brews[0].ownnumber);
}

TEST(CsvImport, EarlierExportsWithoutQuotingReadBack)
{
    const std::string text = std::string(csvheader) + "\r\n"
        + unmendedline("Coopers Real Ale", "Great \"head\" retention.\r\nBest after six weeks.");
    const ImportResult read = readcsv(text);
    ASSERT_TRUE(read.ok()) << read.error;
    ASSERT_EQ(read.brews.size(), 1u);
    const BrewFields& f = read.brews[0].fields;
    EXPECT_EQ(f.notes, "Great \"head\" retention.\r\nBest after six weeks.");
    EXPECT_EQ(f.extracts, "Light dry malt 1.5 kg\r\nCrystal steep 250 g");
    EXPECT_EQ(f.add1, "Irish moss");
    EXPECT_EQ(f.recordtype, kindModifiedKit);
    // The date 01/03/2024 is read day first. It gives the same value, 45352, that ISO 2024-03-01
    // gives in the spreadsheet case.
    EXPECT_EQ(f.down, 45352);
    EXPECT_EQ(f.fermkgused, 1.75);
    EXPECT_TRUE(read.brews[0].problems.empty());
}

TEST(CsvImport, ASpreadsheetWithMovedColumnsAndUtf8)
{
    // The column names differ in case and order from the export's, an extra Comments column is
    // ignored, and the blank last line adds no brew.
    const std::string text = "\xEF\xBB\xBF"
                             "batch name,Kit Name,Original gravity,Date Down,Comments\n"
                             "Caf\xC3\xA9,Coopers Lager,1044,2024-03-01,ignored\n"
                             "\n";
    const ImportResult read = readcsv(text);
    ASSERT_TRUE(read.ok()) << read.error;
    ASSERT_EQ(read.brews.size(), 1u);
    const BrewFields& f = read.brews[0].fields;
    EXPECT_EQ(f.batchname, "Caf\xE9");
    EXPECT_EQ(f.kit, "Coopers Lager");
    EXPECT_EQ(f.origgrav, 1044);
    EXPECT_EQ(f.down, 45352);
    // The file has no water column, so the field stays notgivenreal rather than zero.
    EXPECT_EQ(f.water, notgivenreal);
    // The file has no Brew Number column, so the brew has no number of its own.
    EXPECT_FALSE(read.brews[0].ownnumber);
}

TEST(CsvImport, UnreadableValuesAndLongTextAreNoted)
{
    const std::string text = "Kit Name,Alcohol (%),Date Down,Record Type,Brew Number\r\n"
        + std::string(120, 'k') + ",strong,31/02/2024,Lager,x\r\n";
    const ImportResult read = readcsv(text);
    ASSERT_TRUE(read.ok()) << read.error;
    const ImportedBrew& b = read.brews.at(0);
    EXPECT_EQ(b.fields.kit.size(), 100u);
    EXPECT_EQ(b.fields.alc, notgivenreal);
    EXPECT_EQ(b.fields.down, nodate);
    // The unreadable record type falls back to kindKit. The problem list still notes it.
    EXPECT_EQ(b.fields.recordtype, kindKit);
    // The problems do not follow the column order (Kit, Alcohol, Date, Record Type, Number). This
    // pins the order the reader uses.
    EXPECT_EQ(b.problems,
        (std::vector<std::string> { "Brew Number \"x\" could not be read", "Kit Name cut to 100 characters",
            "Alcohol (%) \"strong\" could not be read", "Record Type \"Lager\" could not be read",
            "Date Down \"31/02/2024\" could not be read" }));
}

TEST(CsvImport, BadFilesAreRefusedWithTheLine)
{
    const std::string header = std::string(csvheader) + "\r\n";
    struct Case {
        const char* what;
        std::string text;
        std::string error;
        std::size_t line;
    };
    const Case cases[] = {
        { "not a brew export", "name,price\r\napple,3\r\n", "This is not a CSV export of brews", 1 },
        { "a comma splits an unquoted name",
            header + unmendedline("Coopers Real Ale", "Fine.") + unmendedline("Coopers, Real Ale", "Fine."),
            "This line has 28 fields where the first line has 27", 4 },
        { "after notes of two lines",
            header + unmendedline("Coopers Real Ale", "Fine.\r\nReally.") + "7,cut short\r\n",
            "This line has 2 fields", 5 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ImportResult read = readcsv(c.text);
        ASSERT_FALSE(read.ok());
        // starts_with is used because the message may go on past the part checked.
        EXPECT_TRUE(read.error.starts_with(c.error)) << read.error;
        EXPECT_EQ(read.line, c.line);
    }
}
