#include "interchange/beerxmlreader.h"

#include <QByteArray>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>
#include <string_view>

#include "interchange/beerxmltext.h"

namespace {

// The element of our own around several top-level sets.
constexpr QStringView wrapperstart = u"<MALVORA_SETS>";
constexpr QStringView wrapperend = u"</MALVORA_SETS>";

// Records of one kind kept in a recipe; more are counted, not kept.
constexpr std::size_t recordsmax = 1000;
// Unreadable values named in a recipe's notes.
constexpr std::size_t unreadablemax = 50;

// Steps through the document and keeps count of the depth of elements; an
// element deeper than the limit stops the read with an error.
class XmlCursor {
public:
    XmlCursor(QXmlStreamReader& xml, int depthmax)
        : xml_(xml)
        , depthmax_(depthmax)
    {
    }
    QXmlStreamReader& xml() { return xml_; }
    int depth() const { return depth_; }

    QXmlStreamReader::TokenType next()
    {
        const QXmlStreamReader::TokenType token = xml_.readNext();
        if (token == QXmlStreamReader::StartElement && ++depth_ > depthmax_)
            xml_.raiseError(QString("Elements are nested more than %1 levels deep, which no brewing file "
                                    "needs; it is not read.")
                                .arg(beerxmldepthmax));
        else if (token == QXmlStreamReader::EndElement)
            --depth_;
        else if (token == QXmlStreamReader::EntityReference)
            xml_.raiseError(
                QString("The file refers to an XML entity \"%1\" that it does not define; it is not "
                        "read.")
                    .arg(xml_.name()));
        return xml_.hasError() ? QXmlStreamReader::Invalid : token;
    }
    // Moves to the next child element of the current one; false at its end.
    bool nextchild()
    {
        for (;;) {
            const QXmlStreamReader::TokenType token = next();
            if (token == QXmlStreamReader::StartElement)
                return true;
            if (token == QXmlStreamReader::EndElement || token == QXmlStreamReader::Invalid)
                return false;
        }
    }
    // Passes over the rest of the current element.
    void skip()
    {
        toend([](QXmlStreamReader::TokenType) {});
    }
    // The text of the current element and of any elements inside it, up to
    // its end tag; at most beerxmltextmax characters are kept.
    QString text()
    {
        QString text;
        toend([&](QXmlStreamReader::TokenType token) {
            if (token == QXmlStreamReader::Characters && text.size() < beerxmltextmax)
                text += xml_.text().left(beerxmltextmax - text.size());
        });
        return text.trimmed();
    }

private:
    // Reads up to the current element's end tag, handing every token but
    // the tags to `visit`.
    template <typename Visit> void toend(Visit visit)
    {
        for (int open = 1; open > 0;) {
            const QXmlStreamReader::TokenType token = next();
            if (token == QXmlStreamReader::StartElement)
                ++open;
            else if (token == QXmlStreamReader::EndElement)
                --open;
            else if (token == QXmlStreamReader::Invalid)
                return;
            else
                visit(token);
        }
    }

    QXmlStreamReader& xml_;
    int depthmax_;
    int depth_ = 0;
};

class RecipeReader {
public:
    explicit RecipeReader(XmlCursor& cursor)
        : cursor_(cursor)
    {
    }

