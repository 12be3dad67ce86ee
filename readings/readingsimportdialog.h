// The preview of a readings import: the brew the readings go to, the
// columns they are read from (found by the headings, changeable), the
// units, and the readings as they would be stored, with what was read other
// than as written. "OK" is on only while the file reads whole.
#pragma once

#include <QDialog>

#include <vector>

#include "readings/readingsfile.h"
#include "readings/readingsmodel.h"

class QComboBox;
class QDialogButtonBox;
class QLabel;
class QTableView;

// A brew the readings can go to.
struct ImportTarget {
    BrewKey key;
    QString title;
};

class ReadingsImportDialog : public QDialog {
    Q_OBJECT
public:
    // `existing` gives a brew's readings, to count those already there.
    ReadingsImportDialog(const QString& filename, ReadingsFile file, std::vector<ImportTarget> brews,
        int selected, const ReadingsLook& look, std::function<std::vector<Reading>(const BrewKey&)> existing,
        QWidget* parent = nullptr);

    // The readings to store, given to the chosen brew.
    std::vector<Reading> chosenreadings() const;
    const BrewKey& chosenbrew() const;

    QComboBox* brewcombo = nullptr;
    QComboBox* timecombo = nullptr;
    QComboBox* gravitycombo = nullptr;
    QComboBox* temperaturecombo = nullptr;
    QComboBox* notecombo = nullptr;
    QComboBox* gravityunitcombo = nullptr;
    QComboBox* temperatureunitcombo = nullptr;
    QLabel* formatlabel = nullptr;
    QLabel* summarylabel = nullptr;
    QTableView* previewgrid = nullptr;
    QDialogButtonBox* buttons = nullptr;

public slots:
    void choiceChange();

private:
    QComboBox* columncombo(const char* name, int chosen, bool optional);

    QString filename_;
    ReadingsFile file_;
    std::vector<ImportTarget> brews_;
    std::function<std::vector<Reading>(const BrewKey&)> existing_;
    ReadingsModel* preview_ = nullptr;
    ReadingsImport read_;
};
