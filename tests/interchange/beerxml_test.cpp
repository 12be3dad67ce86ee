// BeerXML documents: what the export writes, files in the styles of other
// programs, and every kind of bad input.
#include <QXmlStreamReader>

#include <signal.h>
#include <sys/resource.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "interchange/beerxmlreader.h"
#include "interchange/importplan.h"
#include "interchangefixture.h"
#include "tests/support/tempfolder.h"

namespace {

// Reads a named fixture through the same entry point as a user's import, passing true and default
// FormatSettings.
ImportResult readfixture(const std::string& name)
{
    return readimportfile(fixture(name), true, FormatSettings());
}

// The text of every element named `tag`, in document order.
std::vector<QString> tagtexts(const QByteArray& xml, const QString& tag)
{
    // One entry is created per matching element, even when that element has no text, so
    // empty.size() counts the matching elements.
    std::vector<QString> texts;
    QXmlStreamReader reader(xml);
    int inside = 0; // depth within the element being read
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            // Inside a matching element, nested start tags only deepen the count. An element named
            // tag within another is therefore folded into the outer entry instead of starting a
            // new one.
            if (inside > 0)
                ++inside;
            else if (reader.name() == tag) {
                texts.emplace_back();
                inside = 1;
            }
        } else if (reader.isEndElement() && inside > 0) {
            // Dropping back to depth zero ends the element, so text after it goes to no entry
            // until the next match.
            --inside;
        } else if (reader.isCharacters() && inside > 0 && !reader.isWhitespace()) {
            texts.back() += reader.text();
        }
    }
    // A parse error fails the calling test, but the texts gathered before the error are still
    // returned.
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    return texts;
}

} // namespace

