// The main window's menus, toolbar, pop-up menu, keys and tabs.
#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include "mainform/orvanti.h"
#include "platform/linklabel.h"
#include "tests/support/imagecolour.h"
#include "tests/support/mainwindow.h"

namespace {

// Odd batches are named "Ale n" and even ones "Lager n", so "Ale" matches rows 1, 3 and 5. The
// window is started here, so every test begins with it open on the brews tab.
class CommandsTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        std::vector<BrewFields> brews;
        for (int i = 1; i <= 5; ++i)
            brews.push_back(brew(i, i % 2 ? "Ale " + std::to_string(i) : "Lager " + std::to_string(i)));
        writedatafile(brews);
        start();
    }

    // processEvents lets the tab-change handlers run before the test checks their effects.
    void showtab(QWidget* sheet)
    {
        tabs()->setCurrentWidget(sheet);
        QApplication::processEvents();
    }

    // Help > Contents, then a click on the Links tab's address.
    void openhelpandlink()
    {
        action("Contents1")->trigger();
        showtab(sheet("linkssheet"));
        // Only a release is sent, 3 pixels inside the label, and that is enough to open the link.
        const QPoint inside(3, 3);
        QMouseEvent release(QEvent::MouseButtonRelease, inside,
            part<LinkLabel>("linklabel")->mapToGlobal(inside), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(part<LinkLabel>("linklabel"), &release);
    }
};

// Actions are looked up by object name. A caption includes its & mnemonic, and an item with no
// shortcut must have an empty QKeySequence.
TEST_F(CommandsTest, MenusHoldEveryItemWithItsCaptionAndShortcut)
{
    struct Item {
        const char* name;
        const char* caption;
        QKeySequence shortcut;
    };
    const Item items[] = {
        { "Properties1", "File &Properties", {} },
        { "Options1", "&Options", {} },
        { "Exit1", "E&xit", QKeySequence("Ctrl+Q") },
        { "Addaccount1", "Add a brew record", QKeySequence("Ctrl+A") },
        { "Editaccount1", "Edit brew record", QKeySequence("Ctrl+E") },
        { "Deleteaccount1", "Delete brew record", {} },
        { "Brandlist1", "Brand &list", {} },
        { "Brewlist1", "&Brew list", {} },
        { "PrintdetailsforBrewNo1", "Details for Brew No.", {} },
        { "TastingSheetforPrinting1", "Tasting Sheet for Brew No. for Printing", {} },
        { "LabelsforBrewNo1", "Bottle Labels for Brew No.", {} },
        { "brewlistcsvitem", "Export as CSV file", {} },
        { "Seeallcolumns1", "See all columns", {} },
        { "Statistics1", "&Statistics", {} },
        { "Importbrews1", "&Import brews...", {} },
        { "Restore1", "&Restore from backup...", {} },
        { "Minimize1", "Minimize", QKeySequence("Ctrl+Y") },
        { "Contents1", "Contents", QKeySequence("F1") },
        { "AboutKeystave", "About this program", {} },
        { "Edit1", "Edit", {} },
        { "Delete1", "Delete", {} },
        { "Reportbrewdetails1", "Create brew details report  for this brew", {} },
        { "TastingSheetforthisbrew1", "Create Tasting Sheet for this brew", {} },
        { "Createbottlelabelsforthisbrew1", "Create bottle labels for this brew", {} },
        { "Cancel1", "Cancel", {} },
    };
    for (const Item& item : items) {
        SCOPED_TRACE(item.name);
        auto* action = form->findChild<QAction*>(item.name);
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->text(), item.caption);
        EXPECT_EQ(action->shortcut(), item.shortcut);
    }
    QStringList menus;
    for (QAction* menu : form->menuBar()->actions())
        menus << menu->text();
    EXPECT_EQ(menus, (QStringList { "&File", "&Edit", "Reports", "&View", "&Help" }));
    // The Reports menu holds eight actions, one more than this table lists.
    EXPECT_EQ(menu("Reports1")->actions().size(), 8); // with "Export as BeerXML file..."
}

