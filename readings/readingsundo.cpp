/*
 * Undo commands for the readings: each keeps the readings it needs and asks ReadingsDocument to
 * add, remove, update or swap them on redo and undo. Adding remembers only the readings the
 * document reported as new, so undoing it removes those and none that were stored before.
 * Restoring swaps the database with a kept file and tracks which copy is in place.
 */
#include "readings/readingsundo.h"

#include <QCoreApplication>

#include <filesystem>

#include "platform/qtext.h"
#include "readings/readingsdocument.h"

namespace {

// Translates text in the ReadingsCommands context and fills %1 with count: "delete of %1 readings"
// with 3 gives "delete of 3 readings" when untranslated.
QString caption(const char* text, std::size_t count)
{
    return QCoreApplication::translate("ReadingsCommands", text).arg(count);
}

} // namespace

bool isreadingschange(const QUndoCommand* command)
{
    return dynamic_cast<const ReadingsChange*>(command) != nullptr;
}

AddReadingsCommand::AddReadingsCommand(
    ReadingsDocument& document, std::vector<Reading> readings, const QString& text)
    : document_(document)
    , readings_(std::move(readings))
{
    setText(text);
}

void AddReadingsCommand::redo()
{
    std::vector<std::size_t> added;
    // Cleared on each redo so it holds only this run's additions; a failed add leaves it empty and
    // undo then removes nothing.
    stored_.clear();
    if (!document_.add(readings_, &added))
        return;
    for (std::size_t at : added)
        stored_.push_back(readings_[at]);
}

void AddReadingsCommand::undo()
{
    document_.remove(stored_);
}

DeleteReadingsCommand::DeleteReadingsCommand(ReadingsDocument& document, std::vector<Reading> readings)
    : document_(document)
    , readings_(std::move(readings))
{
    setText(readings_.size() == 1 ? QCoreApplication::translate("ReadingsCommands", "delete of a reading")
                                  : caption("delete of %1 readings", readings_.size()));
}

void DeleteReadingsCommand::redo()
{
    document_.remove(readings_);
}

void DeleteReadingsCommand::undo()
{
    document_.add(readings_);
}

EditReadingCommand::EditReadingCommand(ReadingsDocument& document, Reading before, Reading after)
    : document_(document)
    , before_(std::move(before))
    , after_(std::move(after))
{
    setText(QCoreApplication::translate("ReadingsCommands", "change of a reading"));
}

void EditReadingCommand::redo()
{
    document_.update(after_);
}

void EditReadingCommand::undo()
{
    document_.update(before_);
}

RestoreReadingsCommand::RestoreReadingsCommand(
    ReadingsDocument& document, std::string snapshot, QUndoCommand* parent)
    : QUndoCommand(parent)
    , document_(document)
    , other_(std::move(snapshot))
{
}

// A swap that failed (and said why) leaves the readings as they were, and
// the next undo or redo has nothing to take back.
void RestoreReadingsCommand::redo()
{
    if (!inplace_)
        inplace_ = swap();
}

void RestoreReadingsCommand::undo()
{
    // inplace_ turns false only when the swap back succeeds, so a failed undo can be tried again.
    if (inplace_)
        inplace_ = !swap();
}

bool RestoreReadingsCommand::swap()
{
    // Each swap names a new file readings-N.sqlite in kept_ and has the document put other_ in
    // place while keeping the current database as that file. The file just brought in is deleted
    // only when otherkept_ says this command made it, and other_ then points to the newly kept
    // file.
    const std::string keep = fromqs(kept_.filePath(QString("readings-%1.sqlite").arg(++copies_)));
    if (!document_.replacewith(other_, keep))
        return false;
    std::error_code code;
    if (otherkept_)
        std::filesystem::remove(other_, code);
    other_ = keep;
    otherkept_ = true;
    return true;
}
