/*
 * Keeps a grid's texts in its own model and shows them in a row table view whose header draws the
 * headings. The grid numbers rows from 0, where row 0 is the heading, and model data rows are
 * always one lower: most methods here add or subtract that one. Sorting reads one column's texts,
 * gets an order from sortorder and has the model permute its rows. Searches and type-ahead read
 * cells through cellReader, which maps grid rows back to model rows. After sizes, updates and
 * clicks change, keepSelection puts the current row back in the selection, but it waits while the
 * model is inside an update.
 */
#include "mainform/tsortgrid.h"

#include <QItemSelectionModel>
#include <QMouseEvent>
#include <QStyle>

#include <algorithm>
#include <string_view>
#include <vector>

#include "mainform/tsortgriddelegate.h"
#include "mainform/tsortgridheader.h"
#include "mainform/tsortgridmodel.h"

namespace {

constexpr int defaultRowHeight = 21;
constexpr int defaultColCount = 5;

// A view of the text's UTF-16 units, as long as the QString's size, in the form that the sort and
// search helpers take.
std::u16string_view u16(const QString& text)
{
    return { QStringView(text).utf16(), std::size_t(text.size()) };
}

} // namespace

// Any value other than the named ones falls to left or top; for example taCenter with
// taBottomJustify gives AlignHCenter | AlignBottom.
Qt::Alignment qtalignment(const TFormatOptions& format)
{
    Qt::Alignment horz = format.AlignmentHorz == taRightJustify ? Qt::AlignRight
        : format.AlignmentHorz == taCenter                      ? Qt::AlignHCenter
                                                                : Qt::AlignLeft;
    Qt::Alignment vert = format.AlignmentVert == taBottomJustify ? Qt::AlignBottom
        : format.AlignmentVert == taVerticalCenter               ? Qt::AlignVCenter
                                                                 : Qt::AlignTop;
    return horz | vert;
}

TSortGrid::TSortGrid(QWidget* parent)
    : RowTableView(parent)
{
    m_model = new TSortGridModel(this);
    m_header = new TSortGridHeader(this);
    setHorizontalHeader(m_header);
    setModel(m_model);
    setItemDelegate(new TSortGridDelegate(this));

    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setDefaultRowHeight(defaultRowHeight);

    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setShowGrid(true);
    setWordWrap(false);
    // A cell too narrow for its text ends in an ellipsis: a right-aligned
    // number or date is never shown with its first digits silently cut off.
    setTextElideMode(Qt::ElideRight);
    setCornerButtonEnabled(false);
    setContextMenuPolicy(Qt::PreventContextMenu);

    connect(m_header, &QHeaderView::sectionResized, this, [this] { emit ColumnWidthsChanged(); });

    // Five columns and one data row make RowCount() 2, so moveTo(1, 0) can select a data row from
    // the start.
    m_model->resize(defaultColCount, 1);
    moveTo(1, 0);
}

TSortGrid::~TSortGrid() = default;

int TSortGrid::ColCount() const
{
    return m_model->cols();
}

void TSortGrid::setColCount(int count)
{
    // At least one column stays, and the data rows are kept as they are.
    m_model->resize(std::max(count, 1), m_model->dataRows());
    keepSelection();
}

int TSortGrid::RowCount() const
{
    return m_model->dataRows() + 1;
}

void TSortGrid::setRowCount(int count)
{
    // The count includes the heading row, and the minimum of 2 keeps one data row: setRowCount(1)
    // leaves 1 data row, and setRowCount(10) gives 9.
    m_model->resize(m_model->cols(), std::max(count, 2) - 1);
    keepSelection();
}

QString TSortGrid::Cells(int col, int row) const
{
    return row == 0 ? m_model->heading(col) : m_model->cell(col, row - 1);
}

void TSortGrid::setCells(int col, int row, QString text)
{
    if (row == 0) {
        m_model->setHeading(col, std::move(text));
        // The heading is painted by the header, so the header's viewport needs its own repaint.
        m_header->viewport()->update();
    } else {
        m_model->setCell(col, row - 1, std::move(text));
    }
}

