// The main window's commands: the menu items, the menus, the toolbar and the
// brew list's pop-up menu. A toolbar button shares its menu item's action.
//
// A new command: make its action in buildcommands() beside its neighbours (or
// later, through TForm1::commands()), add it to its menu, and connect it in
// TForm1::connectcommands().
#pragma once

class QAction;
class QMainWindow;
class QMenu;
class QToolBar;

struct MainCommands {
    // "File"
    QMenu* filemenu = nullptr;
    QAction* Properties1 = nullptr;
    QAction* Options1 = nullptr;
    QAction* Exit1 = nullptr;
    // "Edit"
    QMenu* editmenu = nullptr;
    QAction* Addaccount1 = nullptr;
    QAction* Editaccount1 = nullptr;
    QAction* Deleteaccount1 = nullptr;
    // "Reports"
    QMenu* Reports1 = nullptr;
    QAction* Brandlist1 = nullptr;
    QAction* Brewlist1 = nullptr;
    QAction* PrintdetailsforBrewNo1 = nullptr;
    QAction* TastingSheetforPrinting1 = nullptr;
    QAction* LabelsforBrewNo1 = nullptr;
    QAction* brewlistcsvitem = nullptr;
    // "View"
    QMenu* viewmenu = nullptr;
    QAction* Seeallcolumns1 = nullptr;
    QAction* Minimize1 = nullptr;
    QAction* Statistics1 = nullptr;
    // "Help"
    QMenu* helpmenu = nullptr;
    QAction* Contents1 = nullptr;
    QAction* AboutKeystave = nullptr;
    // The brew list's pop-up menu.
    QMenu* PopupMenu = nullptr;
    QAction* Edit1 = nullptr;
    QAction* Delete1 = nullptr;
    QAction* Reportbrewdetails1 = nullptr;
    QAction* TastingSheetforthisbrew1 = nullptr;
    QAction* Createbottlelabelsforthisbrew1 = nullptr;
    QAction* Cancel1 = nullptr;

    QToolBar* ToolBar1 = nullptr;
};

// Makes the actions, the menu bar's menus, the toolbar and the pop-up menu of
// `window`; nothing is connected yet.
MainCommands buildcommands(QMainWindow& window);
