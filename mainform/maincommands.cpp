/*
 * Builds every menu, toolbar and pop-up command of the main window without connecting any of them.
 * Each command is a single QAction owned by the window or by the pop-up menu. The menus and the
 * toolbar add that same action, so its text, icon, shortcut and enabled state appear the same in
 * each place. buildcommands runs the steps in a fixed order because later steps read the pointers
 * that earlier steps store in MainCommands.
 */
#include "mainform/maincommands.h"

#include <QAction>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

#include <utility>

#include "platform/themeicons.h"

namespace {

// The window's texts keep the window's translation context.
QString tr(const char* text)
{
    // All texts are looked up under the "TForm1" context, so one translation file serves the whole
    // window even though these are free functions.
    return QCoreApplication::translate("TForm1", text);
}

QAction* makeaction(
    QObject* owner, const char* name, const QString& caption, const QKeySequence& shortcut = {})
{
    // The owner deletes the action with itself. The default empty key sequence leaves the action
    // with no shortcut.
    auto* action = new QAction(caption, owner);
    action->setObjectName(name);
    action->setShortcut(shortcut);
    return action;
}

void makeactions(QMainWindow& w, MainCommands& c)
{
    // Only Exit1, Addaccount1, Editaccount1, Minimize1 and Contents1 get shortcuts here.
    c.Properties1 = makeaction(&w, "Properties1", tr("File &Properties"));
    c.Options1 = makeaction(&w, "Options1", tr("&Options"));
    c.Exit1 = makeaction(&w, "Exit1", tr("E&xit"), QKeySequence(Qt::CTRL | Qt::Key_Q));
    c.Addaccount1
        = makeaction(&w, "Addaccount1", tr("Add a brew record"), QKeySequence(Qt::CTRL | Qt::Key_A));
    c.Editaccount1
        = makeaction(&w, "Editaccount1", tr("Edit brew record"), QKeySequence(Qt::CTRL | Qt::Key_E));
    c.Deleteaccount1 = makeaction(&w, "Deleteaccount1", tr("Delete brew record"));
    c.Brandlist1 = makeaction(&w, "Brandlist1", tr("Brand &list"));
    c.Brewlist1 = makeaction(&w, "Brewlist1", tr("&Brew list"));
    c.PrintdetailsforBrewNo1 = makeaction(&w, "PrintdetailsforBrewNo1", tr("Details for Brew No."));
    c.TastingSheetforPrinting1
        = makeaction(&w, "TastingSheetforPrinting1", tr("Tasting Sheet for Brew No. for Printing"));
    c.LabelsforBrewNo1 = makeaction(&w, "LabelsforBrewNo1", tr("Bottle Labels for Brew No."));
    c.brewlistcsvitem = makeaction(&w, "brewlistcsvitem", tr("Export as CSV file"));
    c.Seeallcolumns1 = makeaction(&w, "Seeallcolumns1", tr("See all columns"));
    // This tooltip and that of Statistics1 appear in the View menu only because makemenus turns on
    // tooltips for that menu.
    c.Seeallcolumns1->setToolTip(tr("Fit all columns to the width of the window"));
    c.Minimize1 = makeaction(&w, "Minimize1", tr("Minimize"), QKeySequence(Qt::CTRL | Qt::Key_Y));
    c.Statistics1 = makeaction(&w, "Statistics1", tr("&Statistics"));
    c.Statistics1->setToolTip(tr("The history of your brews in charts"));
    c.Contents1 = makeaction(&w, "Contents1", tr("Contents"), QKeySequence(Qt::Key_F1));
    c.AboutKeystave = makeaction(&w, "AboutKeystave", tr("About this program"));

    // The toolbar shows these actions with their own hints.
    c.Addaccount1->setToolTip(tr("Create/Add a new brew record"));
    c.Editaccount1->setToolTip(tr("Edit brew record"));
    c.Properties1->setToolTip(tr("File properties"));
    c.Deleteaccount1->setToolTip(tr("Delete brew"));
    c.Options1->setToolTip(tr("Options"));
    c.AboutKeystave->setToolTip(tr("About"));
}

// The icons come from the desktop's theme by their freedesktop names.
void seticons(const MainCommands& c)
{
    // Edit1 and Delete1 are null until makepopupmenu has run, and setIcon is called on every
    // entry, so this table must be read after the pop-up menu exists.
    const std::pair<QAction*, const char*> icons[] = {
        { c.Addaccount1, "list-add" },
        { c.Editaccount1, "document-edit" },
        { c.Edit1, "document-edit" },
        { c.Properties1, "document-properties" },
        { c.Deleteaccount1, "edit-delete" },
        { c.Delete1, "edit-delete" },
        { c.Options1, "preferences-system" },
        { c.Exit1, "application-exit" },
        { c.brewlistcsvitem, "document-export" },
        { c.Contents1, "help-contents" },
        { c.AboutKeystave, "help-about" },
    };
    for (const auto& [action, name] : icons)
        action->setIcon(themeicon(QString::fromLatin1(name)));
}

QMenu* addmenu(QMainWindow& w, const QString& caption, const char* name)
{
    // menuBar() creates the window's menu bar on first use, and the bar takes ownership of each
    // menu added to it.
    QMenu* menu = w.menuBar()->addMenu(caption);
    menu->setObjectName(name);
    return menu;
}

void makemenus(QMainWindow& w, MainCommands& c)
{
    c.filemenu = addmenu(w, tr("&File"), "filemenu");
    c.filemenu->addAction(c.Properties1);
    c.filemenu->addSeparator()->setObjectName("N2");
    c.filemenu->addAction(c.Options1);
    c.filemenu->addSeparator()->setObjectName("N10");
    c.filemenu->addAction(c.Exit1);

    c.editmenu = addmenu(w, tr("&Edit"), "editmenu");
    c.editmenu->addAction(c.Addaccount1);
    c.editmenu->addAction(c.Editaccount1);
    c.editmenu->addSeparator()->setObjectName("N6");
    c.editmenu->addAction(c.Deleteaccount1);

    c.Reports1 = addmenu(w, tr("Reports"), "Reports1");
    c.Reports1->addAction(c.Brandlist1);
    c.Reports1->addAction(c.Brewlist1);
    c.Reports1->addAction(c.PrintdetailsforBrewNo1);
    c.Reports1->addAction(c.TastingSheetforPrinting1);
    c.Reports1->addAction(c.LabelsforBrewNo1);
    c.Reports1->addSeparator()->setObjectName("N1");
    c.Reports1->addAction(c.brewlistcsvitem);

    c.viewmenu = addmenu(w, tr("&View"), "viewmenu");
    // Without this, the tooltips set on Seeallcolumns1 and Statistics1 would not show in the menu.
    c.viewmenu->setToolTipsVisible(true);
    c.viewmenu->addAction(c.Seeallcolumns1);
    c.viewmenu->addAction(c.Minimize1);
    c.viewmenu->addSeparator()->setObjectName("N11");
    c.viewmenu->addAction(c.Statistics1);

    c.helpmenu = addmenu(w, tr("&Help"), "helpmenu");
    c.helpmenu->addAction(c.Contents1);
    c.helpmenu->addSeparator()->setObjectName("N9");
    c.helpmenu->addAction(c.AboutKeystave);
}

void maketoolbar(QMainWindow& w, MainCommands& c)
{
    c.ToolBar1 = w.addToolBar(tr("Toolbar"));
    c.ToolBar1->setObjectName("ToolBar1");
    // A fixed toolbar keeps the search box and button, which are added elsewhere, at a stable
    // place.
    c.ToolBar1->setMovable(false);
    c.ToolBar1->setIconSize(QSize(20, 20));
    // A null pair stands for a separator, including the one after the last button.
    const std::pair<QAction*, const char*> buttons[] = {
        { c.Addaccount1, "ToolButton10" },
        { c.Editaccount1, "ToolButton11" },
        { nullptr, nullptr },
        { c.Properties1, "ToolButton5" },
        { c.Deleteaccount1, "ToolButton14" },
        { nullptr, nullptr },
        { c.Options1, "ToolButton16" },
        { c.AboutKeystave, "ToolButton19" },
        { nullptr, nullptr },
    };
    for (const auto& [action, name] : buttons) {
        if (!action) {
            c.ToolBar1->addSeparator();
            continue;
        }
        c.ToolBar1->addAction(action);
        // widgetForAction returns the tool button the toolbar just made for the action, and only
        // that button gets the name; the action keeps its own.
        c.ToolBar1->widgetForAction(action)->setObjectName(name);
    }
}

void makepopupmenu(QMainWindow& w, MainCommands& c)
{
    // The pop-up menu is owned by the window but is not placed in the menu bar; it is only shown
    // on demand. Its actions are owned by the pop-up, so they go with it.
    QMenu* popup = new QMenu(&w);
    c.PopupMenu = popup;
    popup->setObjectName("PopupMenu");
    c.Edit1 = makeaction(popup, "Edit1", tr("Edit"));
    c.Delete1 = makeaction(popup, "Delete1", tr("Delete"));
    c.Reportbrewdetails1
        = makeaction(popup, "Reportbrewdetails1", tr("Create brew details report  for this brew"));
    c.TastingSheetforthisbrew1
        = makeaction(popup, "TastingSheetforthisbrew1", tr("Create Tasting Sheet for this brew"));
    c.Createbottlelabelsforthisbrew1
        = makeaction(popup, "Createbottlelabelsforthisbrew1", tr("Create bottle labels for this brew"));
    c.Cancel1 = makeaction(popup, "Cancel1", tr("Cancel"));
    for (QAction* action : { c.Edit1, c.Delete1, c.Reportbrewdetails1, c.TastingSheetforthisbrew1,
             c.Createbottlelabelsforthisbrew1, c.Cancel1 })
        popup->addAction(action);
}

} // namespace

MainCommands buildcommands(QMainWindow& window)
{
    // makeactions must run before the menus and the toolbar add its actions, and seticons must run
    // last because it needs the pop-up's actions. The returned struct only copies pointers; the
    // window keeps ownership.
    MainCommands commands;
    makeactions(window, commands);
    makemenus(window, commands);
    maketoolbar(window, commands);
    makepopupmenu(window, commands);
    seticons(commands);
    return commands;
}
