// The brews that this window and another computer (or a sync tool's conflict
// copy) changed differently, one at a time: both versions side by side with
// the differing fields marked. The user keeps this one, the other one, or
// both; nothing is decided without them. Closing the dialog decides nothing.
#pragma once

#include <QDialog>
#include <vector>

#include "base/formatsettings.h"
#include "sync/brewmerge.h"

class QLabel;
class QPushButton;
class QTableWidget;

class ConflictDialog : public QDialog {
    Q_OBJECT
public:
    // `othername` heads the other version's column, such as "Other computer".
    ConflictDialog(const std::vector<BrewConflict>& conflicts, const QString& othername,
        const FormatSettings& fs, QWidget* parent = nullptr);

    // One choice per conflict once the dialog was accepted.
    const std::vector<Keep>& choices() const { return choices_; }

    QLabel* counterlabel = nullptr;
    QLabel* headinglabel = nullptr;
    QTableWidget* fieldtable = nullptr;
    QPushButton* keepoursbutton = nullptr;
    QPushButton* keeptheirsbutton = nullptr;
    QPushButton* keepbothbutton = nullptr;
    QPushButton* laterbutton = nullptr;

    void keepoursbuttonClick() { choose(Keep::ours); }
    void keeptheirsbuttonClick() { choose(Keep::theirs); }
    void keepbothbuttonClick() { choose(Keep::both); }

private:
    void createcontrols();
    void showconflict();
    void filltable(const BrewConflict& conflict);
    void choose(Keep keep);

    const std::vector<BrewConflict>& conflicts_;
    QString othername_;
    FormatSettings fs_;
    std::vector<Keep> choices_;
};