    // Reads the RECIPE the reader stands on, up to its end tag.
    BeerRecipe read()
    {
        BeerRecipe r;
        r.type.clear();
        while (cursor_.nextchild()) {
            const std::string_view tag = tagname();
            if (tag == "NAME")
                r.name = text();
            else if (tag == "TYPE")
                r.type = text();
            else if (tag == "BATCH_SIZE")
                r.batchsize = number(tag, r, { "L" });
            else if (tag == "BOIL_SIZE")
                r.boilsize = number(tag, r, { "L" });
            else if (tag == "OG")
                r.og = number(tag, r, { "SG" });
            else if (tag == "FG")
                r.fg = number(tag, r, { "SG" });
            else if (tag == "DATE")
                r.date = text();
            else if (tag == "PRIMARY_AGE")
                r.primaryage = number(tag, r, { "days", "day" });
            else if (tag == "SECONDARY_AGE")
                r.secondaryage = number(tag, r, { "days", "day" });
            else if (tag == "PRIMARY_TEMP")
                r.primarytemp = number(tag, r,
                    { "\xC2\xB0"
                      "C",
                        "C" });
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
                r.abv = number(tag, r, { "%" });
            else if (tag == "MALVORA_KIND")
                r.malvorakind = text();
            else if (tag == "MALVORA_FERMENTABLES_KG")
                r.malvorafermentables = number(tag, r);
            else if (tag == "MALVORA_NUMBER")
                r.malvoranumber = whole(tag, r);
            else if (tag == "MALVORA_ADDED_NOTES")
                r.malvoraaddednotes = static_cast<std::size_t>(std::max(0, whole(tag, r).value_or(0)));
            else if (tag == "MALVORA_NO_VOLUME")
                r.malvoranovolume = boolean(tag, r).value_or(false);
            else if (tag == "FERMENTABLES")
                records("FERMENTABLE", r, r.fermentables, [&] { return fermentable(r); });
            else if (tag == "YEASTS")
                records("YEAST", r, r.yeasts, [&] { return yeast(); });
            else if (tag == "MISCS")
                records("MISC", r, r.miscs, [&] { return misc(r); });
            else if (tag == "HOPS")
                hops(r);
            else
                cursor_.skip();
        }
        return r;
    }

private:
    // The current element's name in capitals, read into a buffer of the
    // reader's own: no allocation for the millions of tags of a big file.
    std::string_view tagname()
    {
        const QStringView name = cursor_.xml().name();
        const qsizetype size = std::min<qsizetype>(name.size(), sizeof tag_);
        for (qsizetype i = 0; i < size; ++i) {
            const char16_t c = name[i].unicode();
            tag_[i] = c >= u'a' && c <= u'z' ? char(c - 32) : c < 0x80 ? char(c) : '?';
        }
        return { tag_, static_cast<std::size_t>(size) };
    }
    std::string text() { return cursor_.text().toStdString(); }
    static void unreadable(std::string_view tag, const QString& value, BeerRecipe& r)
    {
        if (r.unreadable.size() < unreadablemax)
            r.unreadable.push_back(std::string(tag) + " \"" + value.left(40).toStdString() + "\"");
    }
    // A number, which may be followed by one of the units the tag is in
    // ("5.1 %", "1.050 SG").
    std::optional<double> number(
        std::string_view tag, BeerRecipe& r, std::initializer_list<const char*> units = {})
    {
        const QString value = cursor_.text();
        if (value.isEmpty())
            return std::nullopt;
        QStringView digits = value;
        for (const char* unit : units) {
            const QString u = QString::fromUtf8(unit);
            if (digits.endsWith(u, Qt::CaseInsensitive)) {
                digits = digits.chopped(u.size()).trimmed();
                break;
            }
        }
        bool ok = false;
        const double result = digits.toDouble(&ok);
        if (ok && std::isfinite(result))
            return result;
        unreadable(tag, value, r);
        return std::nullopt;
    }
    std::optional<std::int32_t> whole(std::string_view tag, BeerRecipe& r)
    {
        const QString value = cursor_.text();
        bool ok = false;
        const int result = value.toInt(&ok);
        if (ok)
            return result;
        if (!value.isEmpty())
            unreadable(tag, value, r);
        return std::nullopt;
    }
    std::optional<bool> boolean(std::string_view tag, BeerRecipe& r)
    {
        const QString value = cursor_.text();
        if (value.isEmpty())
            return std::nullopt;
        if (value.compare(u"TRUE", Qt::CaseInsensitive) == 0 || value == u"1")
            return true;
        if (value.compare(u"FALSE", Qt::CaseInsensitive) == 0 || value == u"0")
            return false;
        unreadable(tag, value, r);
        return std::nullopt;
    }
    template <typename Record, typename ReadOne>
    void records(std::string_view name, BeerRecipe& r, std::vector<Record>& into, ReadOne readone)
    {
        while (cursor_.nextchild()) {
            if (tagname() != name) {
                cursor_.skip();
            } else if (into.size() < recordsmax) {
                into.push_back(readone());
            } else {
                ++r.overflow;
                cursor_.skip();
            }
        }
    }
    void hops(BeerRecipe& r)
    {
        while (cursor_.nextchild()) {
            r.hops += tagname() == "HOP";
            cursor_.skip();
        }
    }
    BeerFermentable fermentable(BeerRecipe& r)
    {
        BeerFermentable f;
        std::optional<double> weight;
        while (cursor_.nextchild()) {
            const std::string_view tag = tagname();
            if (tag == "NAME")
                f.name = text();
            else if (tag == "TYPE")
                f.type = text();
            else if (tag == "AMOUNT")
                f.amount = number("FERMENTABLE AMOUNT", r, { "kg" });
            else if (tag == "WEIGHT") // what some writers use for the amount
                weight = number("FERMENTABLE WEIGHT", r, { "kg" });
            else if (tag == "MALVORA_KIT")
                f.kit = boolean(tag, r).value_or(false);
            else
                cursor_.skip();
        }
        if (!f.amount)
            f.amount = weight;
        return f;
    }
    BeerYeast yeast()
    {
        BeerYeast y;
        while (cursor_.nextchild()) {
            const std::string_view tag = tagname();
            if (tag == "NAME")
                y.name = text();
            else if (tag == "TYPE")
                y.type = text();
            else if (tag == "FORM")
                y.form = text();
            else
                cursor_.skip();
        }
        return y;
    }
    BeerMisc misc(BeerRecipe& r)
    {
        BeerMisc m;
        while (cursor_.nextchild()) {
            const std::string_view tag = tagname();
            if (tag == "NAME")
                m.name = text();
            else if (tag == "TYPE")
                m.type = text();
            else if (tag == "USE")
                m.use = text();
            else if (tag == "AMOUNT")
                m.amount = number("MISC AMOUNT", r, { "kg" });
            else
                cursor_.skip();
        }
        return m;
    }

