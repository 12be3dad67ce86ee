#include "interchange/importfile.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>

#include "interchange/beerxmlreader.h"
#include "interchange/csvimport.h"
#include "interchange/recipeimport.h"

namespace {

// An XML document starts with "<", after a byte-order mark and white space.
bool looksxml(const QByteArray& data)
{
    qsizetype at = data.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    while (at < data.size() && (data[at] == ' ' || data[at] == '\t' || data[at] == '\r' || data[at] == '\n'))
        ++at;
    return (at < data.size() && data[at] == '<') || data.startsWith("\xFF\xFE")
        || data.startsWith("\xFE\xFF");
}

ImportResult fromrecipes(const BeerXmlRead& read, bool metric, const FormatSettings& fs)
{
    if (!read.error.empty())
        return importfailure(read.error, read.line);
    ImportResult result;
    result.brews.reserve(read.recipes.size());
    for (const BeerRecipe& recipe : read.recipes)
        result.brews.push_back(brewfromrecipe(recipe, metric, fs));
    return result;
}

} // namespace

ImportResult readimportdata(const QByteArray& data, bool metric, const FormatSettings& fs)
{
    if (data.trimmed().isEmpty())
        return importfailure("The file is empty.", 0);
    if (looksxml(data))
        return fromrecipes(readbeerxml(data), metric, fs);
    const std::string_view bytes(data.constData(), static_cast<std::size_t>(data.size()));
    if (lookslikecsv(bytes))
        return readcsvbrews(bytes, fs);
    return importfailure("This is neither a BeerXML file nor a CSV export of brews.", 1);
}

ImportResult readimportfile(const std::string& path, bool metric, const FormatSettings& fs)
{
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        return importfailure("The file could not be opened: " + file.errorString().toStdString(), 0);
    if (file.size() > importsizelimit)
        return importfailure("The file is larger than " + std::to_string(importsizelimit >> 20)
                + " MiB, more than any brew log holds; it is not read.",
            0);
    const QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return importfailure("The file could not be read: " + file.errorString().toStdString(), 0);
    return readimportdata(data, metric, fs);
}

std::string importerrortext(const std::string& path, const ImportResult& result)
{
    std::string text = "\"" + QFileInfo(QString::fromStdString(path)).fileName().toStdString() + "\"";
    if (result.line > 0)
        text += ", line " + std::to_string(result.line);
    return text + ": " + result.error;
}
