/*
 * Shows the records of the brew log model in a sorting grid. Row 0 holds the headings, row r holds
 * record r-1, and a hidden last column keeps each row's 1-based record position. Model changes
 * either rebuild the list or redraw one row. drawgrid grows the grid and defers its rows, and a
 * zero-interval timer then fills them in slices through writerow. After a sort, the position cells
 * are read back to reorder the log and are then renumbered. Column widths are kept in the settings
 * as fractions of the viewport width, and keys and clicks on the list become signals.
 */
#include "mainform/brewstab.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/calendar.h"
#include "base/formatsettings.h"
#include "base/messages.h"
#include "brewlog/brewlogmodel.h"
#include "mainform/brewrows.h"
#include "mainform/columnwidths.h"
#include "mainform/settings.h"
#include "mainform/tsortgrid.h"
#include "platform/qtext.h"
#include "reports/brewsreport.h"

namespace {

// The hidden last column holds each row's position in the list.
static_assert(positioncolumn == gridcolumns - 1);

// The list's cells as the brews report reads them.
class GridCells : public BrewListCells {
public:
    // Holds only a reference, so the grid must outlive the object that shownrows hands out.
    explicit GridCells(const TSortGrid& grid)
        : grid_(grid)
    {
    }
    int colcount() const override { return grid_.ColCount(); }
    int rowcount() const override { return grid_.RowCount(); }
    std::string cell(int col, int row) const override { return fromqs(grid_.Cells(col, row)); }
    int sortcol() const override { return grid_.SortCol(); }

private:
    const TSortGrid& grid_;
};

bool isenter(const QKeyEvent* key)
{
    // Counts both the main Return key and the keypad Enter key.
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

} // namespace

BrewsTab::BrewsTab(
    BrewLogModel& model, Settings& settings, const FormatSettings& fs, Messages& messages, QWidget* parent)
    : QWidget(parent)
    , model_(model)
    , settings_(settings)
    , messages_(messages)
{
    grid_ = new TSortGrid(this);
    grid_->setObjectName("grid");
    grid_->setAccessibleName(tr("Brews"));
    grid_->setFormatSettings(fs);
    grid_->setColCount(gridcolumns);
    // A heading row and one data row is also the shape that mygridclear returns the grid to.
    grid_->setRowCount(2);
    grid_->setSortCol(0);
    // Tab and Shift+Tab leave the list for the next and previous control; the
    // arrow keys move within it.
    grid_->setTabKeyNavigation(false);
    // A row is never shorter than the font's height plus 6 pixels, so larger fonts are not
    // clipped.
    grid_->setDefaultRowHeight(std::max(grid_->DefaultRowHeight(), grid_->fontMetrics().height() + 6));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(grid_);
    grid_->setOnGetCellFormat([](int col, int row, TFormatOptions& format) {
        // Columns 2 and up (dates and numbers) are centred in the heading and right-justified
        // below it. The number and name columns keep the grid's default alignment.
        if (col >= 2)
            format.AlignmentHorz = row == 0 ? taCenter : taRightJustify;
    });
    connect(grid_, &TSortGrid::BeginSort, this, &BrewsTab::gridBeginSort);
    connect(grid_, &TSortGrid::EndSort, this, &BrewsTab::gridEndSort);
    connect(grid_, &TSortGrid::ColumnWidthsChanged, this, &BrewsTab::gridColumnWidthsChanged);
    connect(grid_, &TSortGrid::MouseUp, this, &BrewsTab::gridMouseUp);
    grid_->installEventFilter(this);
    // Mouse double clicks and resizes arrive at the viewport rather than the grid, so it needs the
    // filter too.
    grid_->viewport()->installEventFilter(this);
    // The grid fetches a row's texts through writerow when it fills that row.
    grid_->setRowSource([this](int row, QString* cells) { writerow(row, cells); });
    // With a zero interval the timer fires whenever the event loop is free, and drawidle keeps
    // filling rows until none are left.
    idledraw_ = new QTimer(this);
    idledraw_->setInterval(0);
    connect(idledraw_, &QTimer::timeout, this, &BrewsTab::drawidle);

    searchedit_ = new QLineEdit(this);
    searchedit_->setObjectName("searchedit");
    searchedit_->setAccessibleName(tr("Search the brews"));
    searchedit_->setMaximumWidth(180);
    // Any edit makes the next search start again with FindFirst instead of continuing with
    // FindNext.
    connect(searchedit_, &QLineEdit::textChanged, this, [this] { searchactive_ = false; });
    connect(searchedit_, &QLineEdit::returnPressed, this, &BrewsTab::searchbuttonClick);
    searchedit_->installEventFilter(this);
    searchbutton_ = new QPushButton(tr("&Search"), this);
    searchbutton_->setObjectName("searchbutton");
    connect(searchbutton_, &QPushButton::clicked, this, &BrewsTab::searchbuttonClick);

    connect(&model_, &QAbstractItemModel::modelReset, this, &BrewsTab::relist);
    connect(&model_, &QAbstractItemModel::rowsInserted, this, &BrewsTab::relist);
    connect(&model_, &QAbstractItemModel::rowsRemoved, this, &BrewsTab::relist);
    // Only the first changed row is redrawn. Its grid row is one above the model row because row 0
    // holds the headings.
    connect(&model_, &QAbstractItemModel::dataChanged, this,
        [this](const QModelIndex& topleft) { drawrow(topleft.row() + 1); });
    relist();
}

BrewsTab::~BrewsTab() = default;

const RecordList& BrewsTab::records() const
{
    return model_.records();
}

void BrewsTab::relist()
{
    // Clearing first shrinks the grid to two rows, because drawgrid only ever grows it. With no
    // records, one empty data row remains.
    mygridclear();
    searchactive_ = false;
    fillgrid();
}

void BrewsTab::selectbrew(BrewId select, std::size_t near)
{
    const auto at = records().find(select);
    const int lastrow = grid_->RowCount() - 1;
    // Picks the brew's row when it is found. Otherwise it picks row near + 1, capped at the last
    // row and never above row 1. For example, near 7 in a grid of 5 rows (last row 4) selects row
    // 4.
    grid_->setRow(std::max(1, at ? int(*at) + 1 : std::min(int(near) + 1, lastrow)));
}

int BrewsTab::selectedposition() const
{
    // Positions are 0-based record indices, one below the grid rows.
    return grid_->Row() - 1;
}

void BrewsTab::selectposition(int position)
{
    grid_->setRow(position + 1);
}

void BrewsTab::selectnumber(const QString& number)
{
    // Matches the number column's text exactly. The first matching row from the top wins, and no
    // match leaves the selection as it was.
    for (int row = 1; row < grid_->RowCount(); ++row) {
        if (grid_->Cells(0, row) == number) {
            grid_->setRow(row);
            return;
        }
    }
}

QString BrewsTab::shown(int col, int position) const
{
    return grid_->Cells(col, position + 1);
}

std::unique_ptr<BrewListCells> BrewsTab::shownrows() const
{
    return std::make_unique<GridCells>(*grid_);
}

QFont BrewsTab::listfont() const
{
    return grid_->font();
}

void BrewsTab::fillgrid()
{
    drawgrid();
    // Reports the record count. Rows may still be waiting to be filled.
    emit listed(int(records().size()));
}

void BrewsTab::drawgrid()
{
    grid_->beginUpdate();
    for (int col = 0; col < positioncolumn; ++col)
        grid_->setCells(col, 0, model_.headerData(col, Qt::Horizontal).toString());
    // The hidden position column gets no heading.
    grid_->setCells(positioncolumn, 0, {});
    const int count = int(records().size());
    if (grid_->RowCount() - 1 < count)
        grid_->setRowCount(count + 1);
    // Rows from 1 on are left for drawidle to fill, and the timer is started once the update has
    // ended.
    grid_->DeferRows(1);
    grid_->endUpdate();
    idledraw_->start();
}

void BrewsTab::writerow(int row, QString* cells) const
{
    // Rows outside the records, including heading row 0, are left alone, so the grid may ask for
    // any row.
    if (row < 1 || row > int(records().size()))
        return;
    const auto texts = brewrowtexts(*records()[std::size_t(row - 1)], grid_->formatSettings());
    for (int col = 0; col < positioncolumn; ++col)
        cells[col] = toqs(texts[std::size_t(col)]);
    // The position cell matches the 1-based record index, which gridEndSort reads back after a
    // sort.
    cells[positioncolumn] = QString::number(row);
}

void BrewsTab::drawidle()
{
    // A slice takes a few milliseconds, so the window answers between them.
    constexpr int slice = 2000;
    // Stops the timer once FillDeferred reports nothing left to fill. The next drawgrid starts it
    // again.
    if (!grid_->FillDeferred(slice))
        idledraw_->stop();
}

void BrewsTab::drawrow(int row)
{
    if (row < 1 || row > int(records().size()))
        return;
    // Holds every column, the position column included.
    QString cells[gridcolumns];
    writerow(row, cells);
    for (int col = 0; col < gridcolumns; ++col)
        grid_->setCells(col, row, std::move(cells[col]));
}

void BrewsTab::mygridclear()
{
    // Row 1 is emptied so that the one data row left after shrinking shows nothing.
    for (int col = 0; col <= positioncolumn; ++col)
        grid_->setCells(col, 1, {});
    grid_->setRowCount(2);
}

// Rows with a name, a date down or a first fermentation keep only their
// number and position.
void BrewsTab::blankrows()
{
    grid_->beginUpdate();
    for (int row = 1; row < grid_->RowCount(); ++row) {
        // Rows whose name, down and first-fermentation cells are all empty are left as they are.
        if (grid_->Cells(1, row).isEmpty() && grid_->Cells(2, row).isEmpty()
            && grid_->Cells(4, row).isEmpty())
            continue;
        for (int col = 1; col < positioncolumn; ++col)
            grid_->setCells(col, row, {});
    }
    grid_->endUpdate();
}

void BrewsTab::showlastbrew()
{
    // Moves only when there is more than one data row and the visible row count is below the data
    // row count.
    if (grid_->RowCount() > 2 && grid_->VisibleRowCount() < grid_->RowCount() - 1)
        grid_->setRow(grid_->RowCount() - 1);
}

void BrewsTab::focuslist()
{
    grid_->setRow(grid_->Row());
    grid_->setFocus(Qt::OtherFocusReason);
}

// Lays the list's columns out by their fractions of the list's width.
void BrewsTab::layoutcolumns()
{
    // resizing_ stops gridColumnWidthsChanged from storing these computed widths as the user's.
    resizing_ = true;
    const double width = grid_->viewport()->width();
    const ColumnFractions fractions = columnfractions();
    for (int col = 0; col <= positioncolumn; ++col)
        grid_->setColWidths(col, int(std::nearbyint(width * fractions[col])));
    resizing_ = false;
}

// The widths the user set, or else those the headings and usual contents
// need in the list's font. The settings keep the defaults until the user
// drags a column, so that the next start measures again.
ColumnFractions BrewsTab::columnfractions() const
{
    // Measures only when measuredwidths_ is set and the settings still hold the defaults. In every
    // other case the stored fractions are used as they are.
    if (!measuredwidths_ || settings_.ColWidths != defaultcolwidths())
        return settings_.ColWidths;
    // The sample date has a two-digit day and a two-digit month, whatever order the date format
    // uses.
    const QString date = toqs(formatdate(encodedate(2028, 12, 28), grid_->formatSettings()));
    const QString samples[positioncolumn]
        = { "9999", {}, date, date, "999", "999", "99.9", "99.9", date, date };
    ColumnNeeds needs {};
    for (int col = 0; col < positioncolumn; ++col)
        needs[col] = grid_->neededColWidth(col, samples[col]);
    return measuredcolwidths(needs, grid_->viewport()->width());
}

void BrewsTab::seeallcolumns()
{
    // Restoring the defaults and setting measuredwidths_ makes columnfractions measure instead of
    // returning the stored widths.
    settings_.ColWidths = defaultcolwidths();
    measuredwidths_ = true;
    layoutcolumns();
}

void BrewsTab::applysort()
{
    grid_->setSortCol(settings_.SortColumn);
    grid_->setSortDirection(settings_.SortAscending ? sdAscending : sdDescending);
}

void BrewsTab::recordsort()
{
    settings_.SortColumn = grid_->SortCol();
    settings_.SortAscending = grid_->SortDirection() == sdAscending;
}

void BrewsTab::gridBeginSort(int col)
{
    // Numeric columns are the number, both day counts, the temperature and the alcohol. Date
    // columns are down, bottled and columns 8 and 9. The name sorts as plain text.
    switch (col) {
    case 0:
    case 4:
    case 5:
    case 6:
    case 7:
        grid_->setSortStyle(ssNumeric);
        break;
    case 2:
    case 3:
    case 8:
    case 9:
        grid_->setSortStyle(ssDateTime);
        break;
    default:
        grid_->setSortStyle(ssNormal);
        break;
    }
}

// The rows have moved; their position cells tell where each row's record
// still sits in the list.
void BrewsTab::gridEndSort(int)
{
    const int rows = grid_->RowCount() - 1;
    // Entry i receives the position stored in grid row i + 1. For example, rows holding 3, 1, 2
    // give {3, 1, 2}.
    std::vector<int> positions(rows);
    for (int row = 1; row <= rows; ++row)
        positions[row - 1] = grid_->Cells(positioncolumn, row).toInt();
    // When the log refuses the order, the old position cells stay, and they still match the
    // records.
    if (!model_.log().reorder(positions))
        return;
    grid_->beginUpdate();
    for (int row = 1; row <= rows; ++row)
        grid_->setCells(positioncolumn, row, QString::number(row));
    grid_->endUpdate();
}

void BrewsTab::gridColumnWidthsChanged()
{
    // Only widths changed while the window is shown are stored. Changes made by layoutcolumns are
    // ignored because resizing_ is set.
    if (window()->isVisible() && !resizing_) {
        const double width = grid_->viewport()->width();
        if (width > 0) {
            // Once the user has set widths, columnfractions returns the stored ones instead of
            // measuring.
            measuredwidths_ = false;
            for (int col = 0; col < positioncolumn; ++col)
                settings_.ColWidths[col] = grid_->ColWidths(col) / width;
        }
    }
    // Runs on every call, so the hidden position column's fraction always stays 0.
    settings_.ColWidths[positioncolumn] = 0;
}

void BrewsTab::searchbuttonClick()
{
    // When Hiding is 1 or 2, the grid is drawn again both before and after the search.
    const bool refill = settings_.Hiding == 1 || settings_.Hiding == 2;
    bool found = false;
    // After a match the button continues with FindNext. After a miss, or after the text is edited,
    // it starts again with FindFirst.
    if (searchactive_) {
        if (refill)
            drawgrid();
        found = grid_->FindNext();
        if (refill)
            drawgrid();
    } else {
        // An empty box gets the focus back and no message.
        if (searchedit_->text().isEmpty()) {
            searchedit_->setFocus();
            return;
        }
        if (refill)
            drawgrid();
        grid_->setSearchText(searchedit_->text());
        found = grid_->FindFirst();
        if (refill)
            drawgrid();
    }
    // A miss makes the next click start again from the first match.
    searchactive_ = found;
    if (!found)
        messages_.showmsg("Search string '" + fromqs(searchedit_->text()) + "' not found");
}

// The list's own keys, its double click and its layout when it resizes.
bool BrewsTab::eventFilter(QObject* watched, QEvent* event)
{
    // The focus event is only watched here and still reaches the box.
    if (watched == searchedit_ && event->type() == QEvent::FocusIn)
        searcheditFocusIn(static_cast<QFocusEvent*>(event));
    if (watched == grid_ && event->type() == QEvent::KeyPress)
        return gridKeyDown(static_cast<QKeyEvent*>(event));
    if (watched == grid_->viewport()) {
        if (event->type() == QEvent::MouseButtonDblClick) {
            // The position is in viewport coordinates, as gridrowat expects. The double click is
            // consumed and never reaches the grid.
            gridDblClick(gridrowat(static_cast<QMouseEvent*>(event)->position().toPoint()));
            return true;
        }
        if (event->type() == QEvent::Resize)
            layoutcolumns();
    }
    return QWidget::eventFilter(watched, event);
}

// A click into the box after a search selects what it holds, so that typing
// replaces it. The selection waits until the click has placed the cursor.
bool BrewsTab::searcheditFocusIn(const QFocusEvent* event)
{
    if (event->reason() == Qt::MouseFocusReason && !searchedit_->text().isEmpty())
        QTimer::singleShot(0, searchedit_, &QLineEdit::selectAll);
    return false;
}

bool BrewsTab::gridKeyDown(const QKeyEvent* key)
{
    // The keypad Enter key carries KeypadModifier, which is masked out so it counts like Return.
    // Delete must come with no modifiers at all.
    const auto modifiers = key->modifiers() & ~Qt::KeypadModifier;
    if (isenter(key) && modifiers == Qt::AltModifier)
        emit propertiesrequested();
    else if (isenter(key) && modifiers == Qt::NoModifier)
        emit editrequested();
    else if (key->key() == Qt::Key_Delete && key->modifiers() == Qt::NoModifier)
        emit deleterequested();
    else
        return false;
    return true;
}

// `row` is the row that was double-clicked, 0 below the last row.
void BrewsTab::gridDblClick(int row)
{
    // With no records this message appears wherever the click landed.
    if (records().empty()) {
        messages_.showmsg("No records to edit/view");
        return;
    }
    // Row 0 opens nothing.
    if (row > 0)
        emit editrequested();
}

// A right click on a brew selects it and opens the pop-up menu.
void BrewsTab::gridMouseUp(Qt::MouseButton button, const QPoint& pos)
{
    // Only a right click does anything, and only once a pop-up menu has been set.
    if (button != Qt::RightButton || !popupmenu_)
        return;
    const int row = gridrowat(pos);
    if (row <= 0)
        return;
    grid_->setRow(row);
    // pos is in viewport coordinates, so the menu opens at the click.
    popupmenu_->popup(grid_->viewport()->mapToGlobal(pos));
}

// The row under a point of the grid's viewport: 1 .. for a data row, 0 for
// the empty area below the last row.
int BrewsTab::gridrowat(const QPoint& viewportpos) const
{
    int col = 0;
    int row = 0;
    // A point outside every cell, where MouseToCell fails, counts as row 0.
    return grid_->MouseToCell(viewportpos, col, row) ? row : 0;
}
