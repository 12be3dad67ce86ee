/*
 * Builds the main window and runs its interactive side: the tabs, the command wiring, the status
 * bar, the first showing, key preview and closing. The constructor runs its steps in a fixed order
 * because each uses what the earlier ones made: the tab widget, the data file's model, the tabs
 * and then the commands that point at them. Each tab is kept in tabs_ with an optional callback,
 * which pcChange runs when the user makes that tab active, after clearing the status bar and
 * enabling the brew commands only on the Brews sheet. An event filter installed on the whole
 * application previews keys and tool tips, but only for widgets of this window.
 */
#include "mainform/tform1.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include <climits>

#include "base/messages.h"
#include "brewlog/brewlog.h"
#include "brewlog/brewlogmodel.h"
#include "conversions/conversionstab.h"
#include "interchange/interchangecommands.h"
#include "knowledge/knowledgetab.h"
#include "mainform/brewstab.h"
#include "mainform/linkstab.h"
#include "mainform/shoppingtab.h"
#include "mainform/windowfit.h"
#include "platform/qtext.h"
#include "platform/shell.h"
#include "platform/windowroom.h"
#include "readings/readingscommands.h"
#include "sync/sharedfile.h"

namespace {

// The pause before the welcome hint appears, in milliseconds.
constexpr int welcomedelayms = 500;

// True only with no modifier held, so Shift+F3 or Ctrl+F3 do not match F3.
bool plainkey(const QKeyEvent* key, int code)
{
    return key->key() == code && key->modifiers() == Qt::NoModifier;
}

} // namespace

TForm1::TForm1(const MainServices& services, QWidget* parent)
    : QMainWindow(parent)
    , messages_(services.messages)
    , clock_(services.clock)
    , settingsstore_(services.settingsstore)
    , formatsettings_(services.formatsettings)
    , programdir_(services.paths.programdir)
{
    // createtabs dereferences brewmodel_, which starts null, so it must follow opendatafile, and
    // the commands are built only after the tabs they reach exist.
    createcontrols();
    opendatafile(services.paths);
    createtabs();
    commands_ = buildcommands(*this);
    // The search box and button are lent to the toolbar; their actions are kept so they can be
    // hidden off the Brews tab.
    searcheditaction_ = commands_.ToolBar1->addWidget(brews_->searchedit());
    searchbuttonaction_ = commands_.ToolBar1->addWidget(brews_->searchbutton());
    brews_->setpopupmenu(commands_.PopupMenu);
    // From the list, Tab goes on to the search box and button, then the tabs.
    QWidget::setTabOrder(brews_->findChild<QWidget*>("grid"), brews_->searchedit());
    QWidget::setTabOrder(brews_->searchedit(), brews_->searchbutton());
    QWidget::setTabOrder(brews_->searchbutton(), pc_->tabBar());
    connectcommands();
    createhistory();
    createsync();
    new InterchangeCommands(*this, messages_, formatsettings_);
    readings_ = new ReadingsCommands(*this, messages_, formatsettings_, clock_);
    FormCreate(services.paths);
    createreceiver(); // once the data file is known: its readings are beside it
}

TForm1::~TForm1()
{
    FormDestroy();
}

// The window, its status bar and timers.
void TForm1::createcontrols()
{
    setObjectName("Form1");
    setMinimumSize(580, 250);
    resize(700, 463);

    pc_ = new QTabWidget(this);
    pc_->setObjectName("pc");
    pc_->setAccessibleName(tr("Tabs"));
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(10, 6, 10, 4);
    layout->addWidget(pc_);
    setCentralWidget(central);

    StatusBar1_ = new QLabel(this);
    StatusBar1_->setObjectName("StatusBar1");
    statusBar()->addWidget(StatusBar1_, 1);

    Timer_ = new QTimer(this);
    Timer_->setObjectName("Timer");
    connect(Timer_, &QTimer::timeout, this, &TForm1::TimerTimer);
    Timer1_ = new QTimer(this);
    Timer1_->setObjectName("Timer1");
    Timer1_->setSingleShot(true);
    connect(Timer1_, &QTimer::timeout, this, &TForm1::Timer1Timer);

    // The filter sees events for every object in the application; eventFilter passes on all that
    // do not belong to this window.
    qApp->installEventFilter(this);
}

