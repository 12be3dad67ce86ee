// The receiver's part of the Options dialog: on or off, the port, the
// addresses and the token to type into a device, the devices and the brews
// they fill, and the requests refused lately.
#pragma once

#include <QGroupBox>

#include "receiver/receiversettings.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QSpinBox;
class QTableWidget;
class WindowReceiver;

class ReceiverOptions : public QGroupBox {
    Q_OBJECT
public:
    ReceiverOptions(const ReceiverSettings& current, WindowReceiver& receiver, QWidget* parent = nullptr);

    // The settings as the part shows them.
    ReceiverSettings chosen() const;

    QCheckBox* receivecheckbox = nullptr;
    QSpinBox* portspin = nullptr;
    QLabel* addresslabel = nullptr; // the addresses to type into a device, or why there are none
    QLineEdit* tokenedit = nullptr;
    QTableWidget* devicegrid = nullptr; // a device and the brew it fills
    QListWidget* refusallist = nullptr;

public slots:
    void receivecheckboxClick();
    void portspinChange();

private:
    WindowReceiver& receiver_;
    std::string token_;

    void showaddresses();
    void filldevices();
    void fillrefusals();
};
