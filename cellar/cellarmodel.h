// The rows of the Cellar tab: the cellar's brews, in urgency order, as a table
// model that writes each cell's text when the view asks for it.
#pragma once

#include <QAbstractTableModel>

#include <vector>

#include "cellar/cellarstatus.h"

struct FormatSettings;

class CellarModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column {
        statuscol,
        numcol,
        namecol,
        gravitycol,
        bottledcol,
        minubcol,
        maxubcol,
        alccol,
        dayscol,
        columncount
    };

    // `fs` must outlive the model.
    explicit CellarModel(const FormatSettings& fs, QObject* parent = nullptr);

    // Shows these brews; the records must stay as they are until the next call.
    void setentries(std::vector<CellarEntry> entries);
    // Shows the same brews again, in a new order or with new readings: the
    // view keeps its selection and its scroll place.
    void rearrange(std::vector<CellarEntry> entries);
    const CellarEntry& entry(int row) const { return entries_[std::size_t(row)]; }
    // The row of a brew, or -1.
    int rowof(BrewId id) const;
    // Status colours for a dark palette rather than a light one.
    void setdark(bool dark);
    // How readings show: the days of the verdict, gravities in degrees
    // Plato, and the time their ages are counted to.
    void setreadinglook(int stabledays, bool plato);
    void setnow(UtcSeconds now);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QString celltext(const CellarEntry& entry, int column) const;

    const FormatSettings& fs_;
    std::vector<CellarEntry> entries_;
    bool dark_ = false;
    int stabledays_ = 3;
    bool plato_ = false;
    UtcSeconds now_ = 0;
};
