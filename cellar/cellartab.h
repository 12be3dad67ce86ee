// The "Cellar" tab: the bottled and fermenting brews and where each stands
// today, most urgent first, with a filter for each state.
#pragma once

#include <QWidget>

#include <array>

#include "cellar/cellarstatus.h"

class CellarModel;
class QCheckBox;
class QLabel;
class QTableView;
struct FormatSettings;

class CellarTab : public QWidget {
    Q_OBJECT
public:
    // `fs` must outlive the tab; the main window owns it.
    explicit CellarTab(const FormatSettings& fs, QWidget* parent = nullptr);

    // Fills the tab from the record list as it stands on `today`. The list's
    // records must stay until the next fill: call it after every change to
    // the list. The selected brew stays selected when it is still listed.
    void fill(const RecordList& list, TDateTime today);
    // What the last fill found, ready or past their best.
    const CellarSummary& summary() const { return summary_; }
    // The record of the selected row, or null.
    const tbaccrec* selectedbrew() const;

    QTableView* cellargrid = nullptr;
    QLabel* cellarnote = nullptr; // says why no rows are shown
    // One per state, in the order of CellarState.
    std::array<QCheckBox*, cellarstatecount> filters {};

signals:
    // A double click or Enter on a brew's row.
    void openbrew(const tbaccrec* rec);

public slots:
    void cellargridDblClick(const QModelIndex& index);
    void filterClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void showentries();
    void sizecolumns();
    void writefiltercaptions();
    void followpalette();

    CellarModel* model_ = nullptr;
    std::vector<CellarEntry> all_;
    CellarSummary summary_;
};
