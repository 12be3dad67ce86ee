/*
 * Turns a file or an in-memory buffer into an ImportResult. readimportfile refuses files it cannot
 * open, files over the size limit and read errors. readdata then refuses blank data and chooses
 * the format by content, CSV before XML. XML recipes pass through fromxml one at a time, with
 * their dates queued in a FileDates and applied at the end. Both public entry points turn
 * std::bad_alloc into a failure carrying the memory message.
 */
#include "interchange/importfile.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <new>

#include "interchange/beerxmlreader.h"
#include "interchange/csvimport.h"
#include "interchange/recipeimport.h"

namespace {

bool blank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// An XML document starts with "<", after a byte-order mark and white space;
// UTF-16 text with its mark is XML when it is not a CSV export.
bool looksxml(const QByteArray& data)
{
    // Only the UTF-8 mark is skipped. UTF-16 marks count as XML without looking further, since
    // readdata has already tried CSV.
    qsizetype at = data.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    while (at < data.size() && blank(data[at]))
        ++at;
    return (at < data.size() && data[at] == '<') || data.startsWith("\xFF\xFE")
        || data.startsWith("\xFE\xFF");
}

bool emptyfile(const QByteArray& data)
{
    // An empty buffer counts as empty too, because all_of holds over no elements.
    return std::all_of(data.begin(), data.end(), blank);
}

std::string_view view(const QByteArray& data)
{
    return { data.constData(), static_cast<std::size_t>(data.size()) };
}

// The recipes become brews as they are read, so that a file of many recipes
// never holds them all at once; their dates are read at the end, in the
// order the whole file proves.
ImportResult fromxml(
    const QByteArray& data, bool metric, const FormatSettings& fs, const ImportProgress& progress)
{
    ImportResult result;
    FileDates dates;
    std::size_t empty = 0;
    bool toomany = false;
    const BeerXmlRead read = readbeerxml(
        data,
        [&](BeerRecipe&& recipe) {
            // The index passed is the position the brew will take if kept; returning false from
            // the callback stops the reader.
            ImportedBrew brew = brewfromrecipe(recipe, metric, fs, dates, result.brews.size());
            // A recipe with date text is kept even when nothing else was read from it.
            if (emptybrew(brew) && recipe.date.empty()) {
                ++empty;
                return true;
            }
            // The check comes before the push, so exactly importbrewmax brews are taken and one
            // more stops the read.
            if (result.brews.size() == importbrewmax) {
                toomany = true;
                return false;
            }
            result.brews.push_back(std::move(brew));
            return true;
        },
        progress);
    // A reader error takes precedence over the brew limit, which takes precedence over a cancel by
    // the progress callback.
    if (!read.error.empty())
        return importfailure(read.error, read.line);
    if (toomany)
        return importfailure(toomanybrewstext(), 0);
    if (read.stopped)
        return importcancelled();
    // Dates whose order the file does not prove are read month-first here, and noted when they
    // could be swapped.
    dates.apply(result.brews, DayOrder::monthfirst, true);
    if (empty > 0)
        result.notes.push_back(emptyrecordsnote(empty));
    return result;
}

ImportResult readdata(
    const QByteArray& data, bool metric, const FormatSettings& fs, const ImportProgress& progress)
{
    if (emptyfile(data))
        return importfailure("The file is empty.", 0);
    // CSV is tested first; anything else must look like XML.
    if (lookslikecsv(view(data)))
        return readcsvbrews(view(data), fs, progress);
    if (looksxml(data))
        return fromxml(data, metric, fs, progress);
    return importfailure("This is neither a BeerXML file nor a CSV export of brews.", 1);
}

} // namespace

std::string outofmemorytext()
{
    return "There is not enough memory to read this file. Close other programs, or split the file into "
           "smaller ones, and try again.";
}

ImportResult readimportdata(
    const QByteArray& data, bool metric, const FormatSettings& fs, const ImportProgress& progress)
{
    try {
        return readdata(data, metric, fs, progress);
    } catch (const std::bad_alloc&) {
        return importfailure(outofmemorytext(), 0);
    }
}

ImportResult readimportfile(
    const std::string& path, bool metric, const FormatSettings& fs, const ImportProgress& progress)
{
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        return importfailure("The file could not be opened: " + file.errorString().toStdString(), 0);
    // The size is checked before anything is read; the message gives the limit as 512 MiB.
    if (file.size() > importsizelimit)
        return importfailure("The file is larger than " + std::to_string(importsizelimit >> 20)
                + " MiB, more than any brew log holds; it is not read.",
            0);
    try {
        const QByteArray data = file.readAll();
        // The error is checked after readAll, so data cut short by a read error is refused.
        if (file.error() != QFileDevice::NoError)
            return importfailure("The file could not be read: " + file.errorString().toStdString(), 0);
        return readdata(data, metric, fs, progress);
    } catch (const std::bad_alloc&) {
        return importfailure(outofmemorytext(), 0);
    }
}

std::string importerrortext(const std::string& path, const ImportResult& result)
{
    std::string text = "\"" + QFileInfo(QString::fromStdString(path)).fileName().toStdString() + "\"";
    if (result.line > 0)
        text += ", line " + std::to_string(result.line);
    return text + ": " + result.error;
}
