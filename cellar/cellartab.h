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
class QTimer;
class ReadingsDocument;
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
    // How the fermenting brews' readings show: the days of the verdict and
    // gravities in degrees Plato, as the Options say.
    struct ReadingLook {
        int stabledays = 3;
        bool plato = false;
    };
    // The fermenting brews show their latest gravity, its age and the
    // verdict, and follow every change to their readings while the tab is
    // shown (it asks again when it is shown after changes). `readings` must
    // outlive the tab.
    void watchreadings(ReadingsDocument& readings, std::function<ReadingLook()> look);
    // Reads the readings of every fermenting brew again (the Options changed,
    // or another program wrote to the database).
    void reloadreadings();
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
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void readingschanged(const BrewKey& brew);
    // Gives the entries of one brew (of every fermenting one when null)
    // their readings and sorts the entries again; false when they wait until
    // the tab is shown.
    bool readreadings(const BrewKey* only);
    void showreadings();
    void showages();
    std::vector<CellarEntry> shownentries() const;
    void showentries();
    void sizecolumns();
    void fitdayscolumn();
    void writefiltercaptions();
    void followpalette();

    CellarModel* model_ = nullptr;
    const BrewLogModel* brews_ = nullptr;
    std::function<TDateTime()> today_;
    ReadingsDocument* readings_ = nullptr;
    std::function<ReadingLook()> look_;
    bool readingsstale_ = false; // readings changed while the tab was hidden
    QTimer* agetimer_ = nullptr;
    int dayswidth_ = 0; // the days column's width for its widest text
    std::vector<CellarEntry> all_;
    CellarSummary summary_;
};
