#include "interchange/beerxmlreader.h"

#include <QByteArray>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>
#include <string_view>

namespace {

class RecipeReader {
public:
    explicit RecipeReader(QXmlStreamReader& xml)
        : xml_(xml)
    {
    }

    // Reads the RECIPE the reader stands on, up to its end tag.
    BeerRecipe read()
    {
        BeerRecipe r;
        r.type.clear();
        while (nextchild()) {
            const std::string_view tag = tagname();
            if (tag == "NAME")
                r.name = text();
            else if (tag == "TYPE")
                r.type = text();
            else if (tag == "BATCH_SIZE")
                r.batchsize = number(tag, r);
            else if (tag == "BOIL_SIZE")
                r.boilsize = number(tag, r);
            else if (tag == "OG")
                r.og = number(tag, r);
            else if (tag == "FG")
                r.fg = number(tag, r);
            else if (tag == "DATE")
                r.date = text();
            else if (tag == "PRIMARY_AGE")
                r.primaryage = number(tag, r);
            else if (tag == "SECONDARY_AGE")
                r.secondaryage = number(tag, r);
            else if (tag == "PRIMARY_TEMP")
                r.primarytemp = number(tag, r);
            else if (tag == "PRIMING_SUGAR_NAME")
                r.primingsugarname = text();
            else if (tag == "FORCED_CARBONATION")
                r.forcedcarbonation = boolean(tag, r);
            else if (tag == "NOTES")
                r.notes = text();
            else if (tag == "TASTE_NOTES")
                r.tastenotes = text();
            else if (tag == "TASTE_RATING")
                r.tasterating = number(tag, r);
            else if (tag == "ABV")
                r.abv = number(tag, r);
            else if (tag == "MALVORA_KIND")
                r.malvorakind = text();
            else if (tag == "MALVORA_FERMENTABLES_KG")
                r.malvorafermentables = number(tag, r);
            else if (tag == "FERMENTABLES")
                records("FERMENTABLE", [&] { r.fermentables.push_back(fermentable(r)); });
            else if (tag == "YEASTS")
                records("YEAST", [&] { r.yeasts.push_back(yeast()); });
            else if (tag == "MISCS")
                records("MISC", [&] { r.miscs.push_back(misc(r)); });
            else
                xml_.skipCurrentElement();
        }
        return r;
    }

private:
    // Moves to the next child element of the current one; false at its end.
    bool nextchild() { return xml_.readNextStartElement(); }
    // The current element's name in capitals, read into a buffer of the
    // reader's own: no allocation for the millions of tags of a big file.
    std::string_view tagname()
    {
        const QStringView name = xml_.name();
        const qsizetype size = std::min<qsizetype>(name.size(), sizeof tag_);
        for (qsizetype i = 0; i < size; ++i) {
            const char16_t c = name[i].unicode();
            tag_[i] = c >= u'a' && c <= u'z' ? char(c - 32) : c < 0x80 ? char(c) : '?';
        }
        return { tag_, static_cast<std::size_t>(size) };
    }
    QString elementtext() { return xml_.readElementText(QXmlStreamReader::IncludeChildElements).trimmed(); }
    std::string text() { return elementtext().toStdString(); }
    static void unreadable(std::string_view tag, const QString& value, BeerRecipe& r)
    {
        r.unreadable.push_back(std::string(tag) + " \"" + value.left(40).toStdString() + "\"");
    }
    std::optional<double> number(std::string_view tag, BeerRecipe& r)
    {
        const QString value = elementtext();
        if (value.isEmpty())
            return std::nullopt;
        bool ok = false;
        const double result = value.toDouble(&ok);
        if (ok && std::isfinite(result))
            return result;
        unreadable(tag, value, r);
        return std::nullopt;
    }
    std::optional<bool> boolean(std::string_view tag, BeerRecipe& r)
    {
        const QString value = elementtext();
        if (value.isEmpty())
            return std::nullopt;
        if (value.compare(u"TRUE", Qt::CaseInsensitive) == 0 || value == u"1")
            return true;
        if (value.compare(u"FALSE", Qt::CaseInsensitive) == 0 || value == u"0")
            return false;
        unreadable(tag, value, r);
        return std::nullopt;
    }
    template <typename ReadOne> void records(std::string_view name, ReadOne readone)
    {
        while (nextchild()) {
            if (tagname() == name)
                readone();
            else
                xml_.skipCurrentElement();
        }
    }
    BeerFermentable fermentable(BeerRecipe& r)
    {
        BeerFermentable f;
        while (nextchild()) {
            const std::string_view tag = tagname();
            if (tag == "NAME")
                f.name = text();
            else if (tag == "TYPE")
                f.type = text();
            else if (tag == "AMOUNT")
                f.amount = number("FERMENTABLE AMOUNT", r);
            else if (tag == "MALVORA_KIT")
                f.kit = boolean(tag, r).value_or(false);
            else
                xml_.skipCurrentElement();
        }
        return f;
    }
    BeerYeast yeast()
    {
        BeerYeast y;
        while (nextchild()) {
            const std::string_view tag = tagname();
            if (tag == "NAME")
                y.name = text();
            else if (tag == "TYPE")
                y.type = text();
            else if (tag == "FORM")
                y.form = text();
            else
                xml_.skipCurrentElement();
        }
        return y;
    }
    BeerMisc misc(BeerRecipe& r)
    {
        BeerMisc m;
        while (nextchild()) {
            const std::string_view tag = tagname();
            if (tag == "NAME")
                m.name = text();
            else if (tag == "TYPE")
                m.type = text();
            else if (tag == "USE")
                m.use = text();
            else if (tag == "AMOUNT")
                m.amount = number("MISC AMOUNT", r);
            else
                xml_.skipCurrentElement();
        }
        return m;
    }

