// The end of a run. The exit save, and what the user may do when it fails. An
// end from outside: a termination signal (a logout, `kill`, a closed
// terminal) while the window is open. The list's changes are saved by the
// close, as at every exit; the editor's typing, which nobody has accepted, is
// kept beside the data file and offered back at the next start.
#include <QFileDialog>
#include <QStandardPaths>
#include <QTimer>
#include <QUndoStack>

#include "addacc/editrecovery.h"
#include "addacc/taddform.h"
#include "base/messages.h"
#include "base/showstatus.h"
#include "brewlog/brewlog.h"
#include "mainform/brewstab.h"
#include "mainform/shoppingtab.h"
#include "mainform/tform1.h"
#include "platform/qtext.h"
#include "platform/terminationsignals.h"
#include "records/datafile.h"

namespace {

// The list position of the brew the typing was for: where it was, or where a
// brew of its number is now; -1 when it is gone.
int typedbrewposition(const RecordList& list, const EditRecovery& typing)
{
    const auto at = [&list](int position) { return list[std::size_t(position)]->num; };
    if (typing.position < int(list.size()) && at(typing.position) == typing.number)
        return typing.position;
    for (int position = 0; position < int(list.size()); ++position)
        if (typing.number > 0 && at(position) == typing.number)
            return position;
    return -1;
}

// What the undo stack did since the last save, a line each.
std::string unsavedsteps(const QUndoStack& stack)
{
    const int clean = stack.cleanIndex();
    if (clean < 0)
        return "  changes to your brews\n";
    std::string lines;
    for (int i = clean; i < stack.index(); ++i)
        lines += "  " + fromqs(stack.text(i)) + "\n";
    for (int i = stack.index(); i < clean; ++i)
        lines += "  undo of " + fromqs(stack.text(i)) + "\n";
    return lines.empty() ? "  changes to your brews\n" : lines;
}

} // namespace

// The exit save runs here, before the window closes, so that a failure can
// keep it open. True when the window may close.
bool TForm1::exitsave()
{
    if (destroyed_ || exitsavedone_)
        return true;
    if (brewlog_->modified() || shopping_->modified())
        save();
    // Nobody is there to answer after a signal: the failure went to standard error.
    while (!endingfromoutside_ && !unsavedchanges().empty()) {
        const Answer answer = messages_.askyesnocancel("Malvora could not save these changes in\n"
                + datafilename_ + ":\n\n" + unsavedchanges() + "\nDo you want to save them in another file?",
            "Yes chooses the file. No closes Malvora and loses them. Cancel keeps Malvora open, so that "
            "you can free some space or mend the folder and close again.");
        if (answer == Answer::cancel)
            return false;
        if (answer == Answer::no || saveelsewhere())
            break;
    }
    exitsavedone_ = true;
    return true;
}

// Empty when the data file holds everything; else a line for each change it
// lacks.
std::string TForm1::unsavedchanges() const
{
    std::string lines;
    if (brewlog_->modified())
        lines += unsavedsteps(*undostack_);
    if (shopping_->filetext() != brewlog_->shoppinglist())
        lines += "  the shopping list\n";
    return lines;
}

// The brews and the shopping list written to a file the user chooses. The
// data file stays the one Malvora starts with.
bool TForm1::saveelsewhere()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString chosen = QFileDialog::getSaveFileName(this, tr("Save the brews in another file"),
        folder + "/malvora.dat", tr("Malvora data files (*.dat)"));
    if (chosen.isEmpty())
        return false;
    DataFile elsewhere(fromqs(chosen));
    if (!showfailure(messages_, elsewhere.save(brewlog_->records(), shopping_->filetext(), false).status))
        return false;
    messages_.showmsg("Your brews and shopping list are saved in\n" + fromqs(chosen),
        "Malvora still starts with " + datafilename_
            + ". To go on with the brews you saved, copy that file over it while Malvora is closed, once "
              "its folder can be written again.");
    return true;
}

void TForm1::endfromoutside()
{
    endingfromoutside_ = true;
    if (auto* editor = findChild<Taddform*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (editor->ismodified())
            keeptyping(editor->typing());
        editor->abandon();
    }
    closelikeclosebutton(*this);
}

// There is no one to ask now: a failure is told on standard error.
void TForm1::keeptyping(const EditRecovery& typing)
{
    const std::string path = recoveryfilename(datafilename_);
    if (!writerecovery(realfileops(), path, typing))
        qWarning("Malvora: the brew being edited could not be kept in %s; its typing is lost.", path.c_str());
}

void TForm1::offertyping()
{
    FileOps& files = realfileops();
    const std::string path = recoveryfilename(datafilename_);
    if (!files.exists(path))
        return;
    Timer1_->stop(); // the welcome hint would show over the question
    const std::optional<EditRecovery> typing = readrecovery(files, path);
    if (!typing) {
        // Renamed, so that it is not offered at every start; nothing is removed.
        const std::string kept = path + ".unreadable";
        const bool renamed = files.rename(path, kept);
        messages_.showmsg("Malvora found typing it kept when it was last closed, but cannot read it. The "
                          "file is left as it was:",
            renamed ? kept : path);
        return;
    }
    const bool restore = messages_.askyesno(recoveryquestion(*typing));
    if (endingfromoutside_)
        return; // the question was closed by the end, not answered: it is asked again next time
    // Gone before the editor opens: an end from outside there keeps it anew.
    files.remove(path);
    if (restore)
        givebacktyping(*typing);
}

void TForm1::givebacktyping(const EditRecovery& typing)
{
    typedback_ = &typing.typed;
    const int position = typing.editing ? typedbrewposition(brewlog_->records(), typing) : -1;
    if (position >= 0) {
        editbrew(position);
    } else {
        if (typing.editing)
            messages_.showmsg("Brew " + std::to_string(typing.number)
                + " is no longer in the list: the typed changes are offered as a new brew.");
        Addaccount1Click();
    }
    typedback_ = nullptr;
}
