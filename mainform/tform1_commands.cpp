// The main window's command surface: menus, toolbar, the list's pop-up menu,
// keys, tab changes, the shopping list and help.
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

#include <cmath>

#include "mainform/tform1.h"
#include "mainform/tsortgrid.h"
#include "platform/qtext.h"
#include "platform/shell.h"
#include "records/datafile.h"

namespace {

// Creates an action owned by `owner`, so it is deleted along with that object. The object name
// lets the action be found by name. The default empty key sequence leaves the action with no
// shortcut.
QAction* makeaction(
    QObject* owner, const char* name, const QString& caption, const QKeySequence& shortcut = {})
{
    auto* action = new QAction(caption, owner);
    action->setObjectName(name);
    action->setShortcut(shortcut);
    return action;
}

// Any modifier makes this false, the keypad modifier included. So a key that carries
// Qt::KeypadModifier never counts as plain here.
bool plainkey(const QKeyEvent* key, int code)
{
    return key->key() == code && key->modifiers() == Qt::NoModifier;
}

// A green plus sign: the style has no standard icon for adding.
QIcon plusicon()
{
    // 20 by 20 matches the toolbar's icon size set in createtoolbar. The transparent fill leaves
    // only the cross visible.
    QPixmap pixmap(20, 20);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(40, 140, 60));
    // The vertical bar spans x 8–12 and y 2–18, and the horizontal one spans x 2–18 and y 8–12.
    // They overlap in the 4×4 square at the centre, so the cross is centred in the pixmap.
    painter.drawRoundedRect(QRectF(8, 2, 4, 16), 1, 1);
    painter.drawRoundedRect(QRectF(2, 8, 16, 4), 1, 1);
    return QIcon(pixmap);
}

// Return is the main keyboard's key and Enter is the keypad's. Modifiers are not checked here;
// callers test them themselves.
bool isenter(const QKeyEvent* key)
{
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

} // namespace

// Builds every action the menus, toolbar and key handling refer to. It must therefore run before
// createmenus, createtoolbar and overridesshortcut use these members.
void TForm1::createactions()
{
    Properties1 = makeaction(this, "Properties1", tr("File Properties"));
    Options1 = makeaction(this, "Options1", tr("Options"));
    Exit1 = makeaction(this, "Exit1", tr("Exit"), QKeySequence(Qt::CTRL | Qt::Key_Q));
    Addaccount1
        = makeaction(this, "Addaccount1", tr("Add a brew record"), QKeySequence(Qt::CTRL | Qt::Key_A));
    Editaccount1
        = makeaction(this, "Editaccount1", tr("Edit brew record"), QKeySequence(Qt::CTRL | Qt::Key_E));
    Deleteaccount1 = makeaction(this, "Deleteaccount1", tr("Delete brew record"));
    Brandlist1 = makeaction(this, "Brandlist1", tr("Brand &list"));
    Brewlist1 = makeaction(this, "Brewlist1", tr("&Brew list"));
    PrintdetailsforBrewNo1 = makeaction(this, "PrintdetailsforBrewNo1", tr("Details for Brew No."));
    TastingSheetforPrinting1
        = makeaction(this, "TastingSheetforPrinting1", tr("Tasting Sheet for Brew No. for Printing"));
    LabelsforBrewNo1 = makeaction(this, "LabelsforBrewNo1", tr("Bottle Labels for Brew No."));
    brewlistcsvitem = makeaction(this, "brewlistcsvitem", tr("Export as CSV file"));
    Seeallcolumns1 = makeaction(this, "Seeallcolumns1", tr("See all columns"));
    Seeallcolumns1->setToolTip(tr("Fit all columns to the width of the window"));
    Minimize1 = makeaction(this, "Minimize1", tr("Minimize"), QKeySequence(Qt::CTRL | Qt::Key_Y));
    Contents1 = makeaction(this, "Contents1", tr("Contents"), QKeySequence(Qt::Key_F1));
    AboutKeystave = makeaction(this, "AboutKeystave", tr("About this program"));

    // The menu's shortcuts work wherever the focus is in this window.
    for (QAction* action : { Exit1, Addaccount1, Editaccount1, Minimize1, Contents1 })
        action->setShortcutContext(Qt::WindowShortcut);

    // The toolbar shows these actions with their own hints.
    const QStyle* look = style();
    Addaccount1->setIcon(plusicon());
    Addaccount1->setToolTip(tr("Create/Add a new brew record"));
    Editaccount1->setIcon(look->standardIcon(QStyle::SP_FileDialogDetailedView));
    Editaccount1->setToolTip(tr("Edit brew record"));
    Properties1->setIcon(look->standardIcon(QStyle::SP_FileDialogInfoView));
    Properties1->setToolTip(tr("File properties"));
    Deleteaccount1->setIcon(look->standardIcon(QStyle::SP_TrashIcon));
    Deleteaccount1->setToolTip(tr("Delete brew"));
    Options1->setIcon(look->standardIcon(QStyle::SP_FileDialogContentsView));
    Options1->setToolTip(tr("Options"));
    AboutKeystave->setIcon(look->standardIcon(QStyle::SP_MessageBoxInformation));
    AboutKeystave->setToolTip(tr("About"));

    // Each action's triggered signal is routed to its slot. The menu items, toolbar buttons,
    // shortcuts and gridKeyDown's trigger() calls all reach the same slot through the action.
    connect(Properties1, &QAction::triggered, this, &TForm1::Properties1Click);
    connect(Options1, &QAction::triggered, this, &TForm1::Options1Click);
    connect(Exit1, &QAction::triggered, this, &TForm1::Exit1Click);
    connect(Addaccount1, &QAction::triggered, this, &TForm1::Addaccount1Click);
    connect(Editaccount1, &QAction::triggered, this, &TForm1::Editaccount1Click);
    connect(Deleteaccount1, &QAction::triggered, this, &TForm1::Deleteaccount1Click);
    connect(Brandlist1, &QAction::triggered, this, &TForm1::Brandlist1Click);
    connect(Brewlist1, &QAction::triggered, this, &TForm1::Brewlist1Click);
    connect(PrintdetailsforBrewNo1, &QAction::triggered, this, &TForm1::PrintdetailsforBrewNo1Click);
    connect(TastingSheetforPrinting1, &QAction::triggered, this, &TForm1::TastingSheetforPrinting1Click);
    connect(LabelsforBrewNo1, &QAction::triggered, this, &TForm1::LabelsforBrewNo1Click);
    connect(brewlistcsvitem, &QAction::triggered, this, &TForm1::brewlistcsvitemClick);
    connect(Seeallcolumns1, &QAction::triggered, this, &TForm1::Seeallcolumns1Click);
    connect(Minimize1, &QAction::triggered, this, &TForm1::Minimize1Click);
    connect(Contents1, &QAction::triggered, this, &TForm1::Contents1Click);
    connect(AboutKeystave, &QAction::triggered, this, &TForm1::AboutKeystaveClick);
}

