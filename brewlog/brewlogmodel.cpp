/*
 * Presents the BrewLog to Qt views as a flat table and registers as the log's observer for as long
 * as the model lives. The log's begin and end calls are turned into Qt's reset, row insert, row
 * remove and layout signals. Ends of resets, inserts and removes, and changes of a single row,
 * also emit brewschanged after the Qt signal.
 */
#include "brewlog/brewlogmodel.h"

#include <QCoreApplication>

#include "mainform/brewrows.h"
#include "platform/qtext.h"

namespace {

// Sized by positioncolumn, the model's column count; the texts are translated in the TForm1
// context when headers are asked for.
const char* const headings[positioncolumn] = { "No.", "Brew Name", "Down", "Bottled", "Days1", "Days2",
    "Brew tmp", "Alc %", "Min use by", "Max use by" };

} // namespace

BrewLogModel::BrewLogModel(BrewLog& log, const FormatSettings& fs, QObject* parent)
    : QAbstractTableModel(parent)
    , log_(log)
    , fs_(fs)
{
    log_.setobserver(this);
}

BrewLogModel::~BrewLogModel()
{
    // Unregistered so the log never calls a destroyed model.
    log_.setobserver(nullptr);
}

int BrewLogModel::rowCount(const QModelIndex& parent) const
{
    // A flat table: an item with a valid parent has no child rows.
    return parent.isValid() ? 0 : int(log_.records().size());
}

int BrewLogModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : positioncolumn;
}

QVariant BrewLogModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const BrewRef& brew = log_.records()[std::size_t(index.row())];
    // The id, not the row, names a brew for views, since rows shift when brews are added, removed
    // or reordered.
    if (role == BrewIdRole)
        return QVariant::fromValue<qulonglong>(brew.id());
    if (role == Qt::DisplayRole)
        return toqs(brewrowtexts(*brew, fs_)[std::size_t(index.column())]);
    return {};
}

QVariant BrewLogModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= positioncolumn)
        return {};
    return QCoreApplication::translate("TForm1", headings[section]);
}

void BrewLogModel::beginreset()
{
    beginResetModel();
}

void BrewLogModel::endreset()
{
    endResetModel();
    emit brewschanged();
}

void BrewLogModel::begininsert(std::size_t first, std::size_t count)
{
    // Qt wants the last row inclusive: first 4, count 2 announces rows 4 and 5.
    beginInsertRows({}, int(first), int(first + count) - 1);
}

void BrewLogModel::endinsert()
{
    endInsertRows();
    emit brewschanged();
}

void BrewLogModel::beginremove(std::size_t position)
{
    beginRemoveRows({}, int(position), int(position));
}

void BrewLogModel::endremove()
{
    endRemoveRows();
    emit brewschanged();
}

void BrewLogModel::changed(std::size_t position)
{
    // The whole row, from column 0 to the last one, is announced as changed.
    emit dataChanged(index(int(position), 0), index(int(position), positioncolumn - 1));
    emit brewschanged();
}

void BrewLogModel::beginreorder()
{
    // Layout signals keep the rows but tell views to remap their persistent indexes to the new
    // order.
    emit layoutAboutToBeChanged();
}

void BrewLogModel::endreorder()
{
    emit layoutChanged();
}