TEST_F(CommandsTest, ToolbarButtonsShareTheMenuActions)
{
    // Each button must use the menu action as its default action, so its enabled state and trigger
    // follow the menu item.
    const std::pair<const char*, QAction*> buttons[] = {
        { "ToolButton10", action("Addaccount1") },
        { "ToolButton11", action("Editaccount1") },
        { "ToolButton5", action("Properties1") },
        { "ToolButton14", action("Deleteaccount1") },
        { "ToolButton16", action("Options1") },
        { "ToolButton19", action("AboutKeystave") },
    };
    for (const auto& [name, action] : buttons) {
        auto* button = form->findChild<QToolButton*>(name);
        ASSERT_NE(button, nullptr) << name;
        EXPECT_EQ(button->defaultAction(), action) << name;
    }
    EXPECT_EQ(action("Addaccount1")->toolTip(), "Create/Add a new brew record");
    EXPECT_EQ(action("Deleteaccount1")->toolTip(), "Delete brew");
}

// A button looks disabled exactly when it is: in colour while it works, grey
// while it does not.
TEST_F(CommandsTest, ToolbarButtonsLookDisabledExactlyWhenDisabled)
{
    // colouredshare measures how much of the grabbed button image is coloured. The thresholds 0.03
    // and 0.005 separate a working icon from a grey one.
    const auto colour = [this](const char* name) {
        auto* button = form->findChild<QToolButton*>(name);
        return colouredshare(button->grab().toImage());
    };
    const char* const brewbuttons[] = { "ToolButton10", "ToolButton11", "ToolButton14" };
    const char* const otherbuttons[] = { "ToolButton5", "ToolButton16", "ToolButton19" };
    for (const char* name : brewbuttons)
        EXPECT_GT(colour(name), 0.03) << name;
    // On the knowledge tab the add, edit and delete buttons must turn grey while the others stay
    // in colour.
    showtab(sheet("kbsheet"));
    for (const char* name : brewbuttons)
        EXPECT_LT(colour(name), 0.005) << name;
    for (const char* name : otherbuttons)
        EXPECT_GT(colour(name), 0.03) << name;
}

TEST_F(CommandsTest, TabChangesEnableHideAndWriteTheStatusBar)
{
    showtab(sheet("kbsheet"));
    EXPECT_FALSE(action("Addaccount1")->isEnabled());
    EXPECT_FALSE(action("Editaccount1")->isEnabled());
    EXPECT_FALSE(action("Deleteaccount1")->isEnabled());
    EXPECT_FALSE(action("Seeallcolumns1")->isEnabled());
    EXPECT_TRUE(action("Properties1")->isEnabled());
    EXPECT_TRUE(action("Brewlist1")->isEnabled());
    EXPECT_FALSE(searchedit()->isVisible());
    EXPECT_FALSE(searchbutton()->isVisible());
    EXPECT_EQ(form->statustext(), "");

    showtab(sheet("brewssheet"));
    EXPECT_TRUE(action("Addaccount1")->isEnabled());
    EXPECT_TRUE(action("Seeallcolumns1")->isEnabled());
    EXPECT_TRUE(searchedit()->isVisible());
    // The count text has leading spaces and appears only while the brews tab is shown.
    EXPECT_EQ(form->statustext(), "   5 brews recorded");

    showtab(sheet("linkssheet"));
    EXPECT_EQ(form->statustext(), "");
}

TEST_F(CommandsTest, KnowledgeAndConversionsTabsAreToldWhenShown)
{
    int kb = 0;
    int conversions = 0;
    // Each tab is shown once, so each signal must fire exactly once.
    QObject::connect(form.get(), &TForm1::kbsheetShown, [&] { ++kb; });
    QObject::connect(form.get(), &TForm1::conversionsheetShown, [&] { ++conversions; });
    showtab(sheet("kbsheet"));
    showtab(sheet("conversionsheet"));
    EXPECT_EQ(kb, 1);
    EXPECT_EQ(conversions, 1);
    EXPECT_EQ(form->statustext(), "");
}