void TSortGrid::setRowSource(std::function<void(int row, QString* cells)> source)
{
    // The model asks for 0-based data rows; the wrapper adds one, so the source sees grid rows
    // from 1.
    m_model->setRowSource([source = std::move(source)](int row, QString* cells) { source(row + 1, cells); });
}

void TSortGrid::DeferRows(int first)
{
    m_model->deferRows(first - 1);
}

bool TSortGrid::FillDeferred(int count)
{
    return m_model->fillDeferred(count);
}

void TSortGrid::beginUpdate()
{
    m_model->beginUpdate();
}

void TSortGrid::endUpdate()
{
    m_model->endUpdate();
    // When updates nest, keepSelection returns at once until the outermost endUpdate has ended the
    // model's update.
    keepSelection();
}

int TSortGrid::Row() const
{
    QModelIndex current = currentIndex();
    // The min keeps the answer inside the data rows even if the current index lies past them; with
    // no current index, the answer is row 1.
    return current.isValid() ? std::min(current.row() + 1, RowCount() - 1) : 1;
}

void TSortGrid::setRow(int row)
{
    moveTo(std::clamp(row, 1, RowCount() - 1), Col());
}

int TSortGrid::Col() const
{
    QModelIndex current = currentIndex();
    return current.isValid() ? current.column() : 0;
}

int TSortGrid::VisibleRowCount() const
{
    // The max of 1 keeps the division below from dividing by zero.
    int height = std::max(verticalHeader()->defaultSectionSize(), 1);
    int fit = viewport()->height() / height;
    int top = std::max(rowAt(0), 0);
    // For example, a 100-pixel viewport with 21-pixel rows fits 4 rows; with 10 model rows and the
    // top one at index 8, 2 rows are counted.
    return std::clamp(m_model->rowCount() - top, 0, fit);
}

bool TSortGrid::MouseToCell(const QPoint& pos, int& col, int& row) const
{
    int atCol = columnAt(pos.x());
    int atRow = rowAt(pos.y());
    if (atCol < 0 || atRow < 0)
        return false;
    col = atCol;
    // rowAt gives a model row, and the grid's rows are one higher.
    row = atRow + 1;
    return true;
}

int TSortGrid::ColWidths(int col) const
{
    return m_header->sectionSize(col);
}

void TSortGrid::setColWidths(int col, int width)
{
    if (col >= 0 && col < ColCount())
        m_header->resizeSection(col, std::max(width, 0));
}

int TSortGrid::DefaultRowHeight() const
{
    return verticalHeader()->defaultSectionSize();
}

void TSortGrid::setDefaultRowHeight(int height)
{
    height = std::max(height, 1);
    verticalHeader()->setDefaultSectionSize(height);
    // The header's height follows the row height, so the heading row is as tall as a data row.
    m_header->setFixedHeight(height);
}

void TSortGrid::setSortCol(int col)
{
    m_sortCol = col;
    m_header->viewport()->update();
}

void TSortGrid::setSortDirection(TSortDirection direction)
{
    m_sortDirection = direction;
    m_header->viewport()->update();
}

