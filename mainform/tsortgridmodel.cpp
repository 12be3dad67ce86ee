/*
 * Keeps the grid's texts as one heap block of QStrings per data row plus a vector of headings, and
 * shows them through QAbstractTableModel with model row r as data row r. The view learns sizes
 * only through m_shownCols and m_shownRows, which syncSize moves toward m_cols and m_rows with one
 * insert or remove per direction. Reads and writes go through filled, which asks the row source
 * for a row whose block is missing. While an update is open, changes only set m_textsChanged, and
 * endUpdate sends the size change and one dataChanged for the whole table.
 */
#include "mainform/tsortgridmodel.h"

#include <algorithm>

namespace {
// Cells and headings outside the table return a reference to this, so it must outlive every
// caller.
const QString emptytext;
}

TSortGridModel::TSortGridModel(QObject* parent)
    : QAbstractTableModel(parent)
{
}

int TSortGridModel::rowCount(const QModelIndex& parent) const
{
    // Reports the shown size, not m_rows, so the view never sees rows before their insert has been
    // announced.
    return parent.isValid() ? 0 : m_shownRows;
}

int TSortGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_shownCols;
}

QVariant TSortGridModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid())
        return {};
    return cell(index.column(), index.row());
}

QVariant TSortGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    return heading(section);
}

void TSortGridModel::resize(int cols, int dataRows)
{
    if (cols == m_cols && dataRows == m_rows)
        return;
    if (cols != m_cols) {
        // Columns change rarely; every row gets a block of the new width.
        int keep = std::min(cols, m_cols);
        // m_cols is set first because newrow sizes each block from it; only keep strings are
        // moved, so a shrink drops the trailing columns.
        m_cols = cols;
        for (Row& row : m_cells) {
            if (!row)
                continue; // the source writes it at the new width
            Row wider = newrow();
            std::move(row.get(), row.get() + keep, wider.get());
            row = std::move(wider);
        }
        m_headings.resize(std::size_t(cols));
    }
    std::size_t oldRows = m_cells.size();
    // Shrinking destroys trailing blocks; growing adds null pointers, which get blocks below only
    // when there is no row source.
    m_cells.resize(std::size_t(dataRows));
    // With a row source, the source writes new rows when they are first read.
    for (std::size_t r = oldRows; r < m_cells.size() && !m_source; ++r)
        m_cells[r] = newrow();
    // Rows added while a source exists are deferred, so the fill scan must restart no later than
    // the old end: growing 10 rows to 15 sets it to at most 10.
    m_deferredFrom = std::min(m_deferredFrom, oldRows);
    m_rows = dataRows;
    if (updating())
        m_textsChanged = true;
    else
        syncSize();
}

// Const yet filling, through the mutable m_cells: the block is made at the current width before
// the source writes its cols() strings into it.
QString* TSortGridModel::filled(int row) const
{
    Row& cells = m_cells[std::size_t(row)];
    if (!cells) {
        cells = newrow();
        m_source(row, cells.get());
    }
    return cells.get();
}

const QString& TSortGridModel::cell(int col, int row) const
{
    return inside(col, row) ? filled(row)[col] : emptytext;
}

void TSortGridModel::setCell(int col, int row, QString text)
{
    if (!inside(col, row))
        return;
    // A write to a deferred row first fills it from the source, then replaces one cell.
    filled(row)[col] = std::move(text);
    if (updating()) {
        m_textsChanged = true;
    } else if (row < m_shownRows && col < m_shownCols) {
        QModelIndex at = index(row, col);
        emit dataChanged(at, at, { Qt::DisplayRole });
    }
}

const QString& TSortGridModel::heading(int col) const
{
    return col >= 0 && col < m_cols ? m_headings[std::size_t(col)] : emptytext;
}

void TSortGridModel::setHeading(int col, QString text)
{
    if (col < 0 || col >= m_cols)
        return;
    m_headings[std::size_t(col)] = std::move(text);
    if (updating())
        m_textsChanged = true;
    else if (col < m_shownCols)
        emit headerDataChanged(Qt::Horizontal, col, col);
}

void TSortGridModel::deferRows(int first)
{
    first = std::max(first, 0);
    for (std::size_t r = std::size_t(first); r < m_cells.size(); ++r)
        m_cells[r].reset();
    m_deferredFrom = std::min(m_deferredFrom, std::size_t(first));
    textsChanged();
}

bool TSortGridModel::fillDeferred(int count)
{
    // Rows that already have a block are skipped without using count: with count 2 and rows 5 to 9
    // deferred except 6, rows 5 and 7 are filled and the scan stops at 8.
    for (; m_deferredFrom < m_cells.size() && count > 0; ++m_deferredFrom) {
        if (!m_cells[m_deferredFrom]) {
            filled(int(m_deferredFrom));
            --count;
        }
    }
    // Stays true while the scan has not reached the end, even if every remaining row is filled;
    // the next call then walks past them and returns false.
    return m_deferredFrom < m_cells.size();
}

void TSortGridModel::permuteRows(const std::vector<std::size_t>& order)
{
    std::vector<Row> rows(m_cells.size());
    // Each block moves once to its new slot: order {2, 0, 1} puts old row 2 first.
    for (std::size_t to = 0; to < order.size(); ++to)
        rows[to] = std::move(m_cells[order[to]]);
    m_cells = std::move(rows);
    m_deferredFrom = 0; // deferred rows, if any, may have moved anywhere
    // The rows keep their places in the view; only what they show changed, so
    // the selection stays on the same row index.
    textsChanged();
}

void TSortGridModel::beginUpdate()
{
    ++m_updateDepth;
}

void TSortGridModel::endUpdate()
{
    // An unmatched endUpdate does nothing, and nested pairs notify only when the outermost one
    // ends.
    if (m_updateDepth == 0 || --m_updateDepth > 0)
        return;
    // The size is synced first so the dataChanged range matches what the view now shows.
    syncSize();
    if (m_textsChanged) {
        m_textsChanged = false;
        textsChanged();
        if (m_cols > 0)
            emit headerDataChanged(Qt::Horizontal, 0, m_cols - 1);
    }
}

void TSortGridModel::textsChanged()
{
    if (updating()) {
        m_textsChanged = true;
        return;
    }
    // An empty table sends nothing, as its corner indexes would be invalid.
    if (m_shownRows > 0 && m_shownCols > 0)
        emit dataChanged(index(0, 0), index(m_shownRows - 1, m_shownCols - 1), { Qt::DisplayRole });
}

// One insert or remove per direction, whatever the number of rows or columns.
void TSortGridModel::syncSize()
{
    if (m_cols > m_shownCols) {
        // The new sections run from the shown count to m_cols - 1: going from 3 to 5 columns
        // inserts 3 and 4 in one call.
        beginInsertColumns({}, m_shownCols, m_cols - 1);
        // The shown count changes between begin and end, so columnCount already reports the new
        // size when the view is told the insert is done.
        m_shownCols = m_cols;
        endInsertColumns();
    } else if (m_cols < m_shownCols) {
        beginRemoveColumns({}, m_cols, m_shownCols - 1);
        m_shownCols = m_cols;
        endRemoveColumns();
    }
    if (m_rows > m_shownRows) {
        beginInsertRows({}, m_shownRows, m_rows - 1);
        m_shownRows = m_rows;
        endInsertRows();
    } else if (m_rows < m_shownRows) {
        beginRemoveRows({}, m_rows, m_shownRows - 1);
        m_shownRows = m_rows;
        endRemoveRows();
    }
}