// Two recipes, one full and one with only a kit name, must each get every record strict BeerXML
// readers need. The output must start with the declaration, a newline and then RECIPES.
TEST(BeerXmlExport, DeclarationFirstAndEveryRecordStrictReadersExpect)
{
    BrewFields bare; // nothing given but the kit
    bare.kit = "Muntons Bitter";
    const QByteArray xml = beerxmlof(listof({ fullbrew(), bare }));
    EXPECT_TRUE(xml.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<RECIPES>"));
    EXPECT_EQ(tagtexts(xml, "RECIPE").size(), 2u);
    for (const char* tag : { "STYLE", "EQUIPMENT", "HOPS", "FERMENTABLES", "MISCS", "YEASTS", "WATERS",
             "MASH", "MASH_STEPS", "BREWER", "BOIL_TIME" }) {
        SCOPED_TRACE(tag);
        EXPECT_EQ(tagtexts(xml, tag).size(), 2u);
    }
    // Every record says its version.
    EXPECT_EQ(
        tagtexts(xml, "VERSION").size(), 2u * 4 /* recipe, style, equipment, mash */ + 4 + 1 + 3 + 1 + 0);
}

// For a bare brew, values the record marks as not given must be left out, and none of the three
// sentinel texts may appear. BATCH_SIZE, which the recipe and its equipment require, is written as
// 23 in both, and the notes say it was assumed.
TEST(BeerXmlExport, ValuesNotGivenAreLeftOutNeverWrittenAsSentinels)
{
    BrewFields bare;
    bare.kit = "Muntons Bitter";
    const QByteArray xml = beerxmlof(listof({ bare }));
    // The trailing < matches only a value ending in -1 at its closing tag, not -1 inside longer
    // text.
    for (const char* sentinel : { "-1<", "-10000", "1900" })
        EXPECT_FALSE(xml.contains(sentinel)) << sentinel;
    for (const char* tag : { "OG", "FG", "DATE", "ABV", "PRIMARY_AGE", "PRIMARY_TEMP", "TASTE_RATING" })
        EXPECT_TRUE(tagtexts(xml, tag).empty()) << tag;
    // Required in the recipe and its equipment, so there: the usual kit
    // volume, and the notes say so.
    EXPECT_EQ(tagtexts(xml, "BATCH_SIZE"), (std::vector<QString> { "23", "23" }));
    EXPECT_TRUE(tagtexts(xml, "NOTES").at(0).startsWith("Batch size 23 L assumed"));
}

// Markup characters in text are written as entities, the single byte 0xE9 comes out as the two
// UTF-8 bytes shown, and a control character becomes a space.
TEST(BeerXmlExport, TextIsEscapedAndUtf8)
{
    BrewFields f = fullbrew();
    f.batchname = "Tom & Anna's <best> \"caf\xE9\"";
    // The literal is split after \x01 so that the following b is not taken as part of the hex
    // escape.
    f.notes = "a\x01"
              "b";
    const QByteArray xml = beerxmlof(listof({ f }));
    EXPECT_TRUE(xml.contains("<NAME>Tom &amp; Anna's &lt;best&gt; &quot;caf\xC3\xA9&quot;</NAME>"))
        << xml.left(300).toStdString();
    EXPECT_TRUE(tagtexts(xml, "NOTES").at(0).startsWith("a b\n\n")); // a control character XML cannot hold
}

// .xml is added unless the name already ends in it, in either letter case, and only the last path
// component counts.
TEST(BeerXmlExport, FileNameGetsXml)
{
    EXPECT_EQ(beerxmlfilename("/home/b/brews"), "/home/b/brews.xml");
    EXPECT_EQ(beerxmlfilename("/home/b/brews.xml"), "/home/b/brews.xml");
    EXPECT_EQ(beerxmlfilename("/home/b/brews.XML"), "/home/b/brews.XML");
    EXPECT_EQ(beerxmlfilename("/home/b.xml/brews"), "/home/b.xml/brews.xml");
}

// Writing into an existing folder succeeds and gives a file the importer reads back. Writing into
// a folder that does not exist fails and fills in the error text.
TEST(BeerXmlExport, FileIsReplacedWholeOrLeftAlone)
{
    TempFolder folder;
    const RecordList list = listof({ fullbrew() });
    std::string error;
    ASSERT_TRUE(writebeerxmlfile(folder.file("out.xml"), pointers(list), true, error));
    EXPECT_TRUE(readimportfile(folder.file("out.xml"), true, FormatSettings()).ok());
    EXPECT_FALSE(writebeerxmlfile(folder.file("missing/out.xml"), pointers(list), true, error));
    EXPECT_FALSE(error.empty());
}

// A fixture written by a desktop program with extension tags maps onto one brew. Entities in names
// and notes are decoded, grain makes it an extract brew, and the fermentables are listed one per
// line.
TEST(BeerXmlImport, DesktopProgramWithEveryRecordAndExtensionTags)
{
    const ImportResult read = readfixture("desktop-program.xml");
    ASSERT_TRUE(read.ok()) << read.error;
    ASSERT_EQ(read.brews.size(), 1u);
    const ImportedBrew& b = read.brews[0];
    const BrewFields& f = b.fields;
    EXPECT_EQ(f.batchname, "Bob's Amber & Rye");
    EXPECT_EQ(f.kit, "Pale Liquid Extract");
    EXPECT_EQ(f.recordtype, kindExtract); // grain in it
    // Fermentable lines are joined with CR LF, each one holding the name, the amount and kg.
    EXPECT_EQ(f.extracts, "Crystal 60 0.453592 kg\r\nRye Malt 0.9 kg");
    EXPECT_DOUBLE_EQ(f.fermkgused, 0.45359237 + 0.9);
    EXPECT_EQ(f.water, 20.81976479);
    EXPECT_EQ(f.origgrav, 1052);
    EXPECT_EQ(f.finalgrav, 1012);
    EXPECT_EQ(f.down, 45352);
    EXPECT_EQ(f.days1, 7);
    EXPECT_EQ(f.days2, 14);
    EXPECT_EQ(f.brewtemp, 19.4444);
    EXPECT_EQ(f.yeast, "American Ale");
    EXPECT_EQ(f.add1, "Whirlfloc");
    EXPECT_EQ(f.primingsugar, "Corn sugar");
    EXPECT_EQ(f.alc, 5.24);
    EXPECT_EQ(f.notes, "Brewed with Tom & Anna.\r\nPitched at 19 <20> degrees; \"good\" start.");
    EXPECT_EQ(f.appearance + f.aroma + f.taste, 39); // 38.5 rounded
}

// A Latin-1 file with nested record sets yields two brews. Values that cannot be read stay at
// their not-given markers and each adds one problem text, while the brew is still imported.
TEST(BeerXmlImport, Latin1NestedSetsMissingRecordsAndUnreadableValues)
{
    FormatSettings fs; // day first, as the file's date
    const ImportResult read = readimportfile(fixture("latin1-nested.xml"), true, fs);
    ASSERT_TRUE(read.ok()) << read.error;
    ASSERT_EQ(read.brews.size(), 2u);
    const BrewFields& noel = read.brews[0].fields;
    // The text fields hold single Latin-1 bytes, as in the expected strings, not UTF-8.
    EXPECT_EQ(noel.batchname, "Bi\xE8re de No\xEBl");
    EXPECT_EQ(noel.notes, "\xC0 go\xFBter \xE0 No\xEBl.");
    EXPECT_EQ(noel.kit, "Brewferm Christmas");
    EXPECT_EQ(noel.recordtype, kindKit);
    EXPECT_EQ(noel.brewsugar, "Candi sugar");
    EXPECT_EQ(noel.kgused, 1);
    EXPECT_EQ(noel.down, 45275); // 15 December 2023
    EXPECT_EQ(noel.primingsugar, "Force carbonation");
    EXPECT_EQ(noel.water, 20);
    EXPECT_TRUE(read.brews[0].problems.empty());
    const ImportedBrew& second = read.brews[1];
    EXPECT_EQ(second.fields.down, nodate);
    EXPECT_EQ(second.fields.origgrav, notgivenint);
    // Each problem quotes the raw text from the file, with the OG problem listed before the date
    // problem.
    EXPECT_EQ(second.problems,
        (std::vector<std::string> {
            "OG \"heavy\" could not be read", "date \"Dec 2023\" could not be read" }));
}

// A single RECIPE with no RECIPES around it, preceded by a byte order mark, still reads as one
// brew.
TEST(BeerXmlImport, LoneRecipeWithByteOrderMark)
{
    const ImportResult read = readfixture("lone-recipe.xml");
    ASSERT_TRUE(read.ok()) << read.error;
    ASSERT_EQ(read.brews.size(), 1u);
    const BrewFields& f = read.brews[0].fields;
    EXPECT_EQ(f.kit, "Coopers Irish Stout");
    EXPECT_EQ(f.recordtype, kindKit); // one Extract, spray malt is Dry Extract
    EXPECT_EQ(f.extracts, "Dark spray malt 0.5 kg");
    EXPECT_EQ(f.down, 45235); // 2023-11-05, the time dropped
    EXPECT_EQ(f.finalgrav, 1014);
    EXPECT_EQ(f.notes, "Roasty, smooth.");
}

// Each kind of bad document must fail with a message that starts as given, report the given line,
// and return no brews. A line of 0 goes with errors that are not tied to any line.
TEST(BeerXmlImport, BadInputIsRefusedWithTheLine)
{
    // substr(0, 14) ends just after <RECIPE><NAME> (8 plus 6 characters), so &brew; lands as the
    // name's text.
    const std::string recipe = "<RECIPE><NAME>x</NAME></RECIPE>";
    struct Case {
        const char* what;
        std::string document;
        std::string error; // the start of the message
        std::size_t line;
    };
    // Any DOCTYPE that declares entities gets the same refusal, whether the entity is external or
    // a nested expansion, and a reference to an outside DTD gets its own message. An undeclared
    // entity with no DTD at all is reported as plain malformed XML.
    const Case cases[] = {
        { "empty", "", "The file is empty.", 0 },
        { "white space only", "  \r\n\r\n", "The file is empty.", 0 },
        { "not XML", "Dear brewer,\nhello.", "This is neither a BeerXML file nor a CSV export of brews.", 1 },
        { "markup that is not XML", "<html>\n<body><p>Hi<br></body></html>", "This is not well-formed XML",
            2 },
        { "XML that is not BeerXML", "<?xml version=\"1.0\"?>\n<invoice><total>3</total></invoice>",
            "This XML file holds no BeerXML RECIPE records.", 2 },
        { "truncated", "<?xml version=\"1.0\"?>\n<RECIPES>\n<RECIPE><NAME>Half",
            "The file ends before its last record is closed", 3 },
        { "external entity",
            "<?xml version=\"1.0\"?>\n<!DOCTYPE RECIPES [<!ENTITY x SYSTEM "
            "\"file:///etc/passwd\">]>\n<RECIPES>"
            "<RECIPE><NAME>&x;</NAME></RECIPE></RECIPES>",
            "The file declares XML entities", 2 },
        { "entity expansion",
            "<?xml version=\"1.0\"?>\n<!DOCTYPE RECIPES [\n<!ENTITY a \"aaaaaaaaaa\">\n"
            "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">\n<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">\n"
            "<!ENTITY d "
            "\"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\">\n]>\n<RECIPES><RECIPE><NAME>&d;&d;&d;</NAME></RECIPE>"
            "</RECIPES>",
            "The file declares XML entities", 7 },
        { "an entity from an outside DTD",
            "<?xml version=\"1.0\"?>\n<!DOCTYPE RECIPES SYSTEM \"http://example.com/beer.dtd\">\n<RECIPES>\n"
                + recipe.substr(0, 14) + "&brew;" + recipe.substr(14) + "</RECIPES>",
            "The file refers to an outside document type definition", 2 },
        { "an entity never declared",
            "<?xml version=\"1.0\"?>\n<RECIPES>\n" + recipe.substr(0, 14) + "&brew;" + recipe.substr(14)
                + "</RECIPES>",
            "This is not well-formed XML", 3 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // readimportdata takes the bytes directly, so none of these cases touches the disk.
        const ImportResult read = readimportdata(bytes(c.document), true, FormatSettings());
        ASSERT_FALSE(read.ok());
        EXPECT_TRUE(read.error.starts_with(c.error)) << read.error;
        EXPECT_EQ(read.line, c.line);
        EXPECT_TRUE(read.brews.empty());
    }
}

// Cutting a three-record export to two thirds of its bytes leaves a record open. This must be
// reported as truncation at a line well into the text, not as some other refusal.
TEST(BeerXmlImport, TheSampleCutShortIsRefused)
{
    const RecordList sample = listof({ fullbrew(), fullbrew(), fullbrew() });
    const QByteArray xml = beerxmlof(sample);
    const ImportResult read = readimportdata(xml.left(xml.size() * 2 / 3), true, FormatSettings());
    ASSERT_FALSE(read.ok());
    EXPECT_TRUE(read.error.starts_with("The file ends before its last record is closed"));
    EXPECT_GT(read.line, 50u);
}

// A file past the size limit is refused by its size alone, before any of it is read.
TEST(ImportFile, RefusesAFileAboveTheSizeLimitUnread)
{
    TempFolder folder;
    const std::string path = folder.file("huge.xml");
    std::ofstream(path) << "<RECIPES>";
    std::filesystem::resize_file(path, std::uintmax_t(2) << 30); // 2 GiB, sparse
    const ImportResult read = readimportfile(path, true, FormatSettings());
    ASSERT_FALSE(read.ok());
    // The error names the file by its base name only, in quotes.
    EXPECT_EQ(importerrortext(path, read),
        "\"huge.xml\": The file is larger than 512 MiB, more than any brew log holds; it is not read.");
}

// importerrortext gives the quoted base name, then the line when one is set, then the message. A
// missing file gives an opening error instead.
TEST(ImportFile, ErrorNamesTheFileAndLine)
{
    ImportResult bad = importfailure("This is not an XML file.", 3);
    EXPECT_EQ(importerrortext("/home/b/brews.xml", bad), "\"brews.xml\", line 3: This is not an XML file.");
    TempFolder folder;
    const ImportResult missing = readimportfile(folder.file("none.xml"), true, FormatSettings());
    EXPECT_TRUE(missing.error.starts_with("The file could not be opened")) << missing.error;
}

// The exported NAME falls back from the batch name to the kit when the batch name is blank or
// white space only. When both are blank it becomes "Brew No." followed by the number.
TEST(BeerXmlExport, NamesAreNeverBlank)
{
    struct Case {
        const char* batchname;
        const char* kit;
        const char* name;
    };
    const Case cases[] = {
        { "Summer", "Coopers Lager", "Summer" },
        { "   ", "Coopers Lager", "Coopers Lager" },
        { "", "  ", "Brew No. 5" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BrewFields f;
        f.num = 5;
        f.batchname = c.batchname;
        f.kit = c.kit;
        EXPECT_EQ(tagtexts(beerxmlof(listof({ f })), "NAME").at(0), c.name);
    }
}

// Batch numbers from the file are kept on import when they are free in the target list. A number
// already taken, 22 here, moves to 23, and the other numbers stay.
TEST(BeerXmlImport, BatchNumbersComeBackWhenFree)
{
    std::vector<BrewFields> brews;
    for (std::int32_t num : { 1, 2, 22, 296, 900 }) {
        BrewFields f = fullbrew();
        f.num = num;
        f.batchname = "Brew " + std::to_string(num);
        brews.push_back(f);
    }
    const ImportResult read = readimportdata(beerxmlof(listof(brews)), true, FormatSettings());
    ASSERT_TRUE(read.ok()) << read.error;
    BrewFields taken = fullbrew();
    taken.num = 22;
    taken.batchname = "Already here";
    // The same read brews are planned twice: once into an empty list and once into a list already
    // holding number 22.
    for (const auto& [list, numbers] :
        { std::pair { RecordList(), std::vector<std::int32_t> { 1, 2, 22, 296, 900 } },
            std::pair { listof({ taken }), std::vector<std::int32_t> { 1, 2, 23, 296, 900 } } }) {
        const ImportPlan plan = planimport(read.brews, list);
        std::vector<std::int32_t> got;
        for (const PlannedBrew& p : plan)
            got.push_back(p.number);
        EXPECT_EQ(got, numbers);
    }
}

namespace {

// The gravity a program that computes it from the ingredients shows: each
// fermentable's points (weight times yield times 384 points per kilogram
// in a litre) over the batch size.
double computedgravity(const QByteArray& xml)
{
    // Adds up the points of each FERMENTABLE from its AMOUNT and YIELD and divides by the recipe's
    // BATCH_SIZE. With no batch size it returns 0.
    QXmlStreamReader reader(xml);
    double points = 0, batch = 0, amount = 0, yield = 0;
    QString inside;
    while (!reader.atEnd()) {
        reader.readNext();
        // A new fermentable clears the previous one's figures, so a fermentable with no YIELD adds
        // no points.
        if (reader.isStartElement() && reader.name() == u"FERMENTABLE")
            amount = yield = 0;
        else if (reader.isStartElement() && reader.name() == u"AMOUNT" && inside == u"FERMENTABLE")
            amount = reader.readElementText().toDouble();
        else if (reader.isStartElement() && reader.name() == u"YIELD")
            yield = reader.readElementText().toDouble();
        else if (reader.isStartElement() && reader.name() == u"BATCH_SIZE" && inside == u"RECIPE")
            batch = reader.readElementText().toDouble();
        else if (reader.isEndElement() && reader.name() == u"FERMENTABLE")
            points += amount * yield / 100 * 384;
        // inside is updated after the checks above, so AMOUNT and BATCH_SIZE are tested against
        // the last FERMENTABLE or RECIPE opened before them.
        if (reader.isStartElement() && (reader.name() == u"FERMENTABLE" || reader.name() == u"RECIPE"))
            inside = reader.name().toString();
    }
    // For example, 1.7 kg at a 78% yield gives 1.7 × 0.78 × 384 ≈ 509.2 points. Over 23 L that is
    // about 22.1, so the result is 1 + 22.1 / 1000 ≈ 1.022.
    return batch > 0 ? 1 + points / batch / 1000 : 0;
}

} // namespace

// For each kind of brew, a reader that computes the OG from the exported fermentables must land
// within 0.002 of the brew's own OG. Any kit weight or batch size the export had to work out or
// assume is explained in the notes, and on import those added lines and the assumed size are
// dropped again.
TEST(BeerXmlExport, ReadersThatComputeTheGravityLandOnTheBrewsOwn)
{
    struct Case {
        const char* what;
        std::function<void(BrewFields&)> brew;
        double og; // what such a reader shows
        std::string notes; // the lines added to the notes
    };
    const Case cases[] = {
        { "kit weight worked out from the OG, the sugar and the water", [](BrewFields&) {}, 1.046,
            "Kit weight 0.173 kg worked out from the OG 1.046, the other fermentables and 23 L, taking an "
            "extract "
            "yield of 78% for the kit: the brew log does not record the kit's weight." },
        { "no water: the usual kit volume", [](BrewFields& f) { f.water = notgivenreal; }, 1.046,
            "Batch size 23 L assumed, a usual kit's volume: the brew log does not record this brew's.\n"
            "Kit weight 0.173 kg worked out from the OG 1.046, the other fermentables and 23 L, taking an "
            "extract "
            "yield of 78% for the kit: the brew log does not record the kit's weight." },
        { "a big brew of a strong kit",
            [](BrewFields& f) {
                f.origgrav = 1080;
                f.water = 40;
            },
            1.080, "" },
        { "no OG: the usual kit weight",
            [](BrewFields& f) {
                f.origgrav = notgivenint;
                f.extracts.clear();
                f.kgused = notgivenreal;
            },
            1 + 1.7 * 0.78 * 384 / 23 / 1000,
            "Kit weight 1.7 kg assumed, a usual kit's weight: the brew log records no kit weight, and no OG "
            "to work one out from." },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BrewFields f = fullbrew();
        f.notes = "Good.";
        c.brew(f);
        const RecordList list = listof({ f });
        const QByteArray xml = beerxmlof(list);
        // The 0.002 tolerance covers rounding of the weights and yields written to the file.
        EXPECT_NEAR(computedgravity(xml), c.og, 0.002);
        if (!c.notes.empty()) {
            EXPECT_EQ(tagtexts(xml, "NOTES").at(0), QString::fromStdString("Good.\n\n" + c.notes));
        }
        // What was worked out stays out of the brew when it comes back.
        const ImportResult read = readimportdata(xml, true, FormatSettings());
        ASSERT_TRUE(read.ok()) << read.error;
        EXPECT_EQ(read.brews.at(0).fields.notes, "Good.");
        // water is compared with the brew's own value even when it was not given, so an assumed 23
        // L must not come back.
        EXPECT_EQ(read.brews[0].fields.water, f.water);
    }
}

// With the process file size limit lowered to 64 KiB, a 300-brew export must fail with the
// system's error text and leave no file behind.
TEST(BeerXmlExport, AFailedWriteSaysWhatTheSystemSays)
{
    TempFolder folder;
    const RecordList list = listof(std::vector<BrewFields>(300, fullbrew()));
    // A file size limit stands in for a full disk: the system refuses the
    // write past it, as it does on a full disk.
    struct sigaction ignore = {}, old = {};
    ignore.sa_handler = SIG_IGN;
    // SIGXFSZ is ignored so that a write past the limit fails with an error, instead of the signal
    // killing the test process.
    sigaction(SIGXFSZ, &ignore, &old);
    rlimit saved = {};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit limit = saved;
    limit.rlim_cur = 64 * 1024;
    setrlimit(RLIMIT_FSIZE, &limit);
    std::string error;
    const bool written = writebeerxmlfile(folder.file("out.xml"), pointers(list), true, error);
    // The old limit and signal action are restored before any check, so later tests write freely
    // even when this one fails.
    setrlimit(RLIMIT_FSIZE, &saved);
    sigaction(SIGXFSZ, &old, nullptr);
    EXPECT_FALSE(written);
    // This is the system's text for a write past the file size limit (EFBIG), passed through
    // unchanged.
    EXPECT_EQ(error, "File too large.");
    EXPECT_FALSE(std::filesystem::exists(folder.file("out.xml")));
}
