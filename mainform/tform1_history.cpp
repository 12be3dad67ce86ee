// The way back: Edit > Undo and Redo over the brew commands, the daily
// snapshots of the data file and File > "Restore from backup...".
#include <QAction>
#include <QMenu>
#include <QTabWidget>
#include <QUndoStack>

#include <filesystem>

#include "base/clock.h"
#include "base/messages.h"
#include "mainform/tform1.h"
#include "mainform/tsortgrid.h"
#include "records/datafile.h"
#include "snapshots/restoredialog.h"
#include "snapshots/snapshotfolder.h"
#include "undo/brewedits.h"

// Undo and Redo take their captions from the stack ("Undo delete of brew
// 42"). They are window shortcuts, so a text box that has the focus keeps
// Ctrl+Z for its own undo.
void TForm1::createhistory()
{
    undostack = new QUndoStack(this);
    Undo1 = undostack->createUndoAction(this, tr("Undo"));
    Undo1->setObjectName("Undo1");
    Undo1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    Redo1 = undostack->createRedoAction(this, tr("Redo"));
    Redo1->setObjectName("Redo1");
    Redo1->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    editmenu->insertAction(Addaccount1, Undo1);
    editmenu->insertAction(Addaccount1, Redo1);
    editmenu->insertSeparator(Addaccount1)->setObjectName("Nundo");

    Restore1 = new QAction(tr("Restore from backup..."), this);
    Restore1->setObjectName("Restore1");
    const QList<QAction*> items = filemenu->actions();
    const qsizetype options = items.indexOf(Options1);
    filemenu->insertAction(options + 1 < items.size() ? items[options + 1] : nullptr, Restore1);
    connect(Restore1, &QAction::triggered, this, &TForm1::Restore1Click);
}

BrewList TForm1::brewlist()
{
    return { recordlist, [this](const tbaccrec* select, std::size_t near) { brewschanged(select, near); } };
}

// After an undo or redo the list shows on the "Brews" tab with the brew
// concerned selected (after a delete, the row that took its place), and the
// next save writes it.
void TForm1::brewschanged(const tbaccrec* select, std::size_t near)
{
    listmodified = true;
    pc->setCurrentWidget(brewssheet);
    mygridclear();
    fillgrid();
    const auto at = select ? findrecord(recordlist, select) : std::nullopt;
    const int lastrow = grid->RowCount() - 1;
    grid->setRow(std::max(1, at ? int(*at) + 1 : std::min(int(near) + 1, lastrow)));
}

SnapshotFolder& TForm1::snapshotfolder()
{
    if (!snapshotfolder_)
        snapshotfolder_ = std::make_unique<SnapshotFolder>(datafilename);
    return *snapshotfolder_;
}

// The first save of a day keeps the file as it was in the backups folder.
void TForm1::takedailysnapshot()
{
    const std::string problem = snapshotfolder().beforesave(clock.now(), settings.SnapshotDays);
    if (problem.empty() || snapshotwarned_)
        return;
    snapshotwarned_ = true;
    messages.showmsg("Warning: could not take today's snapshot of the data file", problem);
}

void TForm1::Restore1Click()
{
    RestoreDialog dialog(snapshotfolder().list(), formatsettings, messages, this);
    if (dialog.exec() == QDialog::Accepted)
        restorefrom(dialog.chosen());
}

// The current brews are saved and the file kept as a snapshot first, so that
// the restore can itself be taken back; then the snapshot's brews and
// shopping list replace them and are saved. Undo starts afresh.
void TForm1::restorefrom(const Snapshot& snapshot)
{
    if (!DataFile(snapshot.path).load(messages))
        return; // the reason has been shown; nothing changed
    std::error_code ec;
    if (std::filesystem::exists(datafilename, ec)) {
        dosave(datafilename);
        if (const std::string problem = snapshotfolder().take(clock.now()); !problem.empty()) {
            messages.showmsg(
                "Nothing was restored: the current data file could not be kept as a snapshot.", problem);
            return;
        }
    }
    loadfile(snapshot.path);
    undostack->clear();
    pc->setCurrentWidget(brewssheet);
    fillgrid();
    dosave(datafilename);
}
