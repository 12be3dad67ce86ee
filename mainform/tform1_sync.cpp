// One data file on two computers: the data file chosen with File > "Open data
// file..." and its recent list, Options' "Move to...", and keeping a file that
// a sync tool shares safe: the disk is checked before every save, when the
// window comes to the front and when the folder changes; another version is
// taken in (nothing changed here) or merged (both changed), and the sync
// tools' conflict copies are offered for merging.
#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QMenu>
#include <QScrollBar>
#include <QUndoStack>

#include <chrono>
#include <cstdio>
#include <filesystem>

#include "base/calendar.h"
#include "base/clock.h"
#include "base/messages.h"
#include "base/nativepath.h"
#include "base/paths.h"
#include "brewlog/brewlog.h"
#include "mainform/brewstab.h"
#include "mainform/shoppingtab.h"
#include "mainform/tform1.h"
#include "mainform/tsortgrid.h"
#include "platform/qtext.h"
#include "readings/readingscommands.h"
#include "readings/readingsdocument.h"
#include "readings/readingstore.h"
#include "records/datafile.h"
#include "snapshots/snapshotfolder.h"
#include "sync/conflictcopyfiles.h"
#include "sync/conflictdialog.h"
#include "sync/datafilemove.h"
#include "sync/diskwatch.h"
#include "sync/keptmessage.h"
#include "sync/mergesummary.h"
#include "sync/opennotekeeper.h"
#include "sync/sharedfile.h"
#include "undo/brewcommands.h"

namespace {

bool folderexists(const std::string& file)
{
    return direxists(splitpath(file).folder);
}

} // namespace

void TForm1::createsync()
{
    diskwatch_ = new DiskWatch(this);
    connect(diskwatch_, &DiskWatch::changed, this, [this] {
        checkdisk();
        offerconflictcopies();
    });
    opennote_ = new OpenNoteKeeper(this);

    auto* open = new QAction(tr("Open data &file..."), this);
    open->setObjectName("OpenDataFile1");
    open->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    connect(open, &QAction::triggered, this, &TForm1::OpenDataFile1Click);
    recentmenu_ = new QMenu(tr("Rece&nt data files"), this);
    recentmenu_->setObjectName("RecentFiles1");
    QAction* first = commands_.filemenu->actions().value(0);
    commands_.filemenu->insertAction(first, open);
    commands_.filemenu->insertMenu(first, recentmenu_);
    commands_.filemenu->insertSeparator(first)->setObjectName("Nopen");
}

// The data file chosen with File > "Open data file..." or moved, when its
// folder can be reached; otherwise the usual one for this run.
std::string TForm1::chosendatafile(const std::string& usual)
{
    Settings stored;
    WindowPlace place;
    readsettings(settingsstore_, stored, place);
    if (stored.DataFile.empty() || stored.DataFile == usual)
        return usual;
    if (folderexists(stored.DataFile))
        return stored.DataFile;
    messages_.showmsg("The data file chosen last time cannot be reached: " + stored.DataFile,
        "Its folder is not there (a drive or a synced folder that is not connected?). Malvora opens the "
        "usual data file for now and looks for the chosen one again at the next start.");
    return usual;
}

// After the data file was loaded at start or opened: the folder is watched,
// the note left beside the file, and other copies and conflict copies told.
void TForm1::opensync()
{
    diskwatch_->watch(toqs(datafilename_));
    const std::vector<OpenNote> others = opennote_->open(datafilename_);
    if (!others.empty())
        messages_.showmsg(fromqs(OpenNoteKeeper::message(others.front())));
    fillrecentmenu();
    offerconflictcopies();
}

void TForm1::closesync()
{
    diskwatch_->watch({});
    opennote_->close();
}

bool TForm1::changedhere() const
{
    return brewlog_->modified() || (shared_ && shopping_->filetext() != shared_->baseshopping());
}

