// The table of a brew's readings in the Readings window: date and time,
// gravity, temperature, source and note, in the program's units. An edit in
// place is read under the editor's number rules and handed on as a change
// for the undo stack; the table shows it once the readings change.
#pragma once

#include <QAbstractTableModel>

#include <functional>
#include <vector>

#include "base/formatsettings.h"
#include "readings/reading.h"

class Messages;

struct ReadingsLook {
    FormatSettings fs;
    bool metric = true; // °C, else °F
    bool plato = false; // gravities in degrees Plato
};

class ReadingsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { timecolumn, gravitycolumn, temperaturecolumn, sourcecolumn, notecolumn, columncount };

    // `change` carries an edit out (through the undo stack).
    ReadingsModel(Messages& messages, std::function<void(const Reading& before, const Reading& after)> change,
        QObject* parent = nullptr);

    void setreadings(std::vector<Reading> readings);
    void setlook(const ReadingsLook& look);
    const std::vector<Reading>& readings() const { return readings_; }
    const ReadingsLook& look() const { return look_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    // The texts of a reading's values as the table shows them.
    QString timetext(const Reading& reading) const;
    QString gravitytext(double gravity) const;
    QString temperaturetext(const std::optional<double>& celsius) const;
    // Reads a typed value into `reading`; false with the reason in `error`.
    bool readvalue(int column, const QString& text, Reading& reading, std::string& error) const;

private:
    Messages& messages_;
    std::function<void(const Reading&, const Reading&)> change_;
    std::vector<Reading> readings_;
    ReadingsLook look_;
};