    XmlCursor& cursor_;
    char tag_[40];
};

std::string xmlerror(const QXmlStreamReader& xml)
{
    switch (xml.error()) {
    case QXmlStreamReader::PrematureEndOfDocumentError:
        return "The file ends before its last record is closed: it may have been cut short.";
    case QXmlStreamReader::NotWellFormedError:
        return xml.lineNumber() <= 1 && xml.columnNumber() <= 1
            ? "This is not an XML file."
            : "This is not well-formed XML (" + xml.errorString().toStdString() + ").";
    case QXmlStreamReader::CustomError:
        return xml.errorString().toStdString();
    default:
        return "The XML could not be read (" + xml.errorString().toStdString() + ").";
    }
}

// One pass over the document's text. `wrapped`: the text has been put inside
// an element of our own, so that several top-level sets make one document;
// `skip` recipes were handed on by an earlier pass.
class DocumentPass {
public:
    // `Text` is the document as a QString, or as UTF-8 in a QByteArray.
    template <typename Text>
    DocumentPass(const Text& text, bool wrapped, std::size_t skip, const RecipeSink& sink,
        const ImportProgress& progress)
        : xml_(text)
        , cursor_(xml_, beerxmldepthmax + (wrapped ? 1 : 0))
        , wrapped_(wrapped)
        , skip_(skip)
        , sink_(sink)
        , progress_(progress)
        , total_(static_cast<std::size_t>(text.size()))
    {
        // Entities are refused below before they are used; the limit is a
        // second guard should a declaration slip through.
        xml_.setEntityExpansionLimit(1024);
    }

    BeerXmlRead run();
    // The pass failed at the top level after a whole element: the file may
    // be several sets one after the other.
    bool moresets() const
    {
        return !wrapped_ && !doctype_ && rootclosed_ && cursor_.depth() == 0
            && xml_.error() == QXmlStreamReader::NotWellFormedError;
    }

private:
    bool doctype();
    // Text between the top-level sets: refused, on the line where it starts.
    BeerXmlRead strayline()
    {
        const QStringView text = xml_.text();
        const qsizetype first
            = std::find_if(text.begin(), text.end(), [](QChar c) { return !c.isSpace(); }) - text.begin();
        BeerXmlRead read
            = failure("This is not well-formed XML (text between the file's top-level elements).");
        read.line = read.line - static_cast<std::size_t>(text.count(u'\n'))
            + static_cast<std::size_t>(text.left(first).count(u'\n'));
        return read;
    }
    BeerXmlRead failure(std::string message)
    {
        BeerXmlRead read = result_;
        read.error = std::move(message);
        read.line = static_cast<std::size_t>(xml_.lineNumber());
        return read;
    }