// The tabs, in their order on the window. The knowledge base finds know.dat
// beside the program or among its installed files.
void TForm1::createtabs()
{
    brews_ = new BrewsTab(*brewmodel_, settings_, formatsettings_, messages_);
    // A margin of 0 lets the list fill its sheet.
    brewssheet_ = addtab(
        brews_, "brewssheet", tr("Brews"), [this] { showbrewcount(); }, 0);
    connect(brews_, &BrewsTab::listed, this, [this] {
        // Only while the Brews tab is current, so the brew count never replaces another tab's
        // status text.
        if (pc_->currentWidget() == brewssheet_)
            showbrewcount();
    });
    auto* kb = new KnowledgeTab(programdir_, messages_);
    addtab(kb, "kbsheet", tr("Knowledge base"), [this] { emit kbsheetShown(); });
    connect(this, &TForm1::kbsheetShown, kb, &KnowledgeTab::enterTab);

    auto* conversions = new ConversionsTab(formatsettings_);
    addtab(conversions, "conversionsheet", tr("Conversions"), [this] { emit conversionsheetShown(); });
    connect(this, &TForm1::conversionsheetShown, conversions, &ConversionsTab::visit);

    shopping_ = new ShoppingTab;
    // A load, a restore and its undo bring their own shopping list.
    connect(brewmodel_, &QAbstractItemModel::modelReset, shopping_,
        [this] { shopping_->setfiletext(brewlog_->shoppinglist()); });
    shoppingsheet_ = addtab(
        shopping_, "shoppingsheet", tr("Shopping list"),
        [this] {
            shopping_->enter();
            showfullness();
        },
        0);
    connect(shopping_, &ShoppingTab::edited, this, &TForm1::showfullness);

    addtab(new LinksTab(messages_), "linkssheet", tr("Links"), {}, 0);
    createcellartab();
}

QWidget* TForm1::addtab(
    QWidget* content, const char* name, const QString& caption, std::function<void()> entered, int margin)
{
    auto* sheet = new QWidget(pc_);
    sheet->setObjectName(name);
    auto* layout = new QVBoxLayout(sheet);
    // A negative margin leaves the style's own margins in place.
    if (margin >= 0)
        layout->setContentsMargins(margin, margin, margin, margin);
    layout->addWidget(content);
    // The callback is stored for pcChange, which finds a tab by its sheet.
    tabs_.push_back({ sheet, std::move(entered) });
    pc_->addTab(sheet, caption);
    return sheet;
}

void TForm1::connectcommands()
{
    const MainCommands& c = commands_;
    // Several pop-up menu items share the handlers of their menu counterparts, so Edit1 and
    // Editaccount1 run the same slot.
    const std::pair<QAction*, void (TForm1::*)()> handlers[] = {
        { c.Properties1, &TForm1::Properties1Click },
        { c.Options1, &TForm1::Options1Click },
        { c.Exit1, &TForm1::Exit1Click },
        { c.Addaccount1, &TForm1::Addaccount1Click },
        { c.Editaccount1, &TForm1::Editaccount1Click },
        { c.Deleteaccount1, &TForm1::Deleteaccount1Click },
        { c.Brandlist1, &TForm1::Brandlist1Click },
        { c.Brewlist1, &TForm1::Brewlist1Click },
        { c.PrintdetailsforBrewNo1, &TForm1::PrintdetailsforBrewNo1Click },
        { c.TastingSheetforPrinting1, &TForm1::TastingSheetforPrinting1Click },
        { c.LabelsforBrewNo1, &TForm1::LabelsforBrewNo1Click },
        { c.brewlistcsvitem, &TForm1::brewlistcsvitemClick },
        { c.Seeallcolumns1, &TForm1::Seeallcolumns1Click },
        { c.Minimize1, &TForm1::Minimize1Click },
        { c.Contents1, &TForm1::Contents1Click },
        { c.AboutKeystave, &TForm1::AboutKeystaveClick },
        { c.Statistics1, &TForm1::Statistics1Click },
        { c.Edit1, &TForm1::Editaccount1Click },
        { c.Delete1, &TForm1::Deleteaccount1Click },
        { c.Reportbrewdetails1, &TForm1::PrintdetailsforBrewNo1Click },
        { c.TastingSheetforthisbrew1, &TForm1::TastingSheetforPrinting1Click },
        { c.Createbottlelabelsforthisbrew1, &TForm1::LabelsforBrewNo1Click },
    };
    for (const auto& [action, handler] : handlers)
        connect(action, &QAction::triggered, this, handler);
    // The Reports menu's handler runs each time the menu opens, not when an item is chosen.
    connect(c.Reports1, &QMenu::aboutToShow, this, &TForm1::Reports1Click);
    connect(pc_, &QTabWidget::currentChanged, this, &TForm1::pcChange);

    // The menu's shortcuts work wherever the focus is in this window.
    for (QAction* action : { c.Exit1, c.Addaccount1, c.Editaccount1, c.Minimize1, c.Contents1 })
        action->setShortcutContext(Qt::WindowShortcut);

    // The list's keys and double click reach the commands through their items.
    connect(brews_, &BrewsTab::editrequested, c.Editaccount1, &QAction::trigger);
    connect(brews_, &BrewsTab::deleterequested, c.Deleteaccount1, &QAction::trigger);
    connect(brews_, &BrewsTab::propertiesrequested, c.Properties1, &QAction::trigger);
}