// Items appear in the order they are added here. The separators get object names so they can be
// found by name like the other controls.
void TForm1::createmenus()
{
    filemenu = menuBar()->addMenu(tr("&File"));
    filemenu->setObjectName("filemenu");
    filemenu->addAction(Properties1);
    filemenu->addSeparator()->setObjectName("N2");
    filemenu->addAction(Options1);
    filemenu->addSeparator()->setObjectName("N10");
    filemenu->addAction(Exit1);

    editmenu = menuBar()->addMenu(tr("&Edit"));
    editmenu->setObjectName("editmenu");
    editmenu->addAction(Addaccount1);
    editmenu->addAction(Editaccount1);
    editmenu->addSeparator()->setObjectName("N6");
    editmenu->addAction(Deleteaccount1);

    Reports1 = menuBar()->addMenu(tr("Reports"));
    Reports1->setObjectName("Reports1");
    Reports1->addAction(Brandlist1);
    Reports1->addAction(Brewlist1);
    Reports1->addAction(PrintdetailsforBrewNo1);
    Reports1->addAction(TastingSheetforPrinting1);
    Reports1->addAction(LabelsforBrewNo1);
    Reports1->addSeparator()->setObjectName("N1");
    Reports1->addAction(brewlistcsvitem);
    // Reports1Click runs each time the Reports menu is about to open, before the user picks an
    // item, not when an item is chosen.
    connect(Reports1, &QMenu::aboutToShow, this, &TForm1::Reports1Click);

    viewmenu = menuBar()->addMenu(tr("&View"));
    viewmenu->setObjectName("viewmenu");
    // Without this, the tooltip given to Seeallcolumns1 in createactions would not appear in the
    // menu.
    viewmenu->setToolTipsVisible(true);
    viewmenu->addAction(Seeallcolumns1);
    viewmenu->addAction(Minimize1);

    helpmenu = menuBar()->addMenu(tr("&Help"));
    helpmenu->setObjectName("helpmenu");
    helpmenu->addAction(Contents1);
    helpmenu->addSeparator()->setObjectName("N9");
    helpmenu->addAction(AboutKeystave);
}

