// Undo and redo of the changes to readings, on the main window's stack
// beside the brew commands: adding readings (typed or imported), deleting
// them, an edit of one, and the readings' part of a restore. Each command
// works through the readings document, so every window showing the brew
// follows.
#pragma once

#include <QTemporaryDir>
#include <QUndoCommand>

#include <string>
#include <vector>

#include "readings/reading.h"

class ReadingsDocument;

// A change to readings alone. A window that must leave the brews as they are
// (the one over the brew editor) undoes and redoes these only.
class ReadingsChange : public QUndoCommand {
public:
    using QUndoCommand::QUndoCommand;
};

// Whether `command` changes readings alone; false for none.
bool isreadingschange(const QUndoCommand* command);

// Adds readings; an undo deletes those that the add stored (not the ones
// that were already there).
class AddReadingsCommand : public ReadingsChange {
public:
    AddReadingsCommand(ReadingsDocument& document, std::vector<Reading> readings, const QString& text);
    void redo() override;
    void undo() override;

private:
    ReadingsDocument& document_;
    std::vector<Reading> readings_;
    std::vector<Reading> stored_; // what the last redo added
};

class DeleteReadingsCommand : public ReadingsChange {
public:
    DeleteReadingsCommand(ReadingsDocument& document, std::vector<Reading> readings);
    void redo() override;
    void undo() override;

private:
    ReadingsDocument& document_;
    std::vector<Reading> readings_;
};

class EditReadingCommand : public ReadingsChange {
public:
    EditReadingCommand(ReadingsDocument& document, Reading before, Reading after);
    void redo() override;
    void undo() override;

private:
    ReadingsDocument& document_;
    Reading before_;
    Reading after_;
};

// The readings' part of a restore from a snapshot, a child of the restore's
// step: puts the readings of the snapshot's database in place of the
// database's. An undo puts back the readings it replaced, a redo the
// snapshot's again; each keeps what it replaces in a temporary folder of
// its own, so readings that arrived in between are not lost either.
class RestoreReadingsCommand : public QUndoCommand {
public:
    // `snapshot`: the snapshot's readings database.
    RestoreReadingsCommand(ReadingsDocument& document, std::string snapshot, QUndoCommand* parent);
    void redo() override;
    void undo() override;

private:
    bool swap();

    ReadingsDocument& document_;
    std::string other_; // the readings not in the database now
    bool otherkept_ = false; // `other_` is a copy in `kept_`
    QTemporaryDir kept_;
    int copies_ = 0;
    bool inplace_ = false; // the snapshot's readings are in the database
};
