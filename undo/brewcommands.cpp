#include "undo/brewcommands.h"

#include <QCoreApplication>

#include "platform/qtext.h"
#include "undo/brewedits.h"

namespace {

QString caption(const char* what, const tbaccrec& rec)
{
    return QCoreApplication::translate("BrewCommands", what).arg(toqs(brewlabel(rec)));
}

} // namespace

AddBrewsCommand::AddBrewsCommand(
    BrewList list, std::vector<std::unique_ptr<tbaccrec>> brews, const QString& text)
    : list_(std::move(list))
    , held_(std::move(brews))
{
    for (const auto& rec : held_)
        added_.push_back(rec.get());
    if (!text.isEmpty())
        setText(text);
    else if (added_.size() == 1)
        setText(caption("add of %1", *added_.front()));
    else
        setText(QCoreApplication::translate("BrewCommands", "add of %1 brews").arg(added_.size()));
}

void AddBrewsCommand::redo()
{
    for (std::size_t i = 0; i < held_.size(); ++i)
        putrecord(
            list_.records, std::move(held_[i]), positions_.empty() ? list_.records.size() : positions_[i]);
    held_.clear();
    list_.changed(added_.empty() ? nullptr : added_.back(), list_.records.size());
}

// Taken out from the last to the first, so that each goes back where it was
// when they are put back from the first to the last.
void AddBrewsCommand::undo()
{
    held_.clear();
    held_.resize(added_.size());
    positions_.assign(added_.size(), 0);
    std::size_t lowest = list_.records.size();
    for (std::size_t i = added_.size(); i-- > 0;) {
        held_[i] = takerecord(list_.records, added_[i], positions_[i]);
        lowest = std::min(lowest, positions_[i]);
    }
    list_.changed(nullptr, lowest);
}

EditBrewCommand::EditBrewCommand(BrewList list, tbaccrec& rec, const tbaccrec& changed)
    : list_(std::move(list))
    , rec_(&rec)
    , other_(std::make_unique<tbaccrec>(changed))
{
    setText(caption("edit of %1", rec));
}

void EditBrewCommand::swapin()
{
    std::swap(*rec_, *other_);
    list_.changed(rec_, 0);
}

void EditBrewCommand::redo()
{
    swapin();
}

void EditBrewCommand::undo()
{
    swapin();
}

DeleteBrewCommand::DeleteBrewCommand(BrewList list, const tbaccrec& rec)
    : list_(std::move(list))
    , rec_(&rec)
{
    setText(caption("delete of %1", rec));
}

void DeleteBrewCommand::redo()
{
    held_ = takerecord(list_.records, rec_, position_);
    list_.changed(nullptr, position_);
}

void DeleteBrewCommand::undo()
{
    if (held_)
        putrecord(list_.records, std::move(held_), position_);
    list_.changed(rec_, position_);
}
