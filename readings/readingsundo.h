// Undo and redo of the changes to readings, on the main window's stack
// beside the brew commands: adding readings (typed or imported), deleting
// them, and an edit of one. Each command works through the readings
// document, so every window showing the brew follows.
#pragma once

#include <QUndoCommand>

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
