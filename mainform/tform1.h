// The main window: the tabs (Brews, Knowledge base, Conversions, Shopping
// list, Links, Cellar), the menus and the toolbar, start-up and shutdown.
//
// Each tab is a widget class of its own; the window composes them with the
// commands (maincommands.h) and the settings. The brews and the data file
// belong to the brew log (brewlog/brewlog.h), which the window opens at
// start-up; the Brews list, the Cellar and the Statistics window follow its
// model. The window's work is split by what it holds: tform1.cpp (the
// window, its tabs, keys and status bar), tform1_files.cpp (start-up, the
// data file, the settings and shutdown), tform1_brews.cpp (adding, editing
// and deleting brews through the editor), tform1_reports.cpp and
// tform1_dialogs.cpp (the reports and the dialogs the menus open),
// tform1_cellar.cpp (the Cellar tab and the Statistics window),
// tform1_history.cpp (undo and redo, and restoring a snapshot),
// tform1_ending.cpp (the exit save, an end from outside and the typing it
// kept).
#pragma once

#include <QMainWindow>

#include <functional>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "base/formatsettings.h"
#include "mainform/maincommands.h"
#include "mainform/settings.h"
#include "platform/startpaths.h"
#include "records/datafile.h"
#include "records/recordlist.h"
#include "undo/brewcommands.h"

class BrewLog;
class BrewLogModel;
class BrewsTab;
class CellarTab;
class Clock;
class DiskWatch;
class OpenNoteKeeper;
class ReadingsCommands;
class SharedFile;
struct DiskCheck;
struct MergeResult;
enum class Keep;
class Messages;
class SettingsStore;
class ShoppingTab;
class StatisticsForm;
class WindowReceiver;
class QKeyEvent;
class QLabel;
class QTabWidget;
class QTimer;
class QUndoStack;
class SnapshotFolder;
class Status;
struct SaveOutcome;
struct Snapshot;
class ReportLines;
struct EditorContext;
struct EditRecovery;
struct ScreenRect;

// What the window needs from the world around it; tests give their own.
struct MainServices {
    Messages& messages;
    Clock& clock;
    SettingsStore& settingsstore;
    FormatSettings formatsettings;
    StartPaths paths;
};

class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm1(const MainServices& services, QWidget* parent = nullptr);
    ~TForm1() override;

    // Adds a tab after the others: `content` is laid into a new sheet named
    // `name` (inside margins of `margin` pixels, or the style's when -1).
    // `entered` runs each time the user makes the tab active, after the
    // status bar was cleared. Returns the sheet.
    QWidget* addtab(QWidget* content, const char* name, const QString& caption,
        std::function<void()> entered = {}, int margin = -1);
    // The menus, their items, the toolbar and the pop-up menu, to add to.
    const MainCommands& commands() const { return commands_; }

    // The brews, in the order of the list's rows.
    const RecordList& records() const;
    // Opens the editor on the brew at list `position`, as "Edit brew record"
    // does for the selected brew: the brew accepted replaces it, the data
    // file is saved and the list drawn again.
    void editbrew(int position);
    // Writes the brews and the shopping list to the data file now.
    void save();
    // The list position of the selected brew; out of range when the list is
    // empty.
    int selectedposition() const;
    // Adds brews at the end of the list as one step that one undo takes back
    // (an import), selects the first of them and saves the data file.
    void addbrews(const std::vector<BrewFields>& brews);
    // Brews were added, changed, deleted or restored since the last save.
    bool listmodified() const;
    // The brew log the window shows, and its model that the views follow.
    BrewLog& brewlog() const { return *brewlog_; }
    BrewLogModel& brewmodel() const { return *brewmodel_; }

    // The adds, edits and deletes of brews since start-up, for Edit > Undo
    // and Redo. A command that adds brews (an import) is pushed on it with
    // brewlist(): see undo/brewcommands.h.
    QUndoStack* undostack() const { return undostack_; }
    BrewList brewlist();
    // The snapshots of the data file in the "backups" folder beside it.
    SnapshotFolder& snapshotfolder();

    const Settings& settings() const { return settings_; }
    // The data file, decided at start-up; the file last loaded or saved
    // (empty before); the user guide beside the program.
    const std::string& datafilename() const { return datafilename_; }
    const std::string& currentfile() const { return currentfile_; }
    const std::string& helpfile() const { return helpfile_; }

    // The status bar's text.
    QString statustext() const;
    void setstatustext(const QString& text);

    // Brings the window to the front, restored when it was minimised (a later
    // copy of the program was started).
    void bringtofront();
    // Settings written and the data file saved when it has changes; runs once,
    // when the window closes or is destroyed.
    void FormDestroy();
    // The program is being ended from outside (a termination signal): it
    // closes within moments and asks nothing. The editor's unaccepted typing
    // is kept beside the data file, and the next start offers it back.
    void endfromoutside();

signals:
    // The user made the "Knowledge base" or the "Conversions" tab active; the
    // tab's contents get ready for input.
    void kbsheetShown();
    void conversionsheetShown();
    // The Options dialog's "Ok": the settings may have changed.
    void settingschanged();

