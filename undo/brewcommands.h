// Undo and redo of the brew commands: each add, edit and delete of brews is a
// QUndoCommand on the main window's QUndoStack, whose text names the brew
// ("delete of brew 42", shown as "Undo delete of brew 42"). A command acts on
// the record list it was made for and then tells the window, which shows the
// list again with the brew concerned selected and saves it at the next save.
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

#include "records/recordlist.h"

// The window's record list, and what the window does once a command changed
// it: show the list again, select the row of `select` (when null, the row at
// list position `near`, or the last one), and count the list as changed.
struct BrewList {
    RecordList& records;
    std::function<void(const tbaccrec* select, std::size_t near)> changed;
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
    std::vector<tbaccrec*> added_;
    std::vector<std::unique_ptr<tbaccrec>> held_; // while undone
    std::vector<std::size_t> positions_; // where they were when undone
};

// Replaces every field of a brew in the list.
class EditBrewCommand : public QUndoCommand {
public:
    EditBrewCommand(BrewList list, tbaccrec& rec, const tbaccrec& changed);
    void redo() override;
    void undo() override;

private:
    void swapin();

    BrewList list_;
    tbaccrec* rec_;
    std::unique_ptr<tbaccrec> other_; // the fields not in the list now
};

// Deletes a brew from the list; an undo puts it back in its place.
class DeleteBrewCommand : public QUndoCommand {
public:
    DeleteBrewCommand(BrewList list, const tbaccrec& rec);
    void redo() override;
    void undo() override;

private:
    BrewList list_;
    const tbaccrec* rec_;
    std::unique_ptr<tbaccrec> held_; // while deleted
    std::size_t position_ = 0;
};
