// The brew commands: add, edit and delete a brew, the first two through the
// editor. Each is a step on the undo stack, which carries it out.
#include <QCoreApplication>
#include <QUndoStack>

#include "addacc/taddform.h"
#include "base/messages.h"
#include "brewlog/brewlog.h"
#include "cellar/cellartab.h"
#include "mainform/brewstab.h"
#include "mainform/tform1.h"
#include "platform/qtext.h"
#include "platform/slotguard.h"
#include "readings/readingscommands.h"

// What the editor needs from this window; `editing` asks it to edit the brew
// at `position` rather than add one, whose readings it can then show.
EditorContext TForm1::editorcontext(int position, bool editing)
{
    EditorContext context { brewlog_->records(), position, editing, brewlog_->brandinfo(),
        settings_.MetricUnits, settings_.Tips, formatsettings_, messages_, clock_, typedback_ };
    if (editing && readings_ && position >= 0 && position < int(brewlog_->records().size())) {
        context.openreadings
            = [this, id = brewlog_->records()[std::size_t(position)].id()](Taddform& editor) {
                  const tbaccrec* rec = brewlog_->records().record(id);
                  if (!rec) {
                      messages_.showmsg("The brew being edited is no longer in the list.");
                      return;
                  }
                  readings_->openover(
                      &editor, *rec, [&editor](int finalgrav) { editor.takefinalgravity(finalgrav); });
              };
    }
    return context;
}

void TForm1::Addaccount1Click()
{
    runguarded(messages_, [this] {
        Taddform editor(editorcontext(brews_->selectedposition(), false), this);
        if (editor.exec() != QDialog::Accepted)
            return;
        std::vector<std::unique_ptr<tbaccrec>> added;
        added.push_back(makerecord(editor.accepted()));
        undostack_->push(new AddBrewsCommand(brewlist(), std::move(added)));
        brews_->selectnumber(toqs(editor.acceptedbatchno));
        save();
    });
}

int TForm1::selectedposition() const
{
    return brews_->selectedposition();
}

// Adds brews from elsewhere (an import) as one step that one undo takes back.
void TForm1::addbrews(const std::vector<BrewFields>& brews)
{
    if (brews.empty())
        return;
    const int first = int(brewlog_->records().size());
    std::vector<std::unique_ptr<tbaccrec>> added;
    for (const BrewFields& fields : brews)
        added.push_back(makerecord(fields));
    const QString text = brews.size() == 1 ? QString() : tr("import of %1 brews").arg(brews.size());
    undostack_->push(new AddBrewsCommand(brewlist(), std::move(added), text));
    brews_->selectposition(first);
    save();
}

// On the Cellar tab the command edits the Cellar's selected brew.
void TForm1::Editaccount1Click()
{
    editbrew(pc_->currentWidget() == cellarsheet_ ? positionof(cellar_->selectedbrew())
                                                  : brews_->selectedposition());
}

void TForm1::editbrew(int position)
{
    if (position < 0 || position >= int(brewlog_->records().size())) {
        messages_.showmsg("No brew records to edit.");
        return;
    }
    runguarded(messages_, [this, position] {
        Taddform editor(editorcontext(position, true), this);
        if (editor.exec() != QDialog::Accepted)
            return;
        // The whole record is replaced: fields the editor does not show become zero.
        const BrewId id = brewlog_->records()[std::size_t(position)].id();
        undostack_->push(new EditBrewCommand(brewlist(), id, *makerecord(editor.accepted())));
        save();
        QCoreApplication::processEvents();
    });
}

void TForm1::Deleteaccount1Click()
{
    const int position = brews_->selectedposition();
    if (position < 0 || position >= int(brewlog_->records().size())) {
        messages_.showmsg("No brew records to delete.");
        return;
    }
    const std::string question = "Delete the account information for\rBatch No. "
        + fromqs(brews_->shown(0, position)) + "  (" + fromqs(brews_->shown(1, position))
        + ")\r\rAre you sure you want to delete this entry?";
    if (!messages_.askyesno(question))
        return;
    // The row that takes the deleted brew's place is selected.
    undostack_->push(new DeleteBrewCommand(brewlist(), brewlog_->records()[std::size_t(position)].id()));
}
