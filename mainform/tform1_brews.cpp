// The brew commands: add, edit and delete a brew, the first two through the
// editor.
#include <QCoreApplication>

#include "addacc/taddform.h"
#include "base/messages.h"
#include "cellar/cellartab.h"
#include "mainform/brewstab.h"
#include "mainform/tform1.h"
#include "platform/qtext.h"
#include "platform/slotguard.h"

// What the editor needs from this window; `editing` asks it to edit the brew
// at `position` rather than add one.
EditorContext TForm1::editorcontext(int position, bool editing)
{
    return EditorContext { brews_->records(), position, editing, brews_->getbrandinfo(),
        settings_.MetricUnits, settings_.Tips, formatsettings_, messages_, clock_ };
}

void TForm1::Addaccount1Click()
{
    runguarded(messages_, [this] {
        Taddform editor(editorcontext(brews_->selectedposition(), false), this);
        if (editor.exec() != QDialog::Accepted)
            return;
        brews_->addbrew(editor.accepted());
        brews_->selectnumber(toqs(editor.acceptedbatchno));
        save();
    });
}

int TForm1::selectedposition() const
{
    return brews_->selectedposition();
}

void TForm1::addbrews(const std::vector<BrewFields>& brews)
{
    if (brews.empty())
        return;
    const int first = int(brews_->records().size());
    brews_->addbrews(brews);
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
    if (position < 0 || position >= int(brews_->records().size())) {
        messages_.showmsg("No brew records to edit.");
        return;
    }
    runguarded(messages_, [this, position] {
        Taddform editor(editorcontext(position, true), this);
        if (editor.exec() != QDialog::Accepted)
            return;
        brews_->replacebrew(position, editor.accepted());
        save();
        brews_->fillgrid();
        QCoreApplication::processEvents();
    });
}

void TForm1::Deleteaccount1Click()
{
    const int position = brews_->selectedposition();
    if (position < 0 || position >= int(brews_->records().size())) {
        messages_.showmsg("No brew records to delete.");
        return;
    }
    const std::string question = "Delete the account information for\rBatch No. "
        + fromqs(brews_->shown(0, position)) + "  (" + fromqs(brews_->shown(1, position))
        + ")\r\rAre you sure you want to delete this entry?";
    if (!messages_.askyesno(question))
        return;
    brews_->deletebrew(position);
    listmodified_ = true;
}