void TSortGrid::SortByColumn(int col, TSortDirection direction)
{
    if (col < 0 || col >= ColCount())
        return;
    emit BeginSort(col);
    setSortCol(col);
    setSortDirection(direction);
    int rows = m_model->dataRows();
    // With 0 or 1 data rows, BeginSort is raised and the sort column and direction are set, but
    // EndSort is not raised.
    if (rows <= 1)
        return;

    int row = Row();
    std::vector<std::u16string_view> cells(std::size_t(rows), std::u16string_view {});
    for (int r = 0; r < rows; ++r)
        cells[std::size_t(r)] = u16(m_model->cell(col, r));
    m_model->permuteRows(sortorder(cells, m_sortStyle, direction, m_sortCaseSensitive, m_formatSettings));

    // The selection stays on the row index; the focus goes to the sorted column.
    selectionModel()->setCurrentIndex(
        m_model->index(row - 1, col), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    emit EndSort(col);
}

bool TSortGrid::FindFirst()
{
    return findFrom(1);
}

bool TSortGrid::FindNext()
{
    return findFrom(Row() + 1);
}

bool TSortGrid::findFrom(int firstRow)
{
    int row = findrow(
        cellReader(), firstRow, RowCount() - 1, ColCount(), m_searchCol, u16(m_searchText), m_caseSensitive);
    // findrow answers 0 when no row from firstRow on matches, and the selection then stays.
    if (row == 0)
        return false;
    setRow(row);
    return true;
}

void TSortGrid::setOnGetCellFormat(GetCellFormatHook hook)
{
    m_onGetCellFormat = std::move(hook);
    viewport()->update();
    m_header->viewport()->update();
}

TFormatOptions TSortGrid::cellFormat(int col, int row, bool selected) const
{
    TFormatOptions format;
    if (row == 0) {
        format.Brush = m_header->palette().button();
        format.Font = m_header->font();
        format.FontColor = m_header->palette().color(QPalette::ButtonText);
    } else {
        format.Brush = selected ? palette().highlight() : palette().base();
        format.Font = font();
        format.FontColor = palette().color(selected ? QPalette::HighlightedText : QPalette::Text);
    }
    if (m_onGetCellFormat)
        m_onGetCellFormat(col, row, format);
    return format;
}

int TSortGrid::neededColWidth(int col, const QString& sample) const
{
    const int heading = m_header->headingWidthNeeded(Cells(col, 0));
    // The style keeps a margin on each side of a cell's text, and of the
    // text's own box within the cell; the grid line takes a pixel.
    const int cellmargin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    // For example, a text 50 pixels wide with a focus margin of 2 gives a cellmargin of 3, so 50 +
    // 12 + 1 = 63.
    const int cell = sample.isEmpty() ? 0 : fontMetrics().horizontalAdvance(sample) + 4 * cellmargin + 1;
    return std::max(heading, cell);
}

// Type-ahead on the first column, one character at a time.
void TSortGrid::keyboardSearch(const QString& search)
{
    if (search.isEmpty() || !search.at(0).isPrint())
        return;
    // Only the first character of the search is used, and the look starts from the selected row.
    int row = typeaheadrow(cellReader(), Row(), RowCount() - 1, char16_t(search.at(0).unicode()));
    if (row > 0)
        moveTo(row, Col());
}

// A click below the last row leaves the selected row selected, as it stays
// the row the commands act on.
void TSortGrid::mousePressEvent(QMouseEvent* event)
{
    RowTableView::mousePressEvent(event);
    keepSelection();
}

void TSortGrid::mouseReleaseEvent(QMouseEvent* event)
{
    RowTableView::mouseReleaseEvent(event);
    keepSelection();
    emit MouseUp(event->button(), event->position().toPoint());
}

void TSortGrid::headerClicked(int col, Qt::MouseButton button)
{
    TSortDirection direction = sdAscending;
    // A right click always sorts descending. A left click on the sorted column flips ascending to
    // descending, and any other left click sorts ascending, so clicking one column three times
    // gives ascending, then descending, then ascending.
    if (button == Qt::RightButton || (col == m_sortCol && m_sortDirection == sdAscending))
        direction = sdDescending;
    SortByColumn(col, direction);
}

void TSortGrid::moveTo(int row, int col)
{
    // A row outside the model gives an invalid index, and nothing changes; the column is clamped
    // into range instead.
    QModelIndex at = m_model->index(row - 1, std::clamp(col, 0, ColCount() - 1));
    if (!at.isValid())
        return;
    selectionModel()->setCurrentIndex(at, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollTo(at);
}

// Like a string grid, the grid always has a selected row.
void TSortGrid::keepSelection()
{
    // The view learns of the model's changes only at endUpdate, which calls this again.
    if (m_model->updating())
        return;
    QModelIndex current = currentIndex();
    if (!current.isValid()) {
        moveTo(1, 0);
    } else if (!selectionModel()->isRowSelected(current.row(), {})) {
        selectionModel()->setCurrentIndex(
            current, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
}

CellReader TSortGrid::cellReader() const
{
    // Grid rows come in from 1 and are read from model row row - 1.
    return [this](int col, int row) { return u16(m_model->cell(col, row - 1)); };
}
