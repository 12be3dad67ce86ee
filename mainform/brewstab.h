// The "Brews" tab: the list of brews, and the search box and button that the
// main window's toolbar shows.
//
// The grid lists the brew log's brews and follows its model: row r of the
// grid shows records()[r - 1], and the grid's hidden last column holds r.
// Other code speaks of list positions (0 ..) and brew ids; only this class
// turns them into rows.
#pragma once

#include <QWidget>

#include <memory>
#include <vector>

#include "mainform/settings.h"
#include "records/recordlist.h"

class BrewListCells;
class BrewLogModel;
class Messages;
class QFocusEvent;
class QLineEdit;
class QMenu;
class QPushButton;
class QTimer;
class TSortGrid;
struct FormatSettings;

class BrewsTab : public QWidget {
    Q_OBJECT
public:
    // `settings` (column widths, sort, hiding) must outlive the tab; the main
    // window owns it.
    // `model` must outlive the tab.
    BrewsTab(BrewLogModel& model, Settings& settings, const FormatSettings& fs, Messages& messages,
        QWidget* parent = nullptr);
    ~BrewsTab() override;

    // The brews, in the order of the list's rows.
    const RecordList& records() const;
    // Selects the row of the brew `select`, or when it is not listed the row
    // at list position `near` (the last row when the list is shorter).
    void selectbrew(BrewId select, std::size_t near);

    // The list position of the selected row's brew; out of range when the
    // list is empty.
    int selectedposition() const;
    void selectposition(int position);
    // Selects the first row whose "No." column shows `number`.
    void selectnumber(const QString& number);
    // What column `col` of the row of the brew at `position` shows; empty
    // outside the list.
    QString shown(int col, int position) const;
    // The cells as shown, in row order, for the brews report.
    std::unique_ptr<BrewListCells> shownrows() const;

    // The font the list is drawn in.
    QFont listfont() const;

    // Drawing the list, then saying it is listed.
    void fillgrid();
    void drawrow(int row);
    void mygridclear();
    void blankrows();
    // Selects the last row when the list is longer than its window.
    void showlastbrew();

    // Puts the keyboard focus on the list, on its selected row.
    void focuslist();

    // The columns: laid out by their share of the list's width; the sort
    // taken from and written back into the settings. Until the user sets
    // widths of their own, each column is as wide as its heading and usual
    // contents need in the list's font.
    void layoutcolumns();
    void seeallcolumns();
    void applysort();
    void recordsort();

    // The search: the box and button live in the window's toolbar.
    QLineEdit* searchedit() const { return searchedit_; }
    QPushButton* searchbutton() const { return searchbutton_; }
    bool searchactive() const { return searchactive_; }
    void searchbuttonClick();

    // The list's pop-up menu, opened by a right click on a brew.
    void setpopupmenu(QMenu* menu) { popupmenu_ = menu; }

signals:
    // The list was drawn again with `count` brews.
    void listed(int count);
    // Keys on the list and a double click on a brew ask for these commands.
    void editrequested();
    void deleterequested();
    void propertiesrequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Draws every row again: those on the screen at once, the others when
    // first read or while the program is idle. The brews are the same, so
    // nobody is told.
    void drawgrid();
    // The texts of grid row `row` (1 and on) from its brew.
    void writerow(int row, QString* cells) const;
    // Draws a slice of the rows left to draw.
    void drawidle();
    // The model's brews changed: every row drawn again, a search starts again.
    void relist();
    void gridBeginSort(int col);
    void gridEndSort(int col);
    void gridColumnWidthsChanged();
    void gridMouseUp(Qt::MouseButton button, const QPoint& pos);
    void gridDblClick(int row);
    bool gridKeyDown(const QKeyEvent* key);
    int gridrowat(const QPoint& viewportpos) const;
    ColumnFractions columnfractions() const;
    bool searcheditFocusIn(const QFocusEvent* event);

    BrewLogModel& model_;
    Settings& settings_;
    Messages& messages_;
    TSortGrid* grid_ = nullptr;
    QLineEdit* searchedit_ = nullptr;
    QPushButton* searchbutton_ = nullptr;
    QMenu* popupmenu_ = nullptr;
    QTimer* idledraw_ = nullptr;
    bool resizing_ = false; // the columns are being laid out by the program
    bool searchactive_ = false;
    bool measuredwidths_ = true; // the columns follow their measured needs
};
