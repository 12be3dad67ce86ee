// An end from outside: a termination signal (a logout, `kill`, a closed
// terminal) while the window is open. The list's changes are saved by the
// close, as at every exit; the editor's typing, which nobody has accepted, is
// kept beside the data file and offered back at the next start.
#include <QTimer>

#include "addacc/editrecovery.h"
#include "addacc/taddform.h"
#include "base/messages.h"
#include "mainform/brewstab.h"
#include "mainform/tform1.h"
#include "platform/terminationsignals.h"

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

} // namespace

void TForm1::endfromoutside()
{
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
        const std::string kept = path + ".unreadable";
        files.rename(path, kept);
        messages_.showmsg("Malvora found typing it kept when it was last closed, but cannot read it. The "
                          "file is left as it was, under this name:",
            kept);
        return;
    }
    const bool restore = messages_.askyesno(recoveryquestion(*typing));
    // Gone before the editor opens: an end from outside there keeps it anew.
    files.remove(path);
    if (restore)
        givebacktyping(*typing);
}

void TForm1::givebacktyping(const EditRecovery& typing)
{
    typedback_ = &typing.typed;
    const int position = typing.editing ? typedbrewposition(brews_->records(), typing) : -1;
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