// Runs before every save: another version on disk is taken in first. False
// when nothing may be saved now (a version that cannot be read, or brews the
// user has not decided on yet).
bool TForm1::readytosave()
{
    if (checkingdisk_ || !shared_)
        return true;
    checkingdisk_ = true;
    DiskCheck disk = shared_->check(true);
    bool ready = true;
    if (disk.change == DiskChange::unreadable) {
        messages_.showmsg("The data file was changed elsewhere and cannot be read now, so nothing was saved.",
            disk.problem
                + "\r\n\r\nA sync tool may still be writing it. Your changes are kept here and saved "
                  "with the next save.");
        ready = false;
    } else if (disk.change != DiskChange::none) {
        ready = mergewithdisk(disk);
    }
    checkingdisk_ = false;
    return ready;
}

// When the window comes to the front and when the folder changed.
void TForm1::checkdisk()
{
    if (checkingdisk_ || !shared_ || QApplication::activeModalWidget())
        return;
    checkingdisk_ = true;
    DiskCheck disk = shared_->check(changedhere());
    if (disk.change == DiskChange::reload)
        takediskversion(disk);
    else if (disk.change == DiskChange::merge && mergewithdisk(disk))
        save();
    checkingdisk_ = false;
}

// Nothing changed here: the other version is loaded, and the list keeps its
// sort, its selected brew and its scroll place.
void TForm1::takediskversion(const DiskCheck& disk)
{
    const int position = brews_->selectedposition();
    const bool selected = position >= 0 && position < int(brewlog_->records().size());
    const QString number = selected ? brews_->shown(0, position) : QString();
    QScrollBar* scroll = brews_->findChild<TSortGrid*>("grid")->verticalScrollBar();
    const int scrolled = scroll->value();
    const std::string summary = incomingsummary(changesbetween(
        { shared_->base(), shared_->baseshopping() }, { disk.disk.records, disk.disk.shoppinglist }));
    loadfile();
    undostack_->clear();
    brews_->applysort();
    if (!number.isEmpty())
        brews_->selectnumber(number);
    scroll->setValue(scrolled);
    setstatustext(toqs(summary.empty() ? "The data file was saved on another computer" : summary));
}

// Both sides changed: the merge, with the user deciding each brew changed on
// both, replaces the brews here; the version on disk is kept as a snapshot
// first. True when the merged brews are ready to be saved.
bool TForm1::mergewithdisk(DiskCheck& disk)
{
    MergeResult merge = shared_->merge(brewlog_->records(), shopping_->filetext(), disk);
    std::vector<Keep> choices;
    if (!merge.conflicts.empty()) {
        ConflictDialog dialog(merge.conflicts, tr("Other computer"), formatsettings_, this);
        if (dialog.exec() != QDialog::Accepted) {
            setstatustext(tr("Not saved: brews changed here and on another computer wait for your decision"));
            return false;
        }
        choices = dialog.choices();
    }
    // The readings are not merged here: without them in the snapshot, the
    // merge still goes on.
    const SnapshotTaken taken = snapshotfolder().take(clock_.now());
    if (!taken.datafile.isok()) {
        messages_.showmsg("Nothing was merged: the version on disk could not be kept as a snapshot first.",
            taken.datafile.message());
        return false;
    }
    if (!taken.readings.isok())
        messages_.showmsg(
            "The fermentation readings could not be kept in the snapshot taken before the merge.",
            taken.readings.message());
    applymerge(merge, choices, tr("merge with another computer's changes"));
    shared_->adopt(disk);
    return true;
}

// The merged brews and shopping list take the place of this window's as one
// step that Edit > Undo takes back.
void TForm1::applymerge(MergeResult& merge, const std::vector<Keep>& choices, const QString& step)
{
    BrewLogContents merged;
    merged.records = settle(merge, choices);
    merged.shoppinglist = merge.shoppinglist;
    undostack_->push(new RestoreCommand(brewlist(), std::move(merged), step));
    brews_->applysort();
    std::string told = incomingsummary(merge.incoming);
    setstatustext(toqs(told.empty() ? "Merged with the version saved on another computer" : told));
    std::string notes;
    for (const std::string& note : renumberingnotes(merge.renumbered))
        notes += note + "\r\n";
    if (merge.shoppingtoolong)
        notes += "The merged shopping list is longer than 6000 characters; its end is cut when it is "
                 "saved.\r\n";
    if (!notes.empty())
        messages_.showmsg("Brews from another computer were merged with yours.", notes);
}