void TForm1::createtoolbar()
{
    ToolBar1 = addToolBar(tr("Toolbar"));
    ToolBar1->setObjectName("ToolBar1");
    ToolBar1->setMovable(false);
    ToolBar1->setIconSize(QSize(20, 20));
    // A null entry stands for a separator. The last one divides the buttons from the search box
    // and button added after the loop.
    const std::pair<QAction*, const char*> buttons[] = {
        { Addaccount1, "ToolButton10" },
        { Editaccount1, "ToolButton11" },
        { nullptr, nullptr },
        { Properties1, "ToolButton5" },
        { Deleteaccount1, "ToolButton14" },
        { nullptr, nullptr },
        { Options1, "ToolButton16" },
        { AboutKeystave, "ToolButton19" },
        { nullptr, nullptr },
    };
    for (const auto& [action, name] : buttons) {
        if (!action) {
            ToolBar1->addSeparator();
            continue;
        }
        ToolBar1->addAction(action);
        // widgetForAction returns the tool button the toolbar made for the action, so the button,
        // not the action, gets the object name.
        ToolBar1->widgetForAction(action)->setObjectName(name);
    }
    // searchedit and searchbutton are created in createbrewssheet, which must therefore have run
    // first. The returned actions are what setbrewcommandsenabled and FormKeyDown use to hide and
    // test the search controls.
    searcheditaction_ = ToolBar1->addWidget(searchedit);
    searchbuttonaction_ = ToolBar1->addWidget(searchbutton);
}

// The pop-up's actions are owned by the menu. Edit1, Delete1 and the report items go to the same
// slots as the main menu's commands. Cancel1 is connected to nothing here, so choosing it only
// closes the menu.
void TForm1::createpopupmenu()
{
    PopupMenu = new QMenu(this);
    PopupMenu->setObjectName("PopupMenu");
    Edit1 = makeaction(PopupMenu, "Edit1", tr("Edit"));
    Delete1 = makeaction(PopupMenu, "Delete1", tr("Delete"));
    Reportbrewdetails1
        = makeaction(PopupMenu, "Reportbrewdetails1", tr("Create brew details report  for this brew"));
    TastingSheetforthisbrew1
        = makeaction(PopupMenu, "TastingSheetforthisbrew1", tr("Create Tasting Sheet for this brew"));
    Createbottlelabelsforthisbrew1
        = makeaction(PopupMenu, "Createbottlelabelsforthisbrew1", tr("Create bottle labels for this brew"));
    Cancel1 = makeaction(PopupMenu, "Cancel1", tr("Cancel"));
    for (QAction* action : { Edit1, Delete1, Reportbrewdetails1, TastingSheetforthisbrew1,
             Createbottlelabelsforthisbrew1, Cancel1 })
        PopupMenu->addAction(action);
    connect(Edit1, &QAction::triggered, this, &TForm1::Editaccount1Click);
    connect(Delete1, &QAction::triggered, this, &TForm1::Deleteaccount1Click);
    connect(Reportbrewdetails1, &QAction::triggered, this, &TForm1::PrintdetailsforBrewNo1Click);
    connect(TastingSheetforthisbrew1, &QAction::triggered, this, &TForm1::TastingSheetforPrinting1Click);
    connect(Createbottlelabelsforthisbrew1, &QAction::triggered, this, &TForm1::LabelsforBrewNo1Click);
}

// Key preview, the list's own keys and mouse, and the tool tip switch.
bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    // The filter is installed on the whole application in createcontrols, so it sees events for
    // every object. Only widgets inside this window are handled; everything else goes straight to
    // the base class.
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != this)
        return QMainWindow::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // Returning true without accepting lets the menu's shortcut win over
        // the control's own use of the key (Ctrl+A in the search box).
        return overridesshortcut(static_cast<QKeyEvent*>(event));
    // FormKeyDown gets the first chance at every key pressed in this window. Only keys it leaves
    // go on to the grid's own handling.
    case QEvent::KeyPress:
        if (FormKeyDown(static_cast<QKeyEvent*>(event)))
            return true;
        if (watched == grid)
            return gridKeyDown(static_cast<QKeyEvent*>(event));
        break;
    case QEvent::MouseButtonDblClick:
        // gridclickrow must be set before gridDblClick reads it. Returning true consumes the
        // double-click so the grid does not also act on it.
        if (watched == grid->viewport()) {
            gridclickrow = gridrowat(static_cast<QMouseEvent*>(event)->position().toPoint());
            gridDblClick();
            return true;
        }
        break;
    // Reacting to the viewport's size rather than the window's keeps the columns fitted to the
    // space actually shown.
    case QEvent::Resize:
        if (watched == grid->viewport())
            FormResize();
        break;
    // Returning true when tips are off swallows the event so no tip appears. When tips are on,
    // false lets the widget show its tip.
    case QEvent::ToolTip:
        return !settings.Tips;
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}

// A key overrides only when it matches the shortcut of one of the five window-wide actions and
// that action is enabled. For example, on the shopping list tab Addaccount1 is disabled by
// setbrewcommandsenabled, so Ctrl+A there is left to the memo.
bool TForm1::overridesshortcut(QKeyEvent* key) const
{
    const QKeySequence pressed(key->keyCombination());
    for (const QAction* action : { Exit1, Addaccount1, Editaccount1, Minimize1, Contents1 })
        if (action->isEnabled() && action->shortcut() == pressed)
            return true;
    return false;
}

