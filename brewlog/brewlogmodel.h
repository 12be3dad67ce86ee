// The brew log as a Qt model: one row a brew in list order, one column a
// column of the brew list. The Brews list, the Cellar and the Statistics
// window watch it and follow its signals; nothing refills them by hand.
// Changes go through log(), which tells the model.
#pragma once

#include <QAbstractTableModel>

#include "brewlog/brewlog.h"
#include "brewlog/brewlogobserver.h"

struct FormatSettings;

class BrewLogModel : public QAbstractTableModel, private BrewLogObserver {
    Q_OBJECT
public:
    // The role whose data is a row's BrewId.
    static constexpr int BrewIdRole = Qt::UserRole + 1;

    // `log` and `fs` must outlive the model.
    BrewLogModel(BrewLog& log, const FormatSettings& fs, QObject* parent = nullptr);
    ~BrewLogModel() override;

    BrewLog& log() const { return log_; }
    const RecordList& records() const { return log_.records(); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

signals:
    // Any change to the brews or their order has been made (after the
    // model's own signal for it): for views that work everything out again.
    void brewschanged();

private:
    void beginreset() override;
    void endreset() override;
    void begininsert(std::size_t first, std::size_t count) override;
    void endinsert() override;
    void beginremove(std::size_t position) override;
    void endremove() override;
    void changed(std::size_t position) override;
    void beginreorder() override;
    void endreorder() override;

    BrewLog& log_;
    const FormatSettings& fs_;
};
