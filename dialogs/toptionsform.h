// The Options dialog: report font size, units, colours, tool tips, snapshots,
// and where the data file is, with "Move to..." to move it elsewhere.
#pragma once

#include <QDialog>
#include <functional>
#include <string>

#include "dialogs/optionsvalues.h"

class QScrollArea;
class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QVBoxLayout;

class Toptionsform : public QDialog {
    Q_OBJECT
public:
    Toptionsform(const OptionsValues& current, QWidget* parent = nullptr);

    // The settings as the dialog shows them; what "&Ok" stands for.
    OptionsValues chosen() const;
    // Adds a part of the options that another piece of the program owns
    // (the receiver's), below the others.
    void addpart(QWidget* part);
    // What "Move to..." does: moves the data file at once (Cancel does not
    // take it back) and gives where it is now. Without it the button is hidden.
    void setmover(std::function<std::string()> mover);

    QRadioButton* smallradiobutton = nullptr;
    QRadioButton* largeradiobutton = nullptr;
    QRadioButton* metricrb = nullptr;
    QRadioButton* nonmetricrb = nullptr;
    QRadioButton* desktopcoloursrb = nullptr;
    QRadioButton* lightcoloursrb = nullptr;
    QRadioButton* darkcoloursrb = nullptr;
    QCheckBox* hintscheckbox = nullptr;
    QSpinBox* snapshotdaysspin = nullptr; // daily snapshots kept, in days; 0 is "off"
    QSpinBox* stabledaysspin = nullptr; // days a stable gravity holds before bottling
    QCheckBox* platocheckbox = nullptr; // readings in degrees Plato
    QLabel* datafilelabel = nullptr;
    QPushButton* movebutton = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* cancelbutton = nullptr;

public slots:
    void hintscheckboxClick();
    void Button2Click();
    void movebuttonClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QScrollArea* area_ = nullptr;
    QVBoxLayout* parts_ = nullptr;

    void showtips(bool on);
    QRadioButton* colourbutton(ColourScheme scheme) const;

    std::function<std::string()> mover_;
};
