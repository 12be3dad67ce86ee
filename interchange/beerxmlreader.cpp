#include "interchange/beerxmlreader.h"

#include <QByteArray>
#include <QXmlStreamReader>

#include <cmath>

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
            const QString tag = tagname();
            if (tag == u"NAME")
                r.name = text();
            else if (tag == u"TYPE")
                r.type = text();
            else if (tag == u"BATCH_SIZE")
                r.batchsize = number(tag, r);
            else if (tag == u"BOIL_SIZE")
                r.boilsize = number(tag, r);
            else if (tag == u"OG")
                r.og = number(tag, r);
            else if (tag == u"FG")
                r.fg = number(tag, r);
            else if (tag == u"DATE")
                r.date = text();
            else if (tag == u"PRIMARY_AGE")
                r.primaryage = number(tag, r);
            else if (tag == u"SECONDARY_AGE")
                r.secondaryage = number(tag, r);
            else if (tag == u"PRIMARY_TEMP")
                r.primarytemp = number(tag, r);
            else if (tag == u"PRIMING_SUGAR_NAME")
                r.primingsugarname = text();
            else if (tag == u"FORCED_CARBONATION")
                r.forcedcarbonation = boolean(tag, r);
            else if (tag == u"NOTES")
                r.notes = text();
            else if (tag == u"TASTE_NOTES")
                r.tastenotes = text();
            else if (tag == u"TASTE_RATING")
                r.tasterating = number(tag, r);
            else if (tag == u"ABV")
                r.abv = number(tag, r);
            else if (tag == u"MALVORA_KIND")
                r.malvorakind = text();
            else if (tag == u"MALVORA_FERMENTABLES_KG")
                r.malvorafermentables = number(tag, r);
            else if (tag == u"FERMENTABLES")
                records(u"FERMENTABLE", [&] { r.fermentables.push_back(fermentable(r)); });
            else if (tag == u"YEASTS")
                records(u"YEAST", [&] { r.yeasts.push_back(yeast()); });
            else if (tag == u"MISCS")
                records(u"MISC", [&] { r.miscs.push_back(misc(r)); });
            else
                xml_.skipCurrentElement();
        }
        return r;
    }

private:
    // Moves to the next child element of the current one; false at its end.
    bool nextchild() { return xml_.readNextStartElement(); }
    QString tagname() const { return xml_.name().toString().toUpper(); }
    std::string text()
    {
        return xml_.readElementText(QXmlStreamReader::IncludeChildElements).trimmed().toStdString();
    }
    std::optional<double> number(const QString& tag, BeerRecipe& r)
    {
        const QString value = xml_.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
        if (value.isEmpty())
            return std::nullopt;
        bool ok = false;
        const double result = value.toDouble(&ok);
        if (ok && std::isfinite(result))
            return result;
        r.unreadable.push_back(tag.toStdString() + " \"" + value.left(40).toStdString() + "\"");
        return std::nullopt;
    }
    std::optional<bool> boolean(const QString& tag, BeerRecipe& r)
    {
        const QString value = xml_.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
        if (value.isEmpty())
            return std::nullopt;
        if (value.compare(u"TRUE", Qt::CaseInsensitive) == 0 || value == u"1")
            return true;
        if (value.compare(u"FALSE", Qt::CaseInsensitive) == 0 || value == u"0")
            return false;
        r.unreadable.push_back(tag.toStdString() + " \"" + value.left(40).toStdString() + "\"");
        return std::nullopt;
    }
    template <typename ReadOne> void records(QStringView name, ReadOne readone)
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
            const QString tag = tagname();
            if (tag == u"NAME")
                f.name = text();
            else if (tag == u"TYPE")
                f.type = text();
            else if (tag == u"AMOUNT")
                f.amount = number("FERMENTABLE AMOUNT", r);
            else if (tag == u"MALVORA_KIT")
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
            const QString tag = tagname();
            if (tag == u"NAME")
                y.name = text();
            else if (tag == u"TYPE")
                y.type = text();
            else if (tag == u"FORM")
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
            const QString tag = tagname();
            if (tag == u"NAME")
                m.name = text();
            else if (tag == u"TYPE")
                m.type = text();
            else if (tag == u"USE")
                m.use = text();
            else if (tag == u"AMOUNT")
                m.amount = number("MISC AMOUNT", r);
            else
                xml_.skipCurrentElement();
        }
        return m;
    }

    QXmlStreamReader& xml_;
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