// Centred at the design size, then 790 pixels wide on a screen wide enough.
void TForm1::placewindow()
{
    // With no primary screen, the window keeps its size and place.
    const QScreen* screen = QApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    // The screen's full geometry is used, not its work area. For example, a 700-wide window on a
    // 1920-wide screen goes to x = 610; the later resize to 790 keeps that left edge.
    move(area.width() / 2 - width() / 2, area.height() / 2 - height() / 2);
    if (area.width() >= 800)
        resize(790, height());
}

// Puts the window, frame and all, wholly on a screen that is present, at a
// size that fits it; `wanted` is the place asked for (frame position, inner
// size).
void TForm1::fitonscreen(const ScreenRect& wanted)
{
    std::vector<ScreenRect> screens;
    const QScreen* primary = QApplication::primaryScreen();
    for (const QScreen* screen : QApplication::screens()) {
        const QRect area = screen->availableGeometry();
        const ScreenRect rect { area.x(), area.y(), area.width(), area.height() };
        // The primary screen's work area goes first in the list, the others follow in Qt's order.
        screens.insert(screen == primary ? screens.begin() : screens.end(), rect);
    }
    // Until the window manager has framed the window, room is left for a
    // title bar of a usual height; the frame's sides are thin.
    const QSize measured = frameGeometry().size() - geometry().size();
    const int framewidth = measured.width();
    // A measured frame height of zero means the window is not framed yet, so the spare title and
    // frame room is assumed instead.
    const int frameheight = measured.height() > 0 ? measured.height() : framespare + titlespare;
    // Adds without overflowing: a width of INT_MAX - 5 grown by 10 gives INT_MAX.
    auto grown = [](int size, int by) { return size > INT_MAX - by ? INT_MAX : size + by; };
    const ScreenRect fitted = fitwindow(
        { wanted.x, wanted.y, grown(wanted.width, framewidth), grown(wanted.height, frameheight) }, screens,
        minimumWidth() + framewidth, minimumHeight() + frameheight);
    move(fitted.x, fitted.y);
    // resize takes the inner size, so the frame is taken off again.
    resize(fitted.width - framewidth, fitted.height - frameheight);
}

const RecordList& TForm1::records() const
{
    return brewlog_->records();
}

bool TForm1::listmodified() const
{
    return brewlog_->modified();
}

QString TForm1::statustext() const
{
    return StatusBar1_->text();
}

void TForm1::setstatustext(const QString& text)
{
    StatusBar1_->setText(text);
}

void TForm1::showbrewcount()
{
    setstatustext(QString("   %1 brews recorded").arg(brews_->records().size()));
}

// How full the shopping list is, while its tab is shown.
void TForm1::showfullness()
{
    if (pc_->currentWidget() == shoppingsheet_)
        setstatustext(shopping_->fullness());
}

void TForm1::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // showEvent also comes after a restore from minimised; shown_ keeps FormShow to the first
    // showing.
    if (!shown_) {
        shown_ = true;
        FormShow();
    }
}