public slots:
    // The commands of the menus, the toolbar and the pop-up menu.
    void Exit1Click();
    void Contents1Click();
    void Minimize1Click();
    void Seeallcolumns1Click();
    void Addaccount1Click();
    void Editaccount1Click();
    void Deleteaccount1Click();
    void Reports1Click();
    void Brandlist1Click();
    void Brewlist1Click();
    void PrintdetailsforBrewNo1Click();
    void TastingSheetforPrinting1Click();
    void LabelsforBrewNo1Click();
    void brewlistcsvitemClick();
    void Properties1Click();
    void Options1Click();
    void AboutKeystaveClick();
    void Restore1Click();
    void Statistics1Click();
    void OpenDataFile1Click();
    // The receiver's panel in the status bar, clicked while devices wait.
    void receiverpanelClick();
    // The hiding timer: in hiding mode 1 the list is blanked.
    void TimerTimer();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Tab {
        QWidget* sheet;
        std::function<void()> entered;
    };

    // tform1.cpp
    void createcontrols();
    void createtabs();
    void connectcommands();
    void placewindow();
    void fitonscreen(const ScreenRect& wanted);
    void FormShow();
    void Timer1Timer();
    void pcChange(int index);
    void setbrewcommandsenabled(bool on);
    void showbrewcount();
    void showfullness();
    bool FormKeyDown(QKeyEvent* key);
    bool overridesshortcut(QKeyEvent* key) const;

    // tform1_files.cpp
    void opendatafile(const StartPaths& paths);
    void startreading();
    void FormCreate(const StartPaths& paths);
    void loadfile();
    void savewith(int snapshotdays);
    void showsaveoutcome(const SaveOutcome& outcome);
    void showstatus(const Status& status);
    void readregistry();
    void writeregistry();

    // tform1_sync.cpp
    void createsync();
    std::string chosendatafile(const std::string& usual);
    void opensync();
    void closesync();
    bool changedhere() const;
    bool readytosave();
    void checkdisk();
    void takediskversion(const DiskCheck& disk);
    bool mergewithdisk(DiskCheck& disk);
    void applymerge(MergeResult& merge, const std::vector<Keep>& choices, const QString& step);
    void keepunsaved();
    void offerconflictcopies();
    bool mergeconflictcopy(const std::string& copy);
    bool mergereadingscopy(const std::string& copy);
    void fillrecentmenu();
    void switchdatafile(const std::string& path);
    std::string movedatafile();
    void reopenat(const std::string& path);

    // tform1_brews.cpp
    EditorContext editorcontext(int position, bool editing);

    // tform1_history.cpp
    void createhistory();
    void createreceiver();
    void brewschanged(BrewId select, std::size_t near);
    void restorefrom(const Snapshot& snapshot);
    // tform1_ending.cpp
    bool exitsave();
    std::string unsavedchanges() const;
    bool saveelsewhere();
    void keeptyping(const EditRecovery& typing);
    void offertyping();
    void givebacktyping(const EditRecovery& typing);

    // tform1_cellar.cpp
    void createcellartab();
    void cellarsheetEnter();
    void showcellarsummary();
    int positionof(BrewId id) const;

    // tform1_reports.cpp
    void onebrewreport(const char* filename, const char* failmessage, bool showpathfirst,
        const std::function<void(ReportLines&, const tbaccrec&, const std::string&)>& write);

    Messages& messages_;
    Clock& clock_;
    SettingsStore& settingsstore_;
    FormatSettings formatsettings_;
    Settings settings_; // MetricUnits, FontSize, CreateBackups, ...

    std::string datafilename_;
    std::string programdir_; // ends with a separator
    std::string helpfile_; // the user guide (findguide)
    std::string currentfile_;
    std::string datafileproblem_; // why the usual data file could not be chosen
    std::unique_ptr<SharedFile> shared_; // the file layer the brew log goes through; outlives it
    std::unique_ptr<BrewLog> brewlog_;
    // The data file as read on another thread while the window is built,
    // until loadfile() takes it; destroyed (so waited for) before the log.
    std::future<LoadResult> startload_;
    BrewLogModel* brewmodel_ = nullptr;
    QUndoStack* undostack_ = nullptr;
    bool snapshotwarned_ = false; // a failed snapshot is reported once a run

    MainCommands commands_;
    QTabWidget* pc_ = nullptr;
    std::vector<Tab> tabs_;
    BrewsTab* brews_ = nullptr;
    QWidget* brewssheet_ = nullptr;
    ShoppingTab* shopping_ = nullptr;
    QWidget* shoppingsheet_ = nullptr;
    CellarTab* cellar_ = nullptr;
    QWidget* cellarsheet_ = nullptr;
    StatisticsForm* statistics_ = nullptr; // made when first opened
    ReadingsCommands* readings_ = nullptr; // the fermentation log's commands and its database
    WindowReceiver* receiver_ = nullptr; // the wireless hydrometers' receiver, on when turned on in Options
    QLabel* StatusBar1_ = nullptr; // the status bar's one panel
    QTimer* Timer_ = nullptr; // blanks the list in hiding mode 1
    QTimer* Timer1_ = nullptr; // the welcome hint, once
    QAction* searcheditaction_ = nullptr;
    QAction* searchbuttonaction_ = nullptr;
    bool shown_ = false;
    bool destroyed_ = false;
    const BrewFields* typedback_ = nullptr; // for the next editor: typing given back
    bool endingfromoutside_ = false; // a termination signal: nobody to ask
    bool exitsavedone_ = false; // saved at close, or the user chose to close without
    DiskWatch* diskwatch_ = nullptr;
    OpenNoteKeeper* opennote_ = nullptr;
    QMenu* recentmenu_ = nullptr;
    bool checkingdisk_ = false; // a check or a merge runs; the next waits
    std::vector<std::string> declinedcopies_; // conflict copies not merged this run
};
