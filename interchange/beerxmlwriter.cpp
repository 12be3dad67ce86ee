/*
 * Turns brew records into a BeerXML document. Each record goes through recipefromrecord, and
 * RecipeWriter emits one RECIPE element for it, with child elements in a fixed order, inside a
 * single RECIPES root. The XML is built in a memory buffer. It is copied to the device whenever
 * more than 1 MiB is pending and once more at the end, and the first device failure becomes the
 * error, after which nothing more is written. writebeerxmlfile sends the same output through a
 * FileDevice into a WholeFile, which it opens and then commits.
 */
#include "interchange/beerxmlwriter.h"

#include <QBuffer>
#include <QLocale>
#include <QXmlStreamWriter>

#include <cerrno>
#include <cstring>

#include "base/paths.h"
#include "interchange/recipeexport.h"
#include "platform/filedevice.h"
#include "records/wholefile.h"

namespace {

// Text as XML 1.0 allows it: control characters other than tab and line
// feed, which no brewing text needs, become spaces.
QString xmltext(const std::string& utf8)
{
    // Decoding to UTF-16 first lets the loop test each code unit. Multi-byte UTF-8 characters all
    // decode to units of 0x80 or above, so they are never touched.
    QString text = QString::fromUtf8(utf8);
    // Carriage return is replaced too, so "a\r\nb" is written as "a \nb".
    for (QChar& c : text)
        if (c.unicode() < 0x20 && c != u'\t' && c != u'\n')
            c = u' ';
    return text;
}

// What the system said about the device's last failure, in its words; Qt
// keeps "Unknown error" for some failures whose reason is in errno.
std::string systemerror(const QIODevice& device)
{
    // errno is captured before errorString is called, because that call could change errno.
    const int code = errno;
    const QString said = device.errorString();
    if (!said.isEmpty() && said != QStringLiteral("Unknown error"))
        return said.toStdString();
    // Qt's own text wins. strerror is used only when Qt said nothing useful, and the fixed text
    // only when errno is also zero.
    return code != 0 ? std::strerror(code) : "the system gave no reason";
}

QString number(double value)
{
    // The shortest text that reads back as the same double, always with a '.' point whatever the
    // user's locale: 23.5 gives "23.5" and 0.1 gives "0.1". The 'g' format may switch to an
    // exponent for very large or very small values.
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

// Writes one RECIPE element into a writer owned by the caller. It holds only a reference, so the
// writer must outlive it.
class RecipeWriter {
public:
    explicit RecipeWriter(QXmlStreamWriter& xml)
        : xml_(xml)
    {
    }

    // Fields a brew lacks still get their required elements: sizes default to 0, BOIL_TIME is 0,
    // BREWER is empty, and HOPS and WATERS are empty sets. Fields that are purely optional are
    // left out.
    void write(const BeerRecipe& r)
    {
        xml_.writeStartElement("RECIPE");
        text("NAME", r.name);
        version();
        text("TYPE", r.type);
        style();
        equipment(r);
        xml_.writeTextElement("BREWER", QString());
        xml_.writeTextElement("BATCH_SIZE", number(r.batchsize.value_or(0)));
        xml_.writeTextElement("BOIL_SIZE", number(r.boilsize.value_or(0)));
        xml_.writeTextElement("BOIL_TIME", "0");
        xml_.writeEmptyElement("HOPS");
        fermentables(r);
        miscs(r);
        yeasts(r);
        xml_.writeEmptyElement("WATERS");
        mash();
        optionaltext("NOTES", r.notes);
        optionaltext("TASTE_NOTES", r.tastenotes);
        optional("TASTE_RATING", r.tasterating);
        gravity("OG", r.og);
        gravity("FG", r.fg);
        // A secondary age means two stages and a primary age alone means one. With neither, the
        // element is omitted.
        if (r.primaryage || r.secondaryage)
            xml_.writeTextElement("FERMENTATION_STAGES", r.secondaryage ? "2" : "1");
        optional("PRIMARY_AGE", r.primaryage);
        optional("PRIMARY_TEMP", r.primarytemp);
        optional("SECONDARY_AGE", r.secondaryage);
        optionaltext("DATE", r.date);
        if (r.forcedcarbonation)
            xml_.writeTextElement("FORCED_CARBONATION", *r.forcedcarbonation ? "TRUE" : "FALSE");
        optionaltext("PRIMING_SUGAR_NAME", r.primingsugarname);
        optional("ABV", r.abv);
        // Written even when empty, unlike the optional text elements.
        text("MALVORA_KIND", r.malvorakind);
        optional("MALVORA_FERMENTABLES_KG", r.malvorafermentables);
        if (r.malvoranumber)
            xml_.writeTextElement("MALVORA_NUMBER", QString::number(*r.malvoranumber));
        // Zero or a negative count writes nothing.
        if (r.malvoraaddednotes > 0)
            xml_.writeTextElement("MALVORA_ADDED_NOTES", QString::number(r.malvoraaddednotes));
        if (r.malvoranovolume)
            xml_.writeTextElement("MALVORA_NO_VOLUME", "TRUE");
        xml_.writeEndElement();
    }

private:
    void version() { xml_.writeTextElement("VERSION", "1"); }
    void text(const char* tag, const std::string& value) { xml_.writeTextElement(tag, xmltext(value)); }
    // An empty string means the element is absent.
    void optionaltext(const char* tag, const std::string& value)
    {
        if (!value.empty())
            text(tag, value);
    }
    void optional(const char* tag, const std::optional<double>& value)
    {
        if (value)
            xml_.writeTextElement(tag, number(*value));
    }
    // Fixed at three decimals, so 1.05 is written "1.050" and 1.0465 is written "1.047" (rounded).
    void gravity(const char* tag, const std::optional<double>& value)
    {
        if (value)
            xml_.writeTextElement(tag, QString::number(*value, 'f', 3));
    }
    // A neutral style: a brew log does not know the style of a kit.
    void style()
    {
        xml_.writeStartElement("STYLE");
        // Pairs of tag and text, written in this order. The ranges are wide enough that any
        // gravity, bitterness or colour a brew reports falls inside them.
        const char* fields[][2] = { { "NAME", "Unknown" }, { "CATEGORY", "Unknown" }, { "VERSION", "1" },
            { "CATEGORY_NUMBER", "0" }, { "STYLE_LETTER", "A" }, { "STYLE_GUIDE", "None" }, { "TYPE", "Ale" },
            { "OG_MIN", "1.000" }, { "OG_MAX", "1.200" }, { "FG_MIN", "0.990" }, { "FG_MAX", "1.100" },
            { "IBU_MIN", "0" }, { "IBU_MAX", "150" }, { "COLOR_MIN", "0" }, { "COLOR_MAX", "100" } };
        for (const auto& field : fields)
            xml_.writeTextElement(field[0], field[1]);
        xml_.writeEndElement();
    }
    // Repeats the recipe's own boil and batch sizes so the equipment record agrees with them.
    void equipment(const BeerRecipe& r)
    {
        xml_.writeStartElement("EQUIPMENT");
        xml_.writeTextElement("NAME", "Fermenter");
        version();
        xml_.writeTextElement("BOIL_SIZE", number(r.boilsize.value_or(0)));
        xml_.writeTextElement("BATCH_SIZE", number(r.batchsize.value_or(0)));
        xml_.writeEndElement();
    }
    void mash()
    {
        xml_.writeStartElement("MASH");
        xml_.writeTextElement("NAME", "No mash");
        version();
        xml_.writeTextElement("GRAIN_TEMP", "20");
        xml_.writeEmptyElement("MASH_STEPS");
        xml_.writeEndElement();
    }
    void fermentables(const BeerRecipe& r)
    {
        xml_.writeStartElement("FERMENTABLES");
        for (const BeerFermentable& f : r.fermentables) {
            xml_.writeStartElement("FERMENTABLE");
            text("NAME", f.name);
            version();
            text("TYPE", f.type);
            xml_.writeTextElement("AMOUNT", number(f.amount.value_or(0)));
            // The yield depends only on the fermentable's type. Colour is 0 for "Sugar" and 8 for
            // every other type.
            xml_.writeTextElement("YIELD", number(fermentableyield(f.type)));
            xml_.writeTextElement("COLOR", f.type == "Sugar" ? "0" : "8");
            if (f.kit)
                xml_.writeTextElement("MALVORA_KIT", "TRUE");
            xml_.writeEndElement();
        }
        xml_.writeEndElement();
    }
    void miscs(const BeerRecipe& r)
    {
        xml_.writeStartElement("MISCS");
        for (const BeerMisc& m : r.miscs) {
            xml_.writeStartElement("MISC");
            text("NAME", m.name);
            version();
            text("TYPE", m.type);
            text("USE", m.use);
            xml_.writeTextElement("TIME", "0");
            xml_.writeTextElement("AMOUNT", number(m.amount.value_or(0)));
            xml_.writeTextElement("AMOUNT_IS_WEIGHT", "TRUE");
            xml_.writeEndElement();
        }
        xml_.writeEndElement();
    }
    void yeasts(const BeerRecipe& r)
    {
        xml_.writeStartElement("YEASTS");
        for (const BeerYeast& y : r.yeasts) {
            xml_.writeStartElement("YEAST");
            text("NAME", y.name);
            version();
            text("TYPE", y.type);
            text("FORM", y.form);
            // The amount is the same for every yeast, because a brew record gives no yeast weight.
            xml_.writeTextElement("AMOUNT", "0.006"); // a sachet
            xml_.writeTextElement("AMOUNT_IS_WEIGHT", "TRUE");
            xml_.writeEndElement();
        }
        xml_.writeEndElement();
    }

    QXmlStreamWriter& xml_;
};

} // namespace

// The pointers do not own the records. They stay valid only while the list and its records are
// alive and unchanged.
std::vector<const tbaccrec*> brewpointers(const RecordList& list)
{
    std::vector<const tbaccrec*> brews;
    brews.reserve(list.size());
    for (const auto& rec : list)
        brews.push_back(rec.get());
    return brews;
}

// For callers that need only success or failure; the error text is thrown away.
bool writebeerxml(QIODevice& out, const std::vector<const tbaccrec*>& brews, bool metric)
{
    std::string error;
    return writebeerxml(out, brews, metric, error);
}

bool writebeerxml(QIODevice& out, const std::vector<const tbaccrec*>& brews, bool metric, std::string& error)
{
    // The writer writes into memory, which goes to the device in large
    // pieces: much faster than a device write for every tag.
    QByteArray pending;
    // QBuffer writes into `pending`, so the flush can send that array to the device directly.
    QBuffer buffer(&pending);
    buffer.open(QIODevice::WriteOnly);
    QXmlStreamWriter xml(&buffer);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(1);
    // Once an error is recorded, flushing stops writing and only discards, so the first failure's
    // reason is kept.
    const auto flush = [&] {
        if (error.empty() && out.write(pending) != pending.size())
            error = systemerror(out);
        pending.clear();
        // The array has been emptied, so the buffer's position must return to 0. Otherwise the
        // next write would land at the old offset.
        buffer.seek(0);
    };
    xml.writeStartDocument();
    xml.writeStartElement("RECIPES");
    RecipeWriter writer(xml);
    for (const tbaccrec* rec : brews) {
        writer.write(recipefromrecord(*rec, metric));
        // 1 << 20 is 1,048,576 bytes. The check runs after each whole recipe, so a piece can
        // exceed that by one recipe.
        if (pending.size() >= (1 << 20))
            flush();
        // A failed write stops at once, leaving the document unfinished on the device.
        if (!error.empty())
            return false;
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    flush();
    // Fails on a device error or on an error the XML writer recorded.
    return error.empty() && !xml.hasError();
}

// The result comes from the file's open and commit status. The error text is taken from the same
// status.
bool writebeerxmlfile(
    const std::string& path, const std::vector<const tbaccrec*>& brews, bool metric, std::string& error)
{
    WholeFile file(realfileops(), path);
    Status status = file.open();
    if (status.isok()) {
        FileDevice device(file);
        writebeerxml(device, brews, metric);
        status = file.commit();
    }
    error = status.detail();
    return status.isok();
}

std::string beerxmlfilename(const std::string& chosen)
{
    // Only the name part returned by splitpath is tested, in any case: "Brews.XML" is kept as it
    // is and "brews" becomes "brews.xml".
    if (QString::fromStdString(splitpath(chosen).name).endsWith(u".xml", Qt::CaseInsensitive))
        return chosen;
    return chosen + ".xml";
}