    QXmlStreamReader& xml_;
    char tag_[40];
};

BeerXmlRead failure(const QXmlStreamReader& xml, std::string message)
{
    BeerXmlRead read;
    read.error = std::move(message);
    read.line = static_cast<std::size_t>(xml.lineNumber());
    return read;
}

std::string xmlerror(const QXmlStreamReader& xml)
{
    switch (xml.error()) {
    case QXmlStreamReader::PrematureEndOfDocumentError:
        return "The file ends before its last record is closed: it may have been cut short.";
    case QXmlStreamReader::NotWellFormedError:
        return xml.lineNumber() <= 1 && xml.columnNumber() <= 1
            ? "This is not an XML file."
            : "This is not well-formed XML (" + xml.errorString().toStdString() + ").";
    default:
        return "The XML could not be read (" + xml.errorString().toStdString() + ").";
    }
}

} // namespace

BeerXmlRead readbeerxml(const QByteArray& document)
{
    QXmlStreamReader xml(document);
    // Entities are refused below before they are used; the limit is a second
    // guard should a declaration slip through.
    xml.setEntityExpansionLimit(1024);
    BeerXmlRead read;
    bool anyelement = false;
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::DTD:
            if (!xml.entityDeclarations().isEmpty() || xml.text().contains(u"<!ENTITY"))
                return failure(
                    xml, "The file declares XML entities, which brewing files never use; it is not read.");
            // Entities of an outside definition would be left unread in
            // silence: the file is refused instead, and nothing is fetched.
            if (!xml.dtdSystemId().isEmpty() || !xml.dtdPublicId().isEmpty())
                return failure(xml,
                    "The file refers to an outside document type definition, which brewing files never use; "
                    "it is "
                    "not read.");
            break;
        case QXmlStreamReader::EntityReference:
            return failure(xml,
                "The file refers to an XML entity \"" + xml.name().toString().toStdString()
                    + "\" that it does not define; it is not read.");
        case QXmlStreamReader::StartElement:
            anyelement = true;
            if (xml.name().compare(u"RECIPE", Qt::CaseInsensitive) == 0)
                read.recipes.push_back(RecipeReader(xml).read());
            break;
        default:
            break;
        }
    }
    if (xml.hasError())
        return failure(xml, xmlerror(xml));
    if (!anyelement)
        return failure(xml, "This is not an XML file.");
    if (read.recipes.empty())
        return failure(xml, "This XML file holds no BeerXML RECIPE records.");
    return read;
}
