// Files as other programs and spreadsheets write them: each case a small
// document in the style of its writer.
#include <QByteArray>

#include "interchange/csvimport.h"
#include "interchange/importplan.h"
#include "interchangefixture.h"
#include "tests/support/commadecimal.h"

namespace {

// Wraps readimportdata so that XML cases can be written as plain strings.
ImportResult readxml(const std::string& document, const FormatSettings& fs = FormatSettings())
{
    return readimportdata(bytes(document), true, fs);
}

// A BeerSmith-style recipe: capitals, every value with its display twin,
// the date month first as the program's own locale wrote it.
std::string beersmithrecipe(const std::string& name, const std::string& date, const std::string& more = "")
{
    // Lines end in CRLF, and more is placed just before the closing tag so a case can add
    // elements.
    return "<RECIPE>\r\n <NAME>" + name
        + "</NAME>\r\n <VERSION>1</VERSION>\r\n <TYPE>Extract</TYPE>\r\n <BREWER>Brad</BREWER>\r\n"
          " <BATCH_SIZE>18.9270589</BATCH_SIZE>\r\n <DISPLAY_BATCH_SIZE>5.00 gal</DISPLAY_BATCH_SIZE>\r\n"
          " <DATE>"
        + date + "</DATE>\r\n" + more + "</RECIPE>\r\n";
}

std::string beersmithfile(const std::string& recipes)
{
    // The declaration names a single-byte encoding, which the reader must honour.
    return "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n<RECIPES>\r\n" + recipes + "</RECIPES>\r\n";
}

std::string problems(const ImportedBrew& brew)
{
    // The problems are joined with "; " to form the exact strings the cases expect.
    std::string text;
    for (const std::string& p : brew.problems)
        text += (text.empty() ? "" : "; ") + p;
    return text;
}

} // namespace

