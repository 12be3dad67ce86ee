/*
 * Lists the Cellar's brews as a Qt table. The model holds CellarEntry values and builds each
 * cell's text only when the view asks, so every entry's record pointer must stay valid while it is
 * shown. setentries swaps in a new list with a full reset. rearrange keeps the view's selection by
 * following each persistent index to its brew id and then to that brew's new row. setdark,
 * setreadinglook and setnow change only how rows look, and each emits dataChanged for the cells it
 * affects instead of resetting.
 */
#include "cellar/cellarmodel.h"

#include <QColor>
#include <QFont>

#include "base/formatsettings.h"
#include "cellar/cellarreadings.h"
#include "mainform/brewrows.h"
#include "platform/qtext.h"

namespace {

// A date that givendate rejects leaves the cell blank rather than showing a formatted date.
QString datetext(TDateTime date, const FormatSettings& fs)
{
    return givendate(date) ? toqs(formatdate(date, fs)) : QString();
}

// Colours that read well on a light base and on a dark one; brews bottled
// without use-by dates keep the palette's own text colour.
QVariant statecolour(CellarState state, bool dark)
{
    // Bottled falls through to an empty QVariant, so the view uses the palette's own text colour.
    switch (state) {
    case CellarState::pastbest:
        return QColor(dark ? "#ff8a80" : "#b3261e");
    case CellarState::ready:
        return QColor(dark ? "#7ee08f" : "#1b7a34");
    case CellarState::conditioning:
        return QColor(dark ? "#f2c14e" : "#8a5300");
    case CellarState::fermenting:
        return QColor(dark ? "#8ab4f8" : "#1f5fad");
    case CellarState::bottled:
        break;
    }
    // Reached only for a value outside the enum.
    return {};
}

} // namespace

CellarModel::CellarModel(const FormatSettings& fs, QObject* parent)
    : QAbstractTableModel(parent)
    , fs_(fs)
{
}

void CellarModel::setentries(std::vector<CellarEntry> entries)
{
    // A reset because the new list may differ in length and content. The view loses its selection,
    // so callers restore it afterwards, as CellarTab::fill does.
    beginResetModel();
    entries_ = std::move(entries);
    endResetModel();
}

void CellarModel::rearrange(std::vector<CellarEntry> entries)
{
    // This has to come before entries_ changes, because the persistent indexes must be read
    // against the old rows to learn which brew each one points at.
    emit layoutAboutToBeChanged();
    const QModelIndexList before = persistentIndexList();
    std::vector<BrewId> brews;
    brews.reserve(std::size_t(before.size()));
    for (const QModelIndex& index : before)
        brews.push_back(entries_[std::size_t(index.row())].id);
    entries_ = std::move(entries);
    QModelIndexList after;
    after.reserve(before.size());
    for (qsizetype i = 0; i < before.size(); ++i) {
        // Each brew is found again in the new order. If old row 2 held brew 7 and brew 7 is now
        // first, the index moves to row 0 in the same column. A brew that is gone gets an invalid
        // index and drops out of the selection.
        const int row = rowof(brews[std::size_t(i)]);
        after.append(row < 0 ? QModelIndex() : index(row, before[i].column()));
    }
    changePersistentIndexList(before, after);
    emit layoutChanged();
}

void CellarModel::setreadinglook(int stabledays, bool plato)
{
    stabledays_ = stabledays;
    plato_ = plato;
    // The range from the gravity column to the days column covers both places where the verdict
    // text uses stabledays and plato. An empty list is skipped because index(-1, ...) would be
    // invalid.
    if (!entries_.empty())
        emit dataChanged(index(0, gravitycol), index(rowCount() - 1, dayscol));
}

void CellarModel::setnow(UtcSeconds now)
{
    now_ = now;
    // Only the gravity column shows reading ages, so only it needs repainting.
    if (!entries_.empty())
        emit dataChanged(index(0, gravitycol), index(rowCount() - 1, gravitycol));
}

// A linear scan that only compares ids and never reads a record, so it is fine when the record is
// gone. It returns the first match.
int CellarModel::rowof(BrewId id) const
{
    for (std::size_t row = 0; row < entries_.size(); ++row)
        if (entries_[row].id == id)
            return int(row);
    return -1;
}

void CellarModel::setdark(bool dark)
{
    // Returns early so a palette change that keeps the same brightness causes no repaint.
    if (dark == dark_)
        return;
    dark_ = dark;
    if (!entries_.empty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, columncount - 1), { Qt::ForegroundRole });
}

int CellarModel::rowCount(const QModelIndex& parent) const
{
    // A flat table: a valid parent has no children.
    return parent.isValid() ? 0 : int(entries_.size());
}

int CellarModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : columncount;
}

QVariant CellarModel::data(const QModelIndex& index, int role) const
{
    // The row check turns an index left over from before a reset into an empty result.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const CellarEntry& entry = entries_[std::size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        return celltext(entry, index.column());
    case Qt::ToolTipRole:
        // The columns whose text may be cut short; the gravity's verdict.
        if (index.column() == namecol || index.column() == dayscol)
            return celltext(entry, index.column());
        if (index.column() == gravitycol && entry.readings)
            return toqs(verdicttext(entry.readings->verdict, stabledays_, plato_));
        return {};
    case Qt::ForegroundRole:
        if (index.column() == statuscol)
            return statecolour(entry.state, dark_);
        // A brew ready to bottle stands out among those in the fermenter.
        if (index.column() == gravitycol && entry.stable())
            return statecolour(CellarState::ready, dark_);
        return {};
    case Qt::FontRole:
        if (index.column() == statuscol) {
            // A default-constructed font with bold set, for the status column only.
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    case Qt::TextAlignmentRole:
        // The number columns are right-aligned.
        if (index.column() == numcol || index.column() == alccol)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    default:
        return {};
    }
}

QString CellarModel::celltext(const CellarEntry& entry, int column) const
{
    // Requires entry.rec to be non-null. setentries' caller promises the record stays unchanged
    // while it is shown.
    const tbaccrec& rec = *entry.rec;
    switch (column) {
    case statuscol:
        return toqs(cellarstatename(entry.state));
    case numcol:
        // A brew number of zero or less shows as blank.
        return rec.num > 0 ? QString::number(rec.num) : QString();
    case namecol:
        return toqs(brewname(rec));
    case bottledcol:
        // A fermenting brew has no bottled date on or before today, so its bottled cell stays
        // empty.
        return entry.state == CellarState::fermenting ? QString() : datetext(rec.bottled, fs_);
    case minubcol:
        return datetext(rec.minub, fs_);
    case maxubcol:
        return datetext(rec.maxub, fs_);
    case alccol:
        // Alcohol is shown with one decimal, or blank when not given.
        return isnotgiven(rec.alc) ? QString() : toqs(formatfixed(rec.alc, 1, fs_));
    case gravitycol:
        return entry.readings ? toqs(cellargravitytext(*entry.readings, now_, plato_)) : QString();
    case dayscol:
        return toqs(cellardaystext(entry, stabledays_, plato_));
    default:
        return {};
    }
}

QVariant CellarModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    // The headings follow the order of the Column enum, so headings[section] is the heading for
    // that column.
    static const char* const headings[columncount]
        = { "Status", "Brew No.", "Name", "Gravity", "Bottled", "Min use by", "Max use by", "Alc %", "Days" };
    // A section outside 0 to columncount - 1 gets an empty QVariant.
    return section >= 0 && section < columncount ? tr(headings[section]) : QVariant();
}
