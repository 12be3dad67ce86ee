// The way back: Edit > Undo and Redo over the brew commands, the daily
// snapshots of the data file and File > "Restore from backup...".
#include <QAction>
#include <QMenu>
#include <QTabWidget>
#include <QUndoStack>

#include <filesystem>

#include "base/clock.h"
#include "base/messages.h"
#include "mainform/brewstab.h"
#include "mainform/tform1.h"
#include "records/datafile.h"
#include "snapshots/restoredialog.h"
#include "snapshots/snapshotfolder.h"

// Undo and Redo take their captions from the stack ("Undo delete of brew
// 42"). They are window shortcuts, so a text box that has the focus keeps
// Ctrl+Z for its own undo.
void TForm1::createhistory()
{
    undostack_ = new QUndoStack(this);
    QAction* undo = undostack_->createUndoAction(this, tr("Undo"));
    undo->setObjectName("Undo1");
    undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    QAction* redo = undostack_->createRedoAction(this, tr("Redo"));
    redo->setObjectName("Redo1");
    redo->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    commands_.editmenu->insertAction(commands_.Addaccount1, undo);
    commands_.editmenu->insertAction(commands_.Addaccount1, redo);
    commands_.editmenu->insertSeparator(commands_.Addaccount1)->setObjectName("Nundo");

    auto* restore = new QAction(tr("&Restore from backup..."), this);
    restore->setObjectName("Restore1");
    const QList<QAction*> items = commands_.filemenu->actions();
    const qsizetype options = items.indexOf(commands_.Options1);
    commands_.filemenu->insertAction(options + 1 < items.size() ? items[options + 1] : nullptr, restore);
    connect(restore, &QAction::triggered, this, &TForm1::Restore1Click);
}

BrewList TForm1::brewlist()
{
    return { brews_->changeablerecords(),
        [this](const tbaccrec* select, std::size_t near) { brewschanged(select, near); } };
}

// After a command the list shows on the "Brews" tab with the brew concerned
// selected (after a delete, the row that took its place), and the next save
// writes it.
void TForm1::brewschanged(const tbaccrec* select, std::size_t near)
{
    listmodified_ = true;
    pc_->setCurrentWidget(brewssheet_);
    brews_->relist(select, near);
}

SnapshotFolder& TForm1::snapshotfolder()
{
    if (!snapshotfolder_)
        snapshotfolder_ = std::make_unique<SnapshotFolder>(datafilename_);
    return *snapshotfolder_;
}

// The first save of a day keeps the file as it was in the backups folder.
void TForm1::takedailysnapshot()
{
    const std::string problem = snapshotfolder().beforesave(clock_.now(), settings_.SnapshotDays);
    if (problem.empty() || snapshotwarned_)
        return;
    snapshotwarned_ = true;
    messages_.showmsg("Warning: could not take today's snapshot of the data file", problem);
}

void TForm1::Restore1Click()
{
    RestoreDialog dialog(snapshotfolder().list(), formatsettings_, messages_, this);
    if (dialog.exec() == QDialog::Accepted)
        restorefrom(dialog.chosen());
}

// The current brews are saved and the file kept as a snapshot first, so that
// the restore can itself be taken back; then the snapshot's brews and
// shopping list replace them and are saved. Undo starts afresh.
void TForm1::restorefrom(const Snapshot& snapshot)
{
    if (!DataFile(snapshot.path).load(messages_))
        return; // the reason has been shown; nothing changed
    std::error_code ec;
    if (std::filesystem::exists(datafilename_, ec)) {
        save();
        if (const std::string problem = snapshotfolder().take(clock_.now()); !problem.empty()) {
            messages_.showmsg(
                "Nothing was restored: the current data file could not be kept as a snapshot.", problem);
            return;
        }
    }
    loadfile(snapshot.path);
    undostack_->clear();
    pc_->setCurrentWidget(brewssheet_);
    save();
}
