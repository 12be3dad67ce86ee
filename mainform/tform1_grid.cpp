// The brew list: filling, sorting, column widths, search and row hiding.
#include <QCoreApplication>
#include <QLineEdit>
#include <QTabWidget>

#include "base/messages.h"
#include "mainform/brewrows.h"
#include "mainform/tform1.h"
#include "mainform/tsortgrid.h"
#include "platform/qtext.h"

namespace {

// These texts are translated when the grid is filled, under the "TForm1" context, so they serve as
// translation keys.
const char* const headings[positioncolumn] = { "No.", "Brew Name", "Down", "Bottled", "Days1", "Days2",
    "Brew tmp", "Alc %", "Min use by", "Max use by" };

} // namespace

void TForm1::fillgrid()
{
    grid->beginUpdate();
    for (int col = 0; col < positioncolumn; ++col)
        grid->setCells(col, 0, QCoreApplication::translate("TForm1", headings[col]));
    // The last column has no heading; it holds each row's 1-based list position, which gridEndSort
    // reads back.
    grid->setCells(lastcol, 0, {});
    const int count = int(recordlist.size());
    // Row 0 holds the headings, so n records need n + 1 rows; for example, 5 records need 6 rows.
    if (grid->RowCount() - 1 < count)
        grid->setRowCount(count + 1);
    for (int row = 1; row <= count; ++row)
        drawrow(row);
    grid->endUpdate();
    if (pc->currentWidget() == brewssheet)
        setstatustext(QString("   %1 brews recorded").arg(count));
}

void TForm1::drawrow(int row)
{
    // Grid rows start at 1, so row r shows record r - 1.
    const auto texts = brewrowtexts(*recordlist[row - 1], formatsettings);
    for (int col = 0; col < positioncolumn; ++col)
        grid->setCells(col, row, toqs(texts[col]));
    grid->setCells(lastcol, row, QString::number(row));
}

void TForm1::mygridclear()
{
    // Clears row 1, then cuts the grid to the heading row plus that one empty row.
    for (int col = 0; col <= lastcol; ++col)
        grid->setCells(col, 1, {});
    grid->setRowCount(2);
}

// Rows with a name, a date down or a first fermentation keep only their
// number and position.
void TForm1::blankrows()
{
    grid->beginUpdate();
    for (int row = 1; row < grid->RowCount(); ++row) {
        // A row whose name, date down and first fermentation cells are all empty is skipped.
        if (grid->Cells(1, row).isEmpty() && grid->Cells(2, row).isEmpty() && grid->Cells(4, row).isEmpty())
            continue;
        // Column 0 and the position column are not touched.
        for (int col = 1; col < positioncolumn; ++col)
            grid->setCells(col, row, {});
    }
    grid->endUpdate();
}

void TForm1::blankout()
{
    // Only Hiding values 1 and 2 blank rows; any other value leaves the list as filled.
    if (settings.Hiding == 1 || settings.Hiding == 2)
        blankrows();
}

void TForm1::gridBeginSort(int col)
{
    // Number, Days1, Days2, Brew tmp and Alc % sort as numbers; Down, Bottled and both use-by
    // columns sort as dates; Brew Name and any other column sort as text.
    switch (col) {
    case 0:
    case 4:
    case 5:
    case 6:
    case 7:
        grid->setSortStyle(ssNumeric);
        break;
    case 2:
    case 3:
    case 8:
    case 9:
        grid->setSortStyle(ssDateTime);
        break;
    default:
        grid->setSortStyle(ssNormal);
        break;
    }
}

// The rows have moved; their position cells tell where each row's record
// still sits in the list.
void TForm1::gridEndSort(int)
{
    const int rows = grid->RowCount() - 1;
    std::vector<int> positions(rows);
    for (int row = 1; row <= rows; ++row)
        positions[row - 1] = grid->Cells(lastcol, row).toInt();
    // If the list cannot be reordered, the position cells keep their old numbers.
    if (!reorderbypositions(recordlist, positions))
        return;
    grid->beginUpdate();
    // Rows are renumbered to match the new list order. For example, if the sorted rows carry
    // positions 3, 1, 2, the list is reordered and the cells become 1, 2, 3.
    for (int row = 1; row <= rows; ++row)
        grid->setCells(lastcol, row, QString::number(row));
    grid->endUpdate();
}

void TForm1::gridColumnWidthsChanged()
{
    // Each width is stored as a fraction of the viewport width: 150 px in a 600 px view gives
    // 0.25. Nothing is recorded while the window is hidden or resizing, or when the width is 0.
    if (isVisible() && !resizing) {
        const double width = grid->viewport()->width();
        if (width > 0)
            for (int col = 0; col < lastcol; ++col)
                settings.ColWidths[col] = grid->ColWidths(col) / width;
    }
    // The position column's share is set to 0 on every call, even when no width was recorded.
    settings.ColWidths[lastcol] = 0;
}

void TForm1::Seeallcolumns1Click()
{
    settings.ColWidths = defaultcolwidths();
    // FormResize applies the default fractions just set.
    FormResize();
}

void TForm1::searcheditChange()
{
    // Any edit means the next button click starts a new search instead of going on.
    searchactive_ = false;
}

void TForm1::searchbuttonClick()
{
    // With Hiding 1 or 2, the grid is refilled before the find so blanked cells can match, and
    // refilled again after it.
    const bool refill = settings.Hiding == 1 || settings.Hiding == 2;
    bool found = false;
    if (searchactive_) {
        if (refill)
            fillgrid();
        found = grid->FindNext();
        if (refill)
            fillgrid();
    } else {
        if (searchedit->text().isEmpty()) {
            searchedit->setFocus();
            return;
        }
        if (refill)
            fillgrid();
        grid->setSearchText(searchedit->text());
        found = grid->FindFirst();
        if (refill)
            fillgrid();
    }
    // Only a hit lets the next click use FindNext; after a miss, the next click starts from
    // FindFirst.
    searchactive_ = found;
    if (!found)
        messages.showmsg("Search string '" + fromqs(searchedit->text()) + "' not found");
}
