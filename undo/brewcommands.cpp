/*
 * Carries out the undoable brew commands, each changing the BrewLog only through its own
 * operations and then calling changed with the brew to select and a list position. Add and delete
 * keep the positions that remove reports, so that putback restores the order. Edit and restore
 * swap a held copy with the log's, so undo and redo are the same swap.
 */
#include "undo/brewcommands.h"

#include <QCoreApplication>

#include <algorithm>

#include "platform/qtext.h"
#include "undo/brewedits.h"

namespace {

QString caption(const char* what, const tbaccrec& rec)
{
    // The format is translated in the BrewCommands context and %1 is filled with the label, so
    // "edit of %1" gives "edit of brew 42".
    return QCoreApplication::translate("BrewCommands", what).arg(toqs(brewlabel(rec)));
}

} // namespace

AddBrewsCommand::AddBrewsCommand(
    BrewList list, std::vector<std::unique_ptr<tbaccrec>> brews, const QString& text)
    : list_(std::move(list))
    , brews_(std::move(brews))
{
    if (!text.isEmpty())
        setText(text);
    else if (brews_.size() == 1)
        setText(caption("add of %1", *brews_.front()));
    else
        setText(QCoreApplication::translate("BrewCommands", "add of %1 brews").arg(brews_.size()));
}

// The first redo adds the brews; later ones put them back where they were.
void AddBrewsCommand::redo()
{
    BrewLog& log = list_.log;
    // An empty added_ means the brews are not in the log yet: they move from brews_ into the log,
    // and their ids are kept for later redos.
    if (added_.empty())
        added_ = log.add(std::move(brews_));
    else
        for (std::size_t i = 0; i < added_.size(); ++i)
            log.putback(added_[i], positions_[i]);
    // Selects the last added brew, or nobrew when none was added.
    list_.changed(added_.empty() ? nobrew : added_.back(), log.records().size());
}

// Taken out from the last to the first, so that each goes back where it was
// when they are put back from the first to the last.
void AddBrewsCommand::undo()
{
    positions_.assign(added_.size(), 0);
    std::size_t lowest = list_.log.records().size();
    // Example: brews at positions 3, 4 and 5 are removed as 5, 4, 3, giving lowest 3; put back as
    // 3, 4, 5, each lands where it was.
    for (std::size_t i = added_.size(); i-- > 0;) {
        // A brew that remove does not find takes lowest, the smallest position so far or else the
        // list size.
        positions_[i] = list_.log.remove(added_[i]).value_or(lowest);
        lowest = std::min(lowest, positions_[i]);
    }
    list_.changed(nobrew, lowest);
}

EditBrewCommand::EditBrewCommand(BrewList list, BrewId id, const tbaccrec& changed)
    : list_(std::move(list))
    , id_(id)
    , other_(std::make_unique<tbaccrec>(changed))
{
    const tbaccrec* rec = list_.log.records().record(id);
    // Named by the listed brew, or by the new fields when id is not listed.
    setText(caption("edit of %1", rec ? *rec : changed));
}

void EditBrewCommand::swapin()
{
    // After the exchange other_ holds the fields the log had, so a second call reverses the first.
    list_.log.exchange(id_, *other_);
    list_.changed(id_, 0);
}

void EditBrewCommand::redo()
{
    swapin();
}

void EditBrewCommand::undo()
{
    swapin();
}

DeleteBrewCommand::DeleteBrewCommand(BrewList list, BrewId id)
    : list_(std::move(list))
    , id_(id)
{
    const tbaccrec* rec = list_.log.records().record(id);
    // A brew that is not listed gives an empty caption.
    setText(rec ? caption("delete of %1", *rec) : QString());
}

void DeleteBrewCommand::redo()
{
    // Keeps the earlier position when remove does not find the brew.
    position_ = list_.log.remove(id_).value_or(position_);
    list_.changed(nobrew, position_);
}

void DeleteBrewCommand::undo()
{
    list_.log.putback(id_, position_);
    list_.changed(id_, position_);
}

RestoreCommand::RestoreCommand(
    BrewList list, BrewLogContents restored, const QString& text, QUndoCommand* parent)
    : QUndoCommand(parent)
    , list_(std::move(list))
    , other_(std::move(restored))
{
    setText(text);
}

void RestoreCommand::redo()
{
    list_.log.swapcontents(other_);
    list_.changed(nobrew, list_.log.records().size());
}

void RestoreCommand::undo()
{
    // swapcontents exchanged the log's contents with other_, so doing it again brings them back.
    redo();
}