// At exit with brews not decided on: this window's version is kept beside the
// data file as a conflict copy, which the next start offers to merge.
void TForm1::keepunsaved()
{
    const PathParts parts = splitpath(datafilename_);
    const std::filesystem::path name = nativepath(parts.name);
    const CivilDate today = decodedate(clock_.now());
    char date[16];
    std::snprintf(date, sizeof date, "%04d-%02d-%02d", today.year, today.month, today.day);
    std::string copy;
    for (int n = 1; copy.empty() || std::filesystem::exists(nativepath(copy)); ++n)
        copy = makefullname(parts.folder,
            utf8path(name.stem()) + " (" + opennote_->note().host + "'s conflicted copy " + date
                + (n > 1 ? " (" + std::to_string(n) + ")" : "") + ")" + utf8path(name.extension()));
    const SaveResult kept = DataFile(copy).save(brewlog_->records(), shopping_->filetext(), false);
    if (kept.status.isok())
        messages_.showmsg("Your changes were kept in " + copy + ".",
            "The next start offers to merge them with the data file.");
    else
        messages_.showmsg("Your changes could not be kept: " + statuswords(kept.status));
}

// The sync tools' conflict copies beside the data file and beside its
// readings database, each offered once a run; a copy merged is put aside
// into the backups folder. The readings merge by the union of their ids.
void TForm1::offerconflictcopies()
{
    if (checkingdisk_ || !shared_ || QApplication::activeModalWidget())
        return;
    checkingdisk_ = true;
    const auto declined = [this](const std::string& copy) {
        return std::find(declinedcopies_.begin(), declinedcopies_.end(), copy) != declinedcopies_.end();
    };
    for (const std::string& copy : conflictcopiesbeside(realfileops(), datafilename_))
        if (!declined(copy) && !mergeconflictcopy(copy))
            declinedcopies_.push_back(copy);
    for (const std::string& copy : conflictcopiesbeside(realfileops(), readingsdatabasename(datafilename_)))
        if (!declined(copy) && !mergereadingscopy(copy))
            declinedcopies_.push_back(copy);
    checkingdisk_ = false;
}

bool TForm1::mergereadingscopy(const std::string& copy)
{
    const std::string name = splitpath(copy).name;
    if (!messages_.askyesno("A sync tool left a second version of the readings database beside it: " + name
                + ". Merge its readings into yours?",
            "Each reading is kept once. Afterwards the copy is moved into the backups folder."))
        return false;
    const auto now = std::chrono::duration_cast<std::chrono::seconds>(
        std::chrono::system_clock::now().time_since_epoch())
                         .count();
    StoreOpening theirs = openreadingstore(copy, now);
    StoreOpening ours
        = theirs.store ? openreadingstore(readingsdatabasename(datafilename_), now) : StoreOpening {};
    std::size_t added = 0;
    StoreStatus merged;
    if (theirs.store && ours.store)
        merged = ours.store->mergefrom(*theirs.store, added);
    const std::string problem = !theirs.store ? theirs.error : !ours.store ? ours.error : merged.error;
    theirs.store.reset();
    ours.store.reset();
    if (!problem.empty()) {
        messages_.showmsg("The readings in " + name + " could not be merged.", problem);
        return false;
    }
    const QString file = toqs(name);
    setstatustext(added == 1 ? tr("   1 reading merged from %1").arg(file)
                             : tr("   %1 readings merged from %2").arg(added).arg(file));
    if (const std::string aside = putasideconflictcopy(realfileops(), datafilename_, copy); !aside.empty())
        messages_.showmsg(aside);
    return true;
}

