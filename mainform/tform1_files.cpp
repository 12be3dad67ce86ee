// Start-up and shutdown of the main window: the data file and the settings.
#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QUndoStack>

#include <filesystem>
#include <system_error>

#include "base/clock.h"
#include "base/messages.h"
#include "base/paths.h"
#include "base/showstatus.h"
#include "brewlog/brewlog.h"
#include "brewlog/brewlogmodel.h"
#include "mainform/brewstab.h"
#include "mainform/shoppingtab.h"
#include "mainform/tform1.h"
#include "mainform/windowfit.h"
#include "platform/colourscheme.h"
#include "platform/datafolder.h"
#include "sync/sharedfile.h"

// The brew log is opened on the data file the start-up chose (or the one
// the user chose before), holding the example brew until the file is
// loaded; the views are made over it next. Its loads and saves go through
// the shared file's layer, which tells a version saved elsewhere.
void TForm1::opendatafile(const StartPaths& paths)
{
    const DataFileChoice datafile = choosedatafilename(programdir_, paths.appdatafolder, paths.removable);
    datafilename_ = chosendatafile(datafile.filename);
    datafileproblem_ = datafile.problem;
    shared_ = std::make_unique<SharedFile>(datafilename_);
    shared_->settlednone();
    brewlog_ = std::make_unique<BrewLog>(datafilename_, shared_->ops());
    // The brews as loaded or saved are kept as the merge's base, copied
    // only once they are about to change.
    brewlog_->setbeforechange([this] {
        if (shared_)
            shared_->beforechange();
    });
    BrewLogContents example;
    createnewrec(example.records, examplerecord(clock_.now()));
    brewlog_->setcontents(std::move(example));
    brewmodel_ = new BrewLogModel(*brewlog_, formatsettings_, this);
    startreading();
}

// A large file takes a while to read: it is read on another thread while the
// window is built. Nothing uses the brew log's file until loadfile() takes
// what was read; where no thread can be started, it is read then instead.
void TForm1::startreading()
{
    std::error_code ec;
    if (!std::filesystem::exists(datafilename_, ec))
        return;
    const auto read = [log = brewlog_.get()] { return log->readfile(); };
    try {
        startload_ = std::async(std::launch::async, read);
    } catch (const std::system_error&) {
        startload_ = std::async(std::launch::deferred, read);
    }
}

void TForm1::FormCreate(const StartPaths& paths)
{
    helpfile_ = findguide(paths.programfile, paths.programdir);
    StatusBar1_->setFont(brews_->listfont());
    setWindowTitle(tr("Malvora"));
    if (!datafileproblem_.empty())
        messages_.showmsg(datafileproblem_);
    placewindow();
    readregistry();
    Timer_->setInterval(settings_.HideDelay * 1000);
    Timer_->start();
    if (startload_.valid())
        loadfile();
    opensync();
}

void TForm1::FormDestroy()
{
    if (destroyed_)
        return;
    destroyed_ = true;
    Timer_->stop();
    Timer1_->stop();
    writeregistry();
    if (!exitsavedone_ && (brewlog_->modified() || shopping_->modified()))
        save();
    closesync();
}

// A file that cannot be read leaves the example listed.
void TForm1::loadfile()
{
    const Status loaded = brewlog_->takeloaded(startload_.valid() ? startload_.get() : brewlog_->readfile());
    if (!loaded.isok()) {
        showstatus(loaded);
        return;
    }
    shared_->settled(brewlog_->records(), brewlog_->shoppinglist());
    if (!brewlog_->records().empty())
        currentfile_ = datafilename_;
}

void TForm1::save()
{
    savewith(settings_.SnapshotDays);
}

// `snapshotdays` 0 takes no daily snapshot and removes none.
void TForm1::savewith(int snapshotdays)
{
    if (!readytosave()) {
        if (destroyed_)
            keepunsaved();
        return;
    }
    SaveOptions options;
    options.createbackups = settings_.CreateBackups;
    options.now = clock_.now();
    options.snapshotdays = snapshotdays;
    const SaveOutcome outcome = brewlog_->save(shopping_->filetext(), options);
    if (outcome.saved.isok()) {
        currentfile_ = datafilename_;
        shared_->settled(brewlog_->records(), brewlog_->shoppinglist());
        undostack_->setClean(); // what an exit save that fails lists starts here
    }
    showsaveoutcome(outcome);
}

// A failed snapshot is told once a run; the rest each time.
void TForm1::showsaveoutcome(const SaveOutcome& outcome)
{
    if (!outcome.snapshot.isok() && !snapshotwarned_) {
        snapshotwarned_ = true;
        showstatus(outcome.snapshot);
    }
    for (const Status& notice : outcome.notices)
        showstatus(notice);
    if (!outcome.saved.isok())
        showstatus(outcome.saved);
}

void TForm1::showstatus(const Status& status)
{
    showfailure(messages_, status);
}

void TForm1::readregistry()
{
    WindowPlace place;
    readsettings(settingsstore_, settings_, place);
    applycolourscheme(ColourScheme(settings_.Colours));
    brews_->applysort();
    const QScreen* screen = QApplication::primaryScreen();
    // The place is fitted to the screens before the window takes it: a width
    // of 2147483647 is never tried.
    ScreenRect wanted { x(), y(), width(), height() };
    if (place.maximized) {
        fitonscreen(wanted);
        setWindowState(windowState() | Qt::WindowMaximized);
        return;
    }
    wanted.x = place.left.value_or(wanted.x);
    wanted.y = place.top.value_or(wanted.y);
    if (place.width && screen && *place.width == screen->geometry().width())
        setWindowState(windowState() | Qt::WindowMaximized);
    else
        wanted.width = place.width.value_or(wanted.width);
    wanted.height = place.height.value_or(wanted.height);
    fitonscreen(wanted);
}

void TForm1::writeregistry()
{
    WindowPlace place;
    // A maximised window keeps the place it goes back to.
    const QRect normal = isMaximized() ? normalGeometry() : QRect(pos(), size());
    place.maximized = isMaximized();
    place.left = normal.x();
    place.top = normal.y();
    place.width = normal.width();
    place.height = normal.height();
    brews_->recordsort();
    settings_.LastFile = currentfile_;
    if (!writesettings(settingsstore_, settings_, place))
        messages_.plainmsg("Failed to save to registry");
}