TEST(ForeignBeerXml, DatesAreReadInTheOrderTheFileProves)
{
    struct Case {
        const char* what;
        std::vector<std::string> dates; // one recipe each
        std::vector<TDateTime> expected;
        std::string note; // on the first brew
    };
    // These are day numbers: april16 is april6 + 10 and june4 is april6 + 59. Each case's expected
    // values follow from them.
    const TDateTime april6 = 37717, june4 = 37776, april16 = 37727, jan3 = 37989;
    // The rules as traced: 4/16 can only be month first, so 4/6 is 6 April. 16/4 is day first, so
    // 4/6 is 4 June. 31 in 12/31/2015 proves month first, so 8/12 is 12 August, 141 days earlier.
    // 15.12.2023 proves day first, so 1.2.2024 is 1 February, 48 days after it. In the
    // contradicting file, 13/1 cannot be month first and 1/13 gives 13 January, 83 days before
    // april6.
    const Case cases[] = {
        { "a second number over 12 proves month first", { "4/6/2003", "4/16/2003" }, { april6, april16 },
            "" },
        { "a first number over 12 proves day first", { "4/6/2003", "16/4/2003" }, { june4, april16 }, "" },
        { "nothing proves: month first, and said", { "4/6/2003" }, { april6 },
            "date 4/6/2003 read as 6 April 2003; day and month could be swapped" },
        { "the same number twice cannot be swapped", { "5/5/2003" }, { 37746 }, "" },
        { "time of day dropped", { "8/12/2015 4:43:15 PM", "12/31/2015" }, { 42228, 42369 }, "" },
        { "ISO with a time and a zone", { "2003-04-06T10:30:00Z" }, { april6 }, "" },
        { "month names and two-digit years", { "3 Jan 04", "03 Jan 2004", "Jan 3, 2004", "19 Jul 25" },
            { jan3, jan3, jan3, 45857 }, "" },
        { "dotted, day first proven", { "15.12.2023", "1.2.2024" }, { 45275, 45323 }, "" },
        { "a date that does not exist", { "2/30/2003" }, { nodate }, "date \"2/30/2003\" could not be read" },
        { "the file contradicts itself: the order stays month first", { "13/1/2003", "1/13/2003" },
            { nodate, 37634 }, "date \"13/1/2003\" could not be read" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string recipes;
        for (std::size_t i = 0; i < c.dates.size(); ++i)
            recipes += beersmithrecipe("Brew " + std::to_string(i), c.dates[i]);
        // In any locale of the reader: the file decides.
        for (const FormatSettings& fs : { FormatSettings(), commadecimalsettings() }) {
            const ImportResult read = readxml(beersmithfile(recipes), fs);
            ASSERT_TRUE(read.ok()) << read.error;
            ASSERT_EQ(read.brews.size(), c.expected.size());
            for (std::size_t i = 0; i < c.expected.size(); ++i)
                EXPECT_EQ(read.brews[i].fields.down, c.expected[i]) << c.dates[i];
            // Only the first brew's problems are compared, so each case puts its note there.
            EXPECT_EQ(problems(read.brews[0]), c.note);
        }
    }
}

TEST(ForeignBeerXml, ValuesAsOtherWritersGiveThem)
{
    struct Case {
        const char* what;
        std::string recipe; // inside RECIPE, after a NAME
        std::function<void(const ImportedBrew&)> check;
    };
    // Each case's recipe follows a NAME of Ale, and its check runs on the single brew read.
    const Case cases[] = {
        { "ABV with its unit (BeerSmith, Brewfather)", "<ABV>5.1 %</ABV><OG>1.050 SG</OG>",
            [](const ImportedBrew& b) {
                EXPECT_EQ(b.fields.alc, 5.1);
                EXPECT_EQ(b.fields.origgrav, 1050);
                EXPECT_TRUE(b.problems.empty()) << problems(b);
            } },
        { "a unit that is not the tag's is refused", "<ABV>5.1 kg</ABV>",
            [](const ImportedBrew& b) {
                EXPECT_TRUE(isnotgiven(b.fields.alc));
                EXPECT_EQ(problems(b), "ABV \"5.1 kg\" could not be read");
            } },
        { "no ABV: worked out from OG and FG with the brew log's formula", "<OG>1.050</OG><FG>1.010</FG>",
            [](const ImportedBrew& b) {
                // (1050 - 1010) / 7.5 = 5.333. The check expects 5.3, so the worked value is
                // stored to one decimal.
                EXPECT_NEAR(b.fields.alc, 5.3, 1e-9); // 40 points / 7.5
                EXPECT_EQ(problems(b), "alcohol 5.3% worked out from OG and FG");
            } },
        { "an unreadable ABV is worked out too", "<ABV>n/a</ABV><OG>1.046</OG><FG>1.010</FG>",
            [](const ImportedBrew& b) {
                // The ABV is unreadable, so it is noted and then worked out: 36 points / 7.5 =
                // 4.8.
                EXPECT_NEAR(b.fields.alc, 4.8, 1e-9);
                EXPECT_EQ(
                    problems(b), "ABV \"n/a\" could not be read; alcohol 4.8% worked out from OG and FG");
            } },
        { "fermentable types in any case (Brauhaus.js)",
            "<FERMENTABLES><FERMENTABLE><NAME>Pale LME</NAME><TYPE>extract</TYPE><AMOUNT>1.5</AMOUNT>"
            "</FERMENTABLE><FERMENTABLE><NAME>Table sugar</NAME><TYPE>sugar</TYPE><AMOUNT>0.5</AMOUNT>"
            "</FERMENTABLE></FERMENTABLES>",
            [](const ImportedBrew& b) {
                // Type names match in any case. The one extract names the kit, and the sugar goes
                // to brewsugar with its amount in kgused.
                EXPECT_EQ(b.fields.kit, "Pale LME");
                EXPECT_EQ(b.fields.brewsugar, "Table sugar");
                EXPECT_EQ(b.fields.kgused, 0.5);
                EXPECT_EQ(b.fields.recordtype, kindKit);
            } },
        { "the largest of any extract names the kit (Brewtarget's Dry Extract)",
            "<FERMENTABLES><FERMENTABLE><NAME>Crystal 40</NAME><TYPE>Grain</TYPE><AMOUNT>0.25</AMOUNT>"
            "</FERMENTABLE><FERMENTABLE><NAME>Extra Light DME</NAME><TYPE>Dry "
            "Extract</TYPE><AMOUNT>1.8</AMOUNT>"
            "</FERMENTABLE><FERMENTABLE><NAME>Amber LME</NAME><TYPE>Liquid Extract</TYPE><AMOUNT>1.2</AMOUNT>"
            "</FERMENTABLE></FERMENTABLES>",
            [](const ImportedBrew& b) {
                // The 1.8 dry extract beats the 1.2 liquid one for the kit. The grain and the
                // smaller extract go to extracts as "name amount kg", joined by CRLF, and the brew
                // becomes kindExtract.
                EXPECT_EQ(b.fields.kit, "Extra Light DME");
                EXPECT_EQ(b.fields.extracts, "Crystal 40 0.25 kg\r\nAmber LME 1.2 kg");
                EXPECT_EQ(b.fields.recordtype, kindExtract);
            } },
        { "weight in place of amount, lower-case tags",
            "<fermentables><fermentable><name>Coopers Lager</name><type>extract</type><weight>1.7</weight>"
            "</fermentable><fermentable><name>Spray malt</name><type>dry extract</type><weight>0.5</weight>"
            "</fermentable></fermentables>",
            [](const ImportedBrew& b) {
                EXPECT_EQ(b.fields.kit, "Coopers Lager");
                EXPECT_EQ(b.fields.extracts, "Spray malt 0.5 kg");
                // WEIGHT stands in for AMOUNT. The 0.5 of the one non-kit extract lands in
                // fermkgused.
                EXPECT_EQ(b.fields.fermkgused, 0.5);
            } },
        { "hops are named as not kept",
            "<HOPS><HOP><NAME>Cascade</NAME><AMOUNT>0.028</AMOUNT></HOP><HOP><NAME>Saaz</NAME></HOP></HOPS>",
            [](const ImportedBrew& b) {
                // Both hops count, even the one with no amount.
                EXPECT_EQ(problems(b), "2 hops not kept: the brew log has no hop list");
            } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ImportResult read
            = readxml("<RECIPES><RECIPE><NAME>Ale</NAME>" + c.recipe + "</RECIPE></RECIPES>");
        ASSERT_TRUE(read.ok()) << read.error;
        ASSERT_EQ(read.brews.size(), 1u);
        c.check(read.brews[0]);
    }
}

TEST(ForeignBeerXml, WeightsInTextUseAPointInEveryLocale)
{
    // The amounts use a point. The comma-decimal settings must not change the 0.25 written into
    // the extracts text.
    const std::string doc
        = "<RECIPE><NAME>Ale</NAME><FERMENTABLES><FERMENTABLE><NAME>Kit</NAME><TYPE>Extract</TYPE>"
          "<AMOUNT>1.7</AMOUNT></FERMENTABLE><FERMENTABLE><NAME>Crystal</NAME><TYPE>Grain</TYPE>"
          "<AMOUNT>0.25</AMOUNT></FERMENTABLE></FERMENTABLES></RECIPE>";
    const ImportResult read = readxml(doc, commadecimalsettings());
    ASSERT_TRUE(read.ok()) << read.error;
    // The 1.7 extract names the kit, so only the grain appears in extracts.
    EXPECT_EQ(read.brews.at(0).fields.extracts, "Crystal 0.25 kg");
}

TEST(ForeignBeerXml, SeveralTopLevelSetsAreOneFile)
{
    // Brewtarget's and Brewken's default content: sets one after the other.
    const std::string sets = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                             "<EQUIPMENTS>\n <EQUIPMENT><NAME>Pot</NAME></EQUIPMENT>\n</EQUIPMENTS>\n"
                             "<RECIPES>\n <RECIPE><NAME>One</NAME></RECIPE>\n</RECIPES>\n"
                             "<!-- more -->\n<RECIPES>\n <RECIPE><NAME>Two</NAME></RECIPE>\n</RECIPES>\n";
    // The equipment set and the comment between the sets are skipped. The recipes from both
    // RECIPES sets are read in order.
    const ImportResult read = readxml(sets);
    ASSERT_TRUE(read.ok()) << read.error;
    ASSERT_EQ(read.brews.size(), 2u);
    EXPECT_EQ(read.brews[0].fields.batchname, "One");
    EXPECT_EQ(read.brews[1].fields.batchname, "Two");

    struct Bad {
        std::string document;
        std::string error;
        std::size_t line;
    };
    const Bad bad[] = {
        { sets + "\n\n  trailing words\n", "This is not well-formed XML (text between", 14 },
        { sets + "<RECIPES><RECIPE></RECIPES>\n",
            "This is not well-formed XML (Opening and ending tag mismatch", 12 },
        { "<RECIPES></RECIPES>\n<RECIPES>\n<RECIPE>", "The file ends before its last record is closed", 3 },
    };
    for (const Bad& b : bad) {
        SCOPED_TRACE(b.document);
        const ImportResult refused = readxml(b.document);
        ASSERT_FALSE(refused.ok());
        EXPECT_TRUE(refused.error.starts_with(b.error)) << refused.error;
        EXPECT_EQ(refused.line, b.line) << refused.error;
        // A refused file returns no brews, not even those read before the error.
        EXPECT_TRUE(refused.brews.empty());
    }
}

TEST(ForeignBeerXml, BadBytesAreNamedWithTheirLineAndOffset)
{
    struct Case {
        const char* what;
        std::string document;
        std::string error;
        std::size_t line;
    };
    const Case cases[] = {
        { "a Latin-1 byte in a file declared UTF-8",
            "<?xml version=\"1.0\" "
            "encoding=\"UTF-8\"?>\n<RECIPES>\n<RECIPE>\n<NAME>Caf\xE9</NAME>\n</RECIPE>\n</RECIPES>",
            "The file is declared as UTF-8 text, but byte 0xE9 at byte offset 67 is not UTF-8", 4 },
        { "a NUL byte",
            std::string("<RECIPES>\n<RECIPE><NAME>x</NAME>\n<NOTES>a\0b</NOTES></RECIPE></RECIPES>", 70),
            "The file holds a character XML does not allow (U+0000, a NUL byte) at byte offset 41", 3 },
        { "an encoding nobody reads", "<?xml version=\"1.0\" encoding=\"x-klingon\"?>\n<RECIPES/>",
            "The file is in the text encoding \"x-klingon\", which Malvora does not read.", 1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ImportResult read = readxml(c.document);
        ASSERT_FALSE(read.ok());
        EXPECT_TRUE(read.error.starts_with(c.error)) << read.error;
        EXPECT_EQ(read.line, c.line);
    }
}

TEST(ForeignBeerXml, EncodingsByMarkAndDeclaration)
{
    const std::string doc = "<RECIPES><RECIPE><NAME>Caf\xC3\xA9 stout</NAME></RECIPE></RECIPES>";
    const QString text = QString::fromUtf8(doc.c_str());
    // Each buffer starts with its two-byte mark. The loop then writes every UTF-16 unit, low byte
    // first for LE and high byte first for BE.
    QByteArray utf16le("\xFF\xFE", 2), utf16be("\xFE\xFF", 2);
    for (QChar c : text) {
        utf16le.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
        utf16be.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xFF));
    }
    const std::pair<const char*, QByteArray> cases[] = {
        { "UTF-8 without a declaration", bytes(doc) },
        { "UTF-16 LE with its mark", utf16le },
        { "UTF-16 BE with its mark", utf16be },
        { "windows-1252 declared",
            bytes("<?xml version=\"1.0\" encoding=\"windows-1252\"?><RECIPE><NAME>Caf\xE9 "
                  "stout</NAME></RECIPE>") },
    };
    for (const auto& [what, data] : cases) {
        SCOPED_TRACE(what);
        const ImportResult read = readimportdata(data, true, FormatSettings());
        ASSERT_TRUE(read.ok()) << read.error;
        // All four inputs must give the same batch name, however the text was encoded.
        EXPECT_EQ(read.brews.at(0).fields.batchname, "Caf\xE9 stout");
    }
}

TEST(ForeignBeerXml, DeepNestingIsRefusedWithTheLine)
{
    const auto nested = [](const char* tag, int depth) {
        std::string doc
            = "<?xml version=\"1.0\"?>\n<RECIPES>\n<RECIPE><NAME>x</NAME>\n<" + std::string(tag) + ">";
        for (int i = 0; i < depth; ++i)
            doc += "<b>";
        doc += "deep";
        for (int i = 0; i < depth; ++i)
            doc += "</b>";
        return doc + "</" + tag + "></RECIPE></RECIPES>";
    };
    for (const char* tag : { "NOTES", "OG", "FERMENTABLES", "UNKNOWN" }) {
        SCOPED_TRACE(tag);
        // The read is refused the same way whether the depth sits under a text field, a number, a
        // list or a tag the reader does not know.
        const ImportResult read = readxml(nested(tag, 100000));
        ASSERT_FALSE(read.ok());
        EXPECT_EQ(read.error,
            "Elements are nested more than 64 levels deep, which no brewing file needs; it is not read.");
        EXPECT_EQ(read.line, 4u);
        // Up to the limit, the text inside is the element's.
        const ImportResult fine = readxml(nested(tag, 60));
        ASSERT_TRUE(fine.ok()) << fine.error;
    }
    // The text inside the nested elements becomes the notes.
    EXPECT_EQ(readxml(nested("NOTES", 60)).brews.at(0).fields.notes, "deep");
}

TEST(ForeignBeerXml, EmptyRecordsArePassedOverWithANote)
{
    std::string doc = "<RECIPES>";
    // 200000 empty records come before one real one. They must give a single summary note, not one
    // note each.
    for (int i = 0; i < 200000; ++i)
        doc += "<RECIPE/>";
    doc += "<RECIPE><NAME>Real</NAME></RECIPE></RECIPES>";
    const ImportResult read = readxml(doc);
    ASSERT_TRUE(read.ok()) << read.error;
    ASSERT_EQ(read.brews.size(), 1u);
    EXPECT_EQ(read.notes, std::vector<std::string> { "200000 empty records passed over" });
}

TEST(ForeignBeerXml, ProgressCanStopTheReadAndMemoryRunningOutIsAMessage)
{
    std::string doc = "<RECIPES>";
    for (int i = 0; i < 20000; ++i)
        doc += "<RECIPE><NAME>Brew</NAME></RECIPE>";
    doc += "</RECIPES>";
    std::size_t calls = 0;
    const ImportResult stopped
        = readimportdata(bytes(doc), true, FormatSettings(), [&](std::size_t done, std::size_t total) {
              EXPECT_LE(done, total);
              // The third call returns false. Exactly three calls show the read stops at the first
              // false, and a cancelled read keeps no brews.
              return ++calls < 3;
          });
    EXPECT_TRUE(stopped.cancelled);
    EXPECT_FALSE(stopped.ok());
    EXPECT_TRUE(stopped.brews.empty());
    EXPECT_EQ(calls, 3u);

    const ImportResult starved = readimportdata(
        bytes(doc), true, FormatSettings(), [](std::size_t, std::size_t) -> bool { throw std::bad_alloc(); });
    ASSERT_FALSE(starved.ok());
    EXPECT_EQ(starved.error, outofmemorytext());
}

TEST(ForeignCsv, SpreadsheetsOfManyLocales)
{
    const std::string header = "Brew Number;Kit Name;Date Down;Alcohol (%);Water (litres);Notes\r\n";
    std::string utf16;
    const std::string tabbed = "Brew Number\tKit Name\tDate Down\tAlcohol (%)\tWater (litres)\tNotes\r\n"
                               "7\tCaf\xC3\xA9 stout\t2024-03-01\t4,8\t23,5\t\"Two\nlines\"\r\n";
    utf16 = "\xFF\xFE";
    // The tabbed text is written as a mark followed by two bytes per code point, low byte first.
    for (char32_t c : QString::fromUtf8(tabbed.c_str()).toStdU32String()) {
        utf16 += char(c & 0xFF);
        utf16 += char(c >> 8);
    }
    struct Case {
        const char* what;
        std::string file;
    };
    // Each file has one brew with the same values, written in a different writer's form:
    // separator, decimal mark, date form, encoding and line ends.
    const Case cases[] = {
        { "German Excel: semicolons, decimal commas, Windows-1252",
            header + "7;Caf\xE9 stout;01.03.2024;4,8;23,5;\"Two\r\nlines\"\r\n" },
        { "Excel's sep= line",
            "sep=;\r\n" + header + "7;Caf\xE9 stout;01.03.2024;4,8;23,5;\"Two\r\nlines\"\r\n" },
        { "LibreOffice: UTF-8 without a mark, bare LF in the cell",
            header + "7;Caf\xC3\xA9 stout;2024-03-01;4.8;23.5;\"Two\nlines\"\n" },
        { "Excel's Unicode text: UTF-16 with a mark and tabs", utf16 },
        { "an old Mac: CR alone ends the lines",
            "Brew Number,Kit Name,Date Down,Alcohol (%),Water (litres),Notes\r7,Caf\xE9 stout,01/03/2024,4.8 "
            "%,23.5,"
            "\"Two\rlines\"\r" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The user's locale has a decimal point and puts the month first: the
        // file's own form wins where it is clear.
        FormatSettings fs;
        // A month-first locale. Day-first or ISO dates in a file must still win over it.
        fs.shortDateFormat = "mm/dd/yyyy";
        const ImportResult read = readimportdata(bytes(c.file), true, fs);
        ASSERT_TRUE(read.ok()) << read.error;
        ASSERT_EQ(read.brews.size(), 1u);
        const ImportedBrew& b = read.brews[0];
        EXPECT_TRUE(b.problems.empty()) << problems(b);
        EXPECT_EQ(b.fields.num, 7);
        EXPECT_EQ(b.fields.kit, "Caf\xE9 stout");
        // The old Mac file's 01/03/2024 has nothing proving day first, so the month-first locale
        // decides. 45294 is 58 days before 45352.
        if (std::string_view(c.what).starts_with("an old Mac"))
            EXPECT_EQ(b.fields.down, 45294); // 3 January: month first, as the user's locale
        else
            EXPECT_EQ(b.fields.down, 45352);
        EXPECT_EQ(b.fields.alc, 4.8);
        EXPECT_EQ(b.fields.water, 23.5);
        // Every line break inside the cell, whether CRLF, LF or CR alone, comes back as CRLF.
        EXPECT_EQ(b.fields.notes, "Two\r\nlines");
    }
}

TEST(ForeignCsv, DatesFollowTheFileThenTheLocale)
{
    const std::string header = "Kit Name,Date Down,Date Bottled,Min Use By\r\n";
    struct Case {
        const char* what;
        std::string rows;
        FormatSettings fs;
        TDateTime down;
    };
    FormatSettings monthfirst;
    monthfirst.shortDateFormat = "mm/dd/yyyy";
    // Only the Date Down value is checked. In the third case, the 20 in the Date Bottled column
    // proves day first for Date Down as well.
    const Case cases[] = {
        { "the locale decides when the file does not", "a,01/03/2024,,\r\n", FormatSettings(), 45352 },
        { "... month first", "a,01/03/2024,,\r\n", monthfirst, 45294 },
        { "a day over 12 elsewhere in the file proves day first", "a,01/03/2024,20/03/2024,\r\n", monthfirst,
            45352 },
        { "ISO always", "a,2024-03-01,,\r\n", monthfirst, 45352 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ImportResult read = readcsvbrews(header + c.rows, c.fs);
        ASSERT_TRUE(read.ok()) << read.error;
        EXPECT_EQ(read.brews.at(0).fields.down, c.down);
        EXPECT_TRUE(read.brews[0].problems.empty()) << problems(read.brews[0]);
    }
}

TEST(ForeignCsv, EmptyRowsAndTooManyBrews)
{
    std::string text = "Brew Number,Kit Name,Notes\r\n";
    for (int i = 0; i < 1000; ++i)
        text += ",,\r\n";
    text += "1,Kit,\r\n;;\r\n";
    const ImportResult read
        = readcsvbrews("Brew Number;Kit Name;Notes\r\n;;\r\n1;Kit;\r\n", FormatSettings());
    ASSERT_TRUE(read.ok()) << read.error;
    EXPECT_EQ(read.brews.size(), 1u);
    EXPECT_EQ(read.notes, std::vector<std::string> { "1 empty record passed over" });
    // All 1000 empty comma rows are reported in a single note.
    const ImportResult many = readcsvbrews(text.substr(0, text.size() - 4), FormatSettings());
    EXPECT_EQ(many.notes, std::vector<std::string> { "1000 empty records passed over" });

    std::string huge = "Brew Number,Kit Name,Notes\r\n";
    // The loop makes importbrewmax + 1 rows, one more than allowed.
    for (std::size_t i = 0; i <= importbrewmax; ++i)
        huge += "1,k,\r\n";
    const ImportResult refused = readcsvbrews(huge, FormatSettings());
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.error, toomanybrewstext());
    EXPECT_EQ(refused.line, importbrewmax + 2);
    // A long file can be stopped on its way.
    const ImportResult stopped
        = readcsvbrews(huge, FormatSettings(), [](std::size_t, std::size_t) { return false; });
    EXPECT_TRUE(stopped.cancelled);
    EXPECT_TRUE(stopped.brews.empty());
}