bool TForm1::mergeconflictcopy(const std::string& copy)
{
    const std::string name = splitpath(copy).name;
    if (!messages_.askyesno("A sync tool left a second version of the data file beside it: " + name
                + ". Merge its brews into yours?",
            "Brews in both that differ are shown to you to decide. Afterwards the copy is moved into the "
            "backups folder."))
        return false;
    const LoadResult read = DataFile(copy).load(Opening::readonly);
    if (!read.status.isok()) {
        messages_.showmsg("The conflict copy " + name + " cannot be read.", statuswords(read.status));
        return false;
    }
    const std::optional<LoadedFile>& loaded = read.loaded;
    MergeResult merge = mergecopy(
        { brewlog_->records(), shopping_->filetext() }, { loaded->records, loaded->shoppinglist });
    std::vector<Keep> choices;
    if (!merge.conflicts.empty()) {
        ConflictDialog dialog(merge.conflicts, tr("Conflict copy"), formatsettings_, this);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        choices = dialog.choices();
    }
    applymerge(merge, choices, tr("merge of %1").arg(toqs(name)));
    checkingdisk_ = false; // the save checks the disk as every save does
    save();
    checkingdisk_ = true;
    if (const std::string problem = putasideconflictcopy(realfileops(), datafilename_, copy);
        !problem.empty())
        messages_.showmsg(problem);
    return true;
}

void TForm1::OpenDataFile1Click()
{
    const QString chosen = QFileDialog::getOpenFileName(this, tr("Open data file"),
        toqs(splitpath(datafilename_).folder), tr("Malvora data files (*.dat);;All files (*)"));
    if (!chosen.isEmpty())
        switchdatafile(fromqs(chosen));
}

void TForm1::fillrecentmenu()
{
    rememberrecent(settings_.RecentFiles, datafilename_);
    recentmenu_->clear();
    for (const std::string& file : settings_.RecentFiles) {
        QAction* item = recentmenu_->addAction(toqs(file));
        item->setCheckable(true);
        item->setChecked(file == datafilename_);
        std::error_code ec;
        item->setEnabled(std::filesystem::exists(nativepath(file), ec)); // a drive not connected
        connect(item, &QAction::triggered, this, [this, file] {
            if (file != datafilename_)
                switchdatafile(file);
        });
    }
}

// Another data file: the one open is saved first; a file that cannot be
// read leaves the one open as it was.
void TForm1::switchdatafile(const std::string& path)
{
    if (const LoadResult read = DataFile(path).load(); !read.status.isok()) {
        messages_.showmsg("The data file " + path + " cannot be opened.", statuswords(read.status));
        return;
    }
    if (changedhere())
        save();
    closesync();
    reopenat(path);
    opensync();
    setstatustext(tr("Opened %1").arg(toqs(path)));
}

// Options > "Move to...": the data file and what travels with it go to
// another folder, which becomes the data file's place from now on. Gives
// the data file's path afterwards.
std::string TForm1::movedatafile()
{
    const QString folder = QFileDialog::getExistingDirectory(
        this, tr("Move the data file to"), toqs(splitpath(datafilename_).folder));
    if (folder.isEmpty())
        return datafilename_;
    std::error_code ec;
    if (std::filesystem::exists(datafilename_, ec) || changedhere())
        save();
    const MoveOutcome moved = ::movedatafile(realfileops(), datafilename_, fromqs(folder));
    if (!moved.problem.empty())
        messages_.showmsg(moved.problem);
    if (!std::filesystem::exists(moved.newpath, ec))
        return datafilename_;
    closesync();
    std::erase(settings_.RecentFiles, datafilename_);
    reopenat(moved.newpath);
    opensync();
    return datafilename_;
}

// The brew log on another data file from now on, loaded from it.
void TForm1::reopenat(const std::string& path)
{
    auto shared = std::make_unique<SharedFile>(path);
    shared->settlednone();
    brewlog_->setpath(path, shared->ops());
    shared_ = std::move(shared);
    datafilename_ = path;
    settings_.DataFile = path;
    undostack_->clear();
    // The readings are those beside the new data file from now on.
    readings_->document().close();
    emit readings_->document().changedelsewhere();
    loadfile();
    brews_->applysort();
}

void TForm1::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        checkdisk();
}