    QXmlStreamReader xml_;
    XmlCursor cursor_;
    bool wrapped_;
    std::size_t skip_;
    const RecipeSink& sink_;
    const ImportProgress& progress_;
    std::size_t total_;
    BeerXmlRead result_;
    bool doctype_ = false;
    bool rootclosed_ = false;
};

// False when the document type declaration is refused (the error is raised).
bool DocumentPass::doctype()
{
    doctype_ = true;
    if (!xml_.entityDeclarations().isEmpty() || xml_.text().contains(u"<!ENTITY")) {
        xml_.raiseError("The file declares XML entities, which brewing files never use; it is not read.");
        return false;
    }
    // Entities of an outside definition would be left unread in silence: the
    // file is refused instead, and nothing is fetched.
    if (!xml_.dtdSystemId().isEmpty() || !xml_.dtdPublicId().isEmpty()) {
        xml_.raiseError(
            "The file refers to an outside document type definition, which brewing files never use; "
            "it is not read.");
        return false;
    }
    return true;
}

BeerXmlRead DocumentPass::run()
{
    bool anyelement = false;
    std::size_t elements = 0;
    while (!xml_.atEnd()) {
        switch (cursor_.next()) {
        case QXmlStreamReader::DTD:
            doctype();
            break;
        case QXmlStreamReader::StartElement:
            anyelement = true;
            if (progress_ && ++elements % 4096 == 0
                && !progress_(static_cast<std::size_t>(xml_.characterOffset()), total_)) {
                result_.stopped = true;
                return result_;
            }
            if (xml_.name().compare(u"RECIPE", Qt::CaseInsensitive) == 0) {
                BeerRecipe recipe = RecipeReader(cursor_).read();
                if (xml_.hasError())
                    break;
                if (++result_.recipes > skip_ && !sink_(std::move(recipe))) {
                    result_.stopped = true;
                    return result_;
                }
            }
            break;
        case QXmlStreamReader::EndElement:
            rootclosed_ = rootclosed_ || cursor_.depth() == 0;
            break;
        case QXmlStreamReader::Characters:
            if (wrapped_ && cursor_.depth() == 1 && !xml_.isWhitespace())
                return strayline();
            break;
        default:
            break;
        }
    }
    // The end tag of our own element closing an open one: the file ends
    // before its last element is closed.
    if (wrapped_ && xml_.error() == QXmlStreamReader::NotWellFormedError
        && static_cast<std::size_t>(xml_.characterOffset()) + wrapperend.size() >= total_)
        return failure("The file ends before its last record is closed: it may have been cut short.");
    if (xml_.hasError())
        return failure(xmlerror(xml_));
    if (!anyelement)
        return failure("This is not an XML file.");
    if (result_.recipes == 0)
        return failure("This XML file holds no BeerXML RECIPE records.");
    return result_;
}

// The document with its top-level elements inside one of our own, put on
// the first line after the XML declaration, so that line numbers stay.
QString wrapped(const QString& text)
{
    const qsizetype end = text.startsWith(u"<?xml") ? text.indexOf(u"?>") : -1;
    const qsizetype at = end < 0 ? 0 : end + 2;
    QString document;
    document.reserve(text.size() + 32);
    document += QStringView(text).left(at);
    document += wrapperstart;
    document += QStringView(text).mid(at);
    document += wrapperend;
    return document;
}

QByteArray wrapped(const QByteArray& utf8)
{
    const qsizetype bom = utf8.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    const qsizetype end = utf8.mid(bom, 5) == "<?xml" ? utf8.indexOf("?>") : -1;
    const qsizetype at = end < 0 ? bom : end + 2;
    QByteArray document;
    document.reserve(utf8.size() + 32);
    document += QByteArrayView(utf8).first(at);
    document += wrapperstart.toUtf8();
    document += QByteArrayView(utf8).sliced(at);
    document += wrapperend.toUtf8();
    return document;
}

} // namespace

BeerXmlRead readbeerxml(const QByteArray& document, const RecipeSink& sink, const ImportProgress& progress)
{
    const XmlText text = decodexml(document);
    if (!text.error.empty()) {
        BeerXmlRead read;
        read.error = text.error;
        read.line = text.line;
        return read;
    }
    const auto readtext = [&](const auto& document) {
        DocumentPass pass(document, false, 0, sink, progress);
        const BeerXmlRead read = pass.run();
        if (read.error.empty() || !pass.moresets())
            return read;
        return DocumentPass(wrapped(document), true, read.recipes, sink, progress).run();
    };
    return text.isutf8 ? readtext(text.utf8) : readtext(text.text);
}
