// The "Cellar" tab: the bottled and fermenting brews and where each stands
// today, most urgent first, with a filter for each state.
#pragma once

#include <QWidget>

#include <array>
#include <functional>

#include "cellar/cellarstatus.h"

class BrewLogModel;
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

    // Follows the brew log: the tab fills itself again after every change to
    // its brews, as they stand on the day `today` gives. `model` must
    // outlive the tab.
    void watch(const BrewLogModel& model, std::function<TDateTime()> today);
    // Fills the tab from the record list as it stands on `today`. The list's
    // records must stay until the next fill. The selected brew stays
    // selected when it is still listed.
    void fill(const RecordList& list, TDateTime today);
    // Fills the tab again from the brew log it watches (today may have
    // changed since the last fill).
    void refill();
    // What the last fill found, ready or past their best.
    const CellarSummary& summary() const { return summary_; }
    // The selected row's brew, or nobrew.
    BrewId selectedbrew() const;
    // Selects the row of a brew when it is listed.
    void selectbrew(BrewId id);

    QTableView* cellargrid = nullptr;
    QLabel* cellarnote = nullptr; // says why no rows are shown
    // One per state, in the order of CellarState.
    std::array<QCheckBox*, cellarstatecount> filters {};

signals:
    // A double click or Enter on a brew's row.
    void openbrew(BrewId id);
    // The tab was filled again.
    void filled();

public slots:
    void cellargridDblClick(const QModelIndex& index);
    void filterClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void showentries();
    void writefiltercaptions();
    void followpalette();

    CellarModel* model_ = nullptr;
    const BrewLogModel* brews_ = nullptr;
    std::function<TDateTime()> today_;
    std::vector<CellarEntry> all_;
    CellarSummary summary_;
};