void TForm1::FormShow()
{
    pc_->setCurrentWidget(brewssheet_);
    // The example's row shows its batch name, so its kit tells it apart.
    const RecordList& list = brews_->records();
    if (list.size() == 1 && getshortstring(list[0]->kit) == examplerecord(0).kit)
        Timer1_->start(welcomedelayms);
    showbrewcount();
    brews_->showlastbrew();
    brews_->focuslist();
    // Over the window, once it shows.
    QTimer::singleShot(0, this, &TForm1::offertyping);
    // The frame is known now: it too must fit on the screen.
    if (!isMaximized())
        fitonscreen({ x(), y(), width(), height() });
}

void TForm1::Timer1Timer()
{
    Timer1_->stop();
    messages_.showmsg("\"Add\" or \"Edit\" a brew record to enter your brew information.");
}

void TForm1::TimerTimer()
{
    // The timer fires in every mode; only mode 1 acts, so a changed Hiding setting takes effect
    // without restarting the timer.
    if (settings_.Hiding == 1)
        brews_->blankrows();
}

void TForm1::bringtofront()
{
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
}

void TForm1::closeEvent(QCloseEvent* event)
{
    // When exitsave returns false, the close is ignored and the window stays open.
    if (!exitsave()) {
        event->ignore();
        return;
    }
    // The destructor calls FormDestroy as well; the header says it runs only once.
    FormDestroy();
    event->accept();
}

void TForm1::setbrewcommandsenabled(bool on)
{
    const MainCommands& c = commands_;
    // Adding, editing, deleting, the columns command and the search are only offered on the Brews
    // tab.
    for (QAction* action : { c.Addaccount1, c.Editaccount1, c.Deleteaccount1, c.Seeallcolumns1 })
        action->setEnabled(on);
    searcheditaction_->setVisible(on);
    searchbuttonaction_->setVisible(on);
}

void TForm1::pcChange(int index)
{
    QWidget* sheet = pc_->widget(index);
    setbrewcommandsenabled(sheet == brewssheet_);
    for (const Tab& tab : tabs_) {
        if (tab.sheet != sheet)
            continue;
        // The status bar is cleared only for sheets made through addtab, since only those are in
        // tabs_.
        setstatustext({});
        if (tab.entered)
            tab.entered();
    }
}

// Key preview and the tool tip switch.
bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    auto* widget = qobject_cast<QWidget*>(watched);
    // Dialogs are windows of their own, so their keys and tool tips pass through unchanged.
    if (!widget || widget->window() != this)
        return QMainWindow::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // Returning true without accepting lets the menu's shortcut win over
        // the control's own use of the key (Ctrl+A in the search box).
        return overridesshortcut(static_cast<QKeyEvent*>(event));
    case QEvent::KeyPress:
        // A key FormKeyDown handled is consumed and never reaches the focused control.
        if (FormKeyDown(static_cast<QKeyEvent*>(event)))
            return true;
        break;
    case QEvent::ToolTip:
        // Returning true swallows the tool tip event, so no tip shows while Tips is off.
        return !settings_.Tips;
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}

bool TForm1::overridesshortcut(QKeyEvent* key) const
{
    const QKeySequence pressed(key->keyCombination());
    const MainCommands& c = commands_;
    // Only these five items, and only while enabled, win their keys over a control; a disabled
    // item leaves its key to the control.
    for (const QAction* action : { c.Exit1, c.Addaccount1, c.Editaccount1, c.Minimize1, c.Contents1 })
        if (action->isEnabled() && action->shortcut() == pressed)
            return true;
    return false;
}

bool TForm1::FormKeyDown(QKeyEvent* key)
{
    // The search action is visible only on the Brews tab, so elsewhere Ctrl+F and F3 are consumed
    // without doing anything.
    const bool searchshown = searcheditaction_->isVisible();
    if (key->key() == Qt::Key_F && key->modifiers() == Qt::ControlModifier) {
        if (searchshown) {
            brews_->searchedit()->setFocus(Qt::ShortcutFocusReason);
            brews_->searchedit()->selectAll(); // typing replaces the last search
        }
        return true;
    }
    if (plainkey(key, Qt::Key_F3)) {
        // F3 repeats a search only once one has been made.
        if (brews_->searchactive() && searchshown)
            brews_->searchbuttonClick();
        return true;
    }
    return false;
}

void TForm1::Exit1Click()
{
    close();
}

void TForm1::Minimize1Click()
{
    showMinimized();
}

void TForm1::Seeallcolumns1Click()
{
    brews_->seeallcolumns();
}

void TForm1::Contents1Click()
{
    shellopen(toqs(helpfile_), messages_);
}
