// The way back: Edit > Undo and Redo over the brew commands, and File >
// "Restore from backup..." from the daily snapshots of the data file and its
// readings.
#include <QAction>
#include <QMenu>
#include <QTabWidget>
#include <QUndoStack>

#include <filesystem>

#include "base/clock.h"
#include "base/messages.h"
#include "base/paths.h"
#include "brewlog/brewlog.h"
#include "cellar/cellartab.h"
#include "mainform/brewstab.h"
#include "mainform/shoppingtab.h"
#include "mainform/tform1.h"
#include "platform/qtext.h"
#include "readings/readingscommands.h"
#include "readings/readingsdocument.h"
#include "readings/readingsundo.h"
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
    return { *brewlog_, [this](BrewId select, std::size_t near) { brewschanged(select, near); } };
}

// After a command the views have followed the brew log; the brew concerned
// is selected (after a delete, the row that took its place) on the tab the
// user is on, and the next save writes the change.
void TForm1::brewschanged(BrewId select, std::size_t near)
{
    brews_->selectbrew(select, near);
    if (pc_->currentWidget() == cellarsheet_ && select != nobrew)
        cellar_->selectbrew(select);
}

SnapshotFolder& TForm1::snapshotfolder()
{
    return brewlog_->snapshots();
}

void TForm1::Restore1Click()
{
    RestoreDialog dialog(snapshotfolder().list(clock_.now()), formatsettings_, messages_, this);
    if (dialog.exec() == QDialog::Accepted)
        restorefrom(dialog.chosen());
}

// The snapshot is read first, so nothing changes when it cannot be, and a
// snapshot removed meanwhile is still restored. The current brews are then
// saved and the file and its readings kept as a snapshot, and the
// snapshot's brews, shopping list and readings take their place as one step
// that Edit > Undo takes back; the result is saved. A snapshot taken before
// the readings were kept in snapshots leaves the readings as they are. No
// snapshot is removed while restoring.
void TForm1::restorefrom(const Snapshot& snapshot)
{
    BrewLogContents restored;
    if (const Status read = brewlog_->readsnapshot(snapshot.path, restored); !read.isok()) {
        showstatus(read);
        return;
    }
    std::error_code ec;
    if (std::filesystem::exists(datafilename_, ec)) {
        savewith(0);
        if (const Status kept = brewlog_->keepcurrentfile(clock_.now()); !kept.isok()) {
            messages_.showmsg("Nothing was restored. " + kept.message(), kept.detail());
            return;
        }
    }
    const QString when = toqs(splitpath(snapshot.path).name);
    auto* step = new QUndoCommand(tr("restore of %1").arg(when));
    new RestoreCommand(brewlist(), std::move(restored), step->text(), step);
    const std::string readings = readingsdatabasename(snapshot.path);
    const bool withreadings = std::filesystem::exists(readings, ec);
    if (withreadings)
        new RestoreReadingsCommand(readings_->document(), readings, step);
    const bool hadreadings = readings_->document().exists();
    undostack_->push(step);
    savewith(0);
    if (withreadings)
        setstatustext(tr("Restored the brews and the fermentation readings of %1").arg(when));
    else if (hadreadings)
        setstatustext(tr("Restored the brews of %1; it holds no fermentation readings, so the readings are "
                         "as they were")
                          .arg(when));
    else
        setstatustext(tr("Restored the brews of %1").arg(when));
}
