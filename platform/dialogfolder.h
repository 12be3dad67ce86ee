// The program's file dialogs. Each opens in the folder of the file last
// chosen in any of them during this run, else in the user's documents folder
// (never in the hidden folder that holds the data file), and fits the
// screen.
#pragma once

#include <QString>

class QWidget;

// A file to read; empty when cancelled.
QString chooseopenfile(QWidget* owner, const QString& caption, const QString& filters);
// A file to write, offering `name`; empty when cancelled. `chosenfilter`,
// when given, receives the filter the user left chosen. `confirmoverwrite`:
// the dialog asks before an existing file is chosen.
QString choosesavefile(QWidget* owner, const QString& caption, const QString& name, const QString& filters,
    QString* chosenfilter = nullptr, bool confirmoverwrite = true);

// The path of `name` in the folder the dialogs open in; the folder itself
// when `name` is empty.
QString dialogpath(const QString& name = {});
