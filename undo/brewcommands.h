// Undo and redo of the brew commands: each add, edit and delete of brews, and
// each restore of a snapshot, is a QUndoCommand on the main window's
// QUndoStack, whose text names the brew ("delete of brew 42", shown as "Undo
// delete of brew 42"). A command changes the brew log through its operations,
// which tell the views, and names brews by their ids; then it tells the
// window which brew to select.
//
// Pushing a command carries it out (QUndoStack::push calls redo()). To add
// several brews as one step, an import for instance:
//
//     std::vector<std::unique_ptr<tbaccrec>> brews = ...;
//     stack.push(new AddBrewsCommand(list, std::move(brews), "import of 12 brews"));
//
// and Edit > Undo then takes all of them out again.
#pragma once

#include <QUndoCommand>

#include <functional>
#include <memory>
#include <vector>

#include "brewlog/brewlog.h"

// The window's brew log, and what the window does once a command changed it:
// select the brew `select` (when it is not listed, the brew at list position
// `near`, or the last one).
struct BrewList {
    BrewLog& log;
    std::function<void(BrewId select, std::size_t near)> changed;
};

// Adds brews at the end of the list; an undo takes them out, a redo puts them
// back where they were.
class AddBrewsCommand : public QUndoCommand {
public:
    // `text`: the caption after "Undo"/"Redo"; empty gives "add of brew 42"
    // for one brew and "add of N brews" for more.
    AddBrewsCommand(BrewList list, std::vector<std::unique_ptr<tbaccrec>> brews, const QString& text = {});
    void redo() override;
    void undo() override;

private:
    BrewList list_;
    std::vector<std::unique_ptr<tbaccrec>> brews_; // until the first redo
    std::vector<BrewId> added_;
    std::vector<std::size_t> positions_; // where they were when undone
};

// Replaces every field of a brew in the list.
class EditBrewCommand : public QUndoCommand {
public:
    EditBrewCommand(BrewList list, BrewId id, const tbaccrec& changed);
    void redo() override;
    void undo() override;

private:
    void swapin();

    BrewList list_;
    BrewId id_;
    std::unique_ptr<tbaccrec> other_; // the fields not in the list now
};

// Deletes a brew from the list; an undo puts it back in its place.
class DeleteBrewCommand : public QUndoCommand {
public:
    DeleteBrewCommand(BrewList list, BrewId id);
    void redo() override;
    void undo() override;

private:
    BrewList list_;
    BrewId id_;
    std::size_t position_ = 0;
};

// Puts a snapshot's brews and shopping list in place of the log's; an undo
// brings back what was there.
class RestoreCommand : public QUndoCommand {
public:
    // `text`: the caption after "Undo"/"Redo"; `parent`: the step it is a
    // part of, if any.
    RestoreCommand(
        BrewList list, BrewLogContents restored, const QString& text, QUndoCommand* parent = nullptr);
    void redo() override;
    void undo() override;

private:
    BrewList list_;
    BrewLogContents other_; // the contents not in the log now
};
