// The receiver's part of the Options dialog: on or off, the port, the
// addresses and the token to type into a device, the devices and the brews
// they fill, and the requests refused lately.
#pragma once

#include <QGroupBox>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "readings/reading.h"
#include "receiver/receiversettings.h"

class QCheckBox;
class QComboBox;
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
    // The devices whose brew was changed, each with its new brew (none: it waits).
    std::vector<std::pair<std::string, std::optional<BrewKey>>> assignments() const;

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
    struct ShownDevice {
        std::string name;
        std::optional<BrewKey> brew; // as it was when shown
        QComboBox* choice;
    };
    WindowReceiver& receiver_;
    std::string token_;
    std::vector<ShownDevice> devices_;
    std::vector<std::pair<BrewKey, QString>> brews_; // the choices after "(waits to be assigned)"

    void showaddresses();
    void filldevices();
    void fillrefusals();
};