TEST_F(CommandsTest, ShortcutsWorkOnlyWhileTheirItemIsEnabled)
{
    // TriggerCount counts how often an action fires. ModalCloser lets presskey return even though
    // the shortcut opens a modal editor.
    ModalCloser closer; // the editor opens
    TriggerCount add(action("Addaccount1"));
    TriggerCount edit(action("Editaccount1"));
    searchedit()->setFocus();
    presskey(searchedit(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(add.count, 1) << "Ctrl+A adds a brew even in the search box";
    // The editor took the active window, so the form is made active again before Ctrl+E is sent.
    QApplication::setActiveWindow(form.get()); // back from the editor
    presskey(grid(), Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(edit.count, 1);

    showtab(sheet("kbsheet"));
    // On the knowledge tab both actions are disabled, so the shortcuts must leave both counts at
    // 1.
    presskey(sheet("kbsheet"), Qt::Key_A, Qt::ControlModifier);
    presskey(sheet("kbsheet"), Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(add.count, 1);
    EXPECT_EQ(edit.count, 1);
}

TEST_F(CommandsTest, CtrlFFocusesTheSearchBoxOnlyOnTheBrewsTab)
{
    grid()->setFocus();
    presskey(grid(), Qt::Key_F, Qt::ControlModifier);
    EXPECT_TRUE(searchedit()->hasFocus());

    showtab(sheet("conversionsheet"));
    QWidget* before = QApplication::focusWidget();
    // Off the brews tab, Ctrl+F must leave the focus where it was.
    presskey(sheet("conversionsheet"), Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(QApplication::focusWidget(), before);
}

TEST_F(CommandsTest, ListKeysReachTheBrewCommands)
{
    ModalCloser closer; // the editor opens
    TriggerCount edit(action("Editaccount1"));
    TriggerCount remove(action("Deleteaccount1"));
    TriggerCount properties(action("Properties1"));
    presskey(grid(), Qt::Key_Return);
    presskey(grid(), Qt::Key_Delete);
    // Alt+Enter opens the File properties dialog; close it again.
    QTimer::singleShot(0, [] {
        if (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
    });
    presskey(grid(), Qt::Key_Return, Qt::AltModifier);
    EXPECT_EQ(edit.count, 1);
    EXPECT_EQ(remove.count, 1);
    EXPECT_EQ(properties.count, 1);
}

TEST_F(CommandsTest, F3AdvancesTheSearchByOneMatchFromAnyControl)
{
    searchedit()->setText("Ale");
    searchbutton()->click();
    EXPECT_EQ(grid()->Row(), 1);
    grid()->setFocus();
    // F3 moves one match on, from row 1 to row 3, whether it is pressed in the grid or in the
    // search box.
    presskey(grid(), Qt::Key_F3);
    EXPECT_EQ(grid()->Row(), 3);
    presskey(searchedit(), Qt::Key_F3);
    EXPECT_EQ(grid()->Row(), 5);
}

TEST_F(CommandsTest, RightClickSelectsTheRowAndOpensThePopup)
{
    QWidget* viewport = grid()->viewport();
    // Grid rows here are 0-based and Row() is 1-based, so viewport row 2 is Row() 3.
    const int y = grid()->rowViewportPosition(2) + 3; // the third data row
    const QPoint at(30, y);
    QMouseEvent press(QEvent::MouseButtonPress, at, viewport->mapToGlobal(at), Qt::RightButton,
        Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, viewport->mapToGlobal(at), Qt::RightButton,
        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &release);
    EXPECT_EQ(grid()->Row(), 3);
    EXPECT_TRUE(menu("PopupMenu")->isVisible());
    menu("PopupMenu")->hide();

    // Below the last row nothing happens.
    const QPoint below(30, viewport->height() - 2);
    // This requires the five rows to end above the viewport's bottom edge, otherwise the click
    // would land on a row.
    ASSERT_LT(grid()->rowAt(below.y()), 0);
    QMouseEvent release2(QEvent::MouseButtonRelease, below, viewport->mapToGlobal(below), Qt::RightButton,
        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &release2);
    EXPECT_FALSE(menu("PopupMenu")->isVisible());
    EXPECT_EQ(grid()->Row(), 3);
}

TEST_F(CommandsTest, ShoppingListShowsHowFullItIsAndStopsAt6000)
{
    showtab(sheet("shoppingsheet"));
    EXPECT_TRUE(shoppingmemo()->hasFocus());
    EXPECT_EQ(form->statustext(), "     0 % full");
    // 3000 of 6000 characters is 50 %.
    shoppingmemo()->insertPlainText(QString(3000, 'x'));
    EXPECT_EQ(form->statustext(), "     50 % full");
    EXPECT_TRUE(shoppingmemo()->document()->isModified());

    // A line break counts two, as in the data file.
    shoppingmemo()->insertPlainText(QString(2990, 'y') + "\n\n\n\n\nzzzz");
    EXPECT_EQ(shoppingmemo()->toPlainText().size(), 3000 + 2990 + 5);
    EXPECT_EQ(form->statustext(), "     100 % full");
    // At 6000 the box is full, and more typing adds nothing.
    shoppingmemo()->insertPlainText("more");
    EXPECT_EQ(shoppingmemo()->toPlainText().size(), 3000 + 2990 + 5);
}

TEST_F(CommandsTest, LinkLabelHighlightsUnderTheMouse)
{
    EXPECT_EQ(part<LinkLabel>("linklabel")->text(), orvantisoftwarepage);
    showtab(sheet("linkssheet"));
    // An enter event at (2, 2) must highlight and underline the label, and the leave event must
    // remove the highlight.
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QApplication::sendEvent(part<LinkLabel>("linklabel"), &enter);
    EXPECT_TRUE(part<LinkLabel>("linklabel")->highlighted());
    EXPECT_TRUE(part<LinkLabel>("linklabel")->font().underline());
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(part<LinkLabel>("linklabel"), &leave);
    EXPECT_FALSE(part<LinkLabel>("linklabel")->highlighted());
}

// Records the addresses handed to the desktop.
class OpenedUrls : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
    // Registering as the handler for file and https makes QDesktopServices::openUrl call open()
    // instead of a launcher. The destructor removes the handlers so later tests get the platform's
    // behaviour back.
    OpenedUrls()
    {
        for (const char* scheme : { "file", "https" })
            QDesktopServices::setUrlHandler(scheme, this, "open");
    }
    ~OpenedUrls() override
    {
        for (const char* scheme : { "file", "https" })
            QDesktopServices::unsetUrlHandler(scheme);
    }
public slots:
    void open(const QUrl& url) { urls << url; }
};

TEST_F(CommandsTest, HelpAndTheLinkOpenThroughTheDesktop)
{
    OpenedUrls opened;
    openhelpandlink();
    // The help file is malvora.html in the program folder under the test's temporary folder,
    // followed by the link's address.
    EXPECT_EQ(opened.urls,
        (QList<QUrl> { QUrl::fromLocalFile(QString::fromStdString(temp.file("program") + "/malvora.html")),
            QUrl(orvantisoftwarepage) }));
}

// The offscreen platform has no launcher, as a desktop without xdg-open has
// none: the user is told where the guide and the page are.
TEST_F(CommandsTest, WithoutALauncherHelpAndTheLinkSayWhatToOpen)
{
    // Without handlers, each open reports a message that ends with a blank line and then the path
    // or address.
    openhelpandlink();
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_TRUE(messages.shown[0].starts_with("Malvora could not open this file: "));
    EXPECT_TRUE(messages.shown[0].ends_with("\r\n\r\n" + temp.file("program") + "/malvora.html"))
        << messages.shown[0];
    EXPECT_TRUE(messages.shown[1].starts_with("Malvora could not open this address: "));
    EXPECT_TRUE(messages.shown[1].ends_with(std::string("\r\n\r\n") + orvantisoftwarepage))
        << messages.shown[1];
}

TEST_F(CommandsTest, MinimizeAndBringToFront)
{
    action("Minimize1")->trigger();
    EXPECT_TRUE(form->isMinimized());
    // bringtofront must also undo the minimising.
    form->bringtofront();
    EXPECT_FALSE(form->isMinimized());
}

TEST_F(CommandsTest, ExitWritesTheSettingsAndSaves)
{
    action("Exit1")->trigger();
    EXPECT_FALSE(form->isVisible());
    // A fresh store over the settings file shows that exiting wrote it.
    store = std::make_unique<QtSettingsStore>(settingsfile());
    EXPECT_TRUE(store->exists());
}

} // namespace

#include "commands_uitest.moc"