// Ctrl+F and F3 are consumed even when the search box is hidden, so they never reach the focused
// control. F3 repeats a search only once one is active and the box is shown.
bool TForm1::FormKeyDown(QKeyEvent* key)
{
    const bool searchshown = searcheditaction_->isVisible();
    if (key->key() == Qt::Key_F && key->modifiers() == Qt::ControlModifier) {
        if (searchshown)
            searchedit->setFocus();
        return true;
    }
    if (plainkey(key, Qt::Key_F3)) {
        if (searchactive_ && searchshown)
            searchbuttonClick();
        return true;
    }
    return false;
}

bool TForm1::gridKeyDown(QKeyEvent* key)
{
    // Keypad Enter carries Qt::KeypadModifier. Stripping it lets keypad Enter act like Return:
    // plain Enter edits, Alt+Enter opens properties.
    const auto modifiers = key->modifiers() & ~Qt::KeypadModifier;
    QAction* command = nullptr;
    if (isenter(key) && modifiers == Qt::AltModifier)
        command = Properties1;
    else if (isenter(key) && modifiers == Qt::NoModifier)
        command = Editaccount1;
    else if (plainkey(key, Qt::Key_Delete))
        command = Deleteaccount1;
    if (!command)
        return false;
    // Going through the action rather than calling the slot directly keeps the key on the same
    // path as the menu item. A key matching no command returns false, so the grid still handles
    // it.
    command->trigger();
    return true;
}

// A right click on a brew selects it and opens the pop-up menu.
void TForm1::gridMouseUp(Qt::MouseButton button, const QPoint& pos)
{
    if (button != Qt::RightButton)
        return;
    const int row = gridrowat(pos);
    // Row 0 is the header and also what gridrowat returns when no cell is hit, so neither opens
    // the menu.
    if (row <= 0)
        return;
    // The row is selected before the menu opens, so the pop-up's commands, which read the
    // selection, act on the clicked brew.
    grid->setRow(row);
    PopupMenu->popup(grid->viewport()->mapToGlobal(pos));
}

int TForm1::gridrowat(const QPoint& viewportpos) const
{
    int col = 0;
    int row = 0;
    // MouseToCell fills col and row only on a hit. A miss yields 0, which callers treat like the
    // header row, as no brew.
    return grid->MouseToCell(viewportpos, col, row) ? row : 0;
}

void TForm1::setbrewcommandsenabled(bool on)
{
    // One switch covers the commands that need the brew list and the search controls, so they are
    // enabled and shown together.
    for (QAction* action : { Addaccount1, Editaccount1, Deleteaccount1, Seeallcolumns1 })
        action->setEnabled(on);
    searcheditaction_->setVisible(on);
    searchbuttonaction_->setVisible(on);
}

void TForm1::pcChange(int index)
{
    // The sheet is compared by widget rather than by index, so the branches do not depend on the
    // tabs' order.
    QWidget* sheet = pc->widget(index);
    setbrewcommandsenabled(sheet == brewssheet);
    if (sheet == brewssheet) {
        setstatustext(QString("   %1 brews recorded").arg(recordlist.size()));
    } else if (sheet == kbsheet) {
        setstatustext({});
        emit kbsheetShown();
    } else if (sheet == conversionsheet) {
        setstatustext({});
        emit conversionsheetShown();
    } else if (sheet == shoppingsheet) {
        shoppingmemo->setFocus();
        // currentChanged has already made the shopping sheet current, so do_sfulllabel's check
        // passes and the fullness shows at once.
        do_sfulllabel();
    } else if (sheet == linkssheet) {
        setstatustext({});
    }
}

void TForm1::shoppingmemoChange()
{
    do_sfulllabel();
}

// How full the shopping list is, while its tab is shown.
void TForm1::do_sfulllabel()
{
    // The memo can change while another tab is shown. This check keeps that from overwriting the
    // other tab's status text.
    if (pc->currentWidget() != shoppingsheet)
        return;
    const QString text = shoppingmemo->toPlainText();
    // Each line break counts twice, as in memolength. With an assumed limit of 200, "ab\ncd"
    // counts 6 and shows 3 %. std::nearbyint rounds to nearest with ties to even, so 2.5 % shows
    // as 2 %.
    const double length = double(text.size() + text.count('\n'));
    const int percent = int(std::nearbyint(length / double(shoppingtextmax) * 100.0));
    setstatustext(QString("     %1 % full").arg(percent));
}

void TForm1::Exit1Click()
{
    close();
}

void TForm1::Contents1Click()
{
    shellopen(toqs(helpfile));
}
