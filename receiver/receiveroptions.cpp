/*
 * Builds the receiver's group in the Options dialog and reads back what the user chose. The
 * constructor lays out the controls and fills them from the saved settings and from the
 * WindowReceiver: its problem, devices, fermenting brews and refusal log. The address label is
 * redrawn when the checkbox is clicked or the port changes. chosen() returns the settings, and
 * assignments() reports only the devices whose brew choice differs from what was shown.
 */
#include "receiver/receiveroptions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include "receiver/readingsreceiver.h"
#include "receiver/refusallog.h"
#include "receiver/windowreceiver.h"

ReceiverOptions::ReceiverOptions(const ReceiverSettings& current, WindowReceiver& receiver, QWidget* parent)
    : QGroupBox(tr("Wireless hydrometers"), parent)
    , receiver_(receiver)
    , token_(current.token)
{
    setObjectName("receiveroptions");
    receivecheckbox = new QCheckBox(tr("&Receive readings from wireless hydrometers"), this);
    receivecheckbox->setObjectName("receivecheckbox");
    portspin = new QSpinBox(this);
    portspin->setObjectName("portspin");
    // Port 0 cannot be chosen here, although start() would accept it.
    portspin->setRange(1, 65535);
    addresslabel = new QLabel(this);
    addresslabel->setObjectName("addresslabel");
    addresslabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    addresslabel->setWordWrap(true);
    // Read-only: no control here changes the token, and chosen() returns token_ as it came in.
    tokenedit = new QLineEdit(QString::fromStdString(token_), this);
    tokenedit->setObjectName("tokenedit");
    tokenedit->setReadOnly(true);
    devicegrid = new QTableWidget(0, 2, this);
    devicegrid->setObjectName("devicegrid");
    devicegrid->setAccessibleName(tr("Devices"));
    devicegrid->setHorizontalHeaderLabels({ tr("Device"), tr("Fills brew") });
    devicegrid->horizontalHeader()->setStretchLastSection(true);
    devicegrid->verticalHeader()->hide();
    // Both lists scroll, so that the part is no taller than the dialog's
    // other column, also at a large scale.
    devicegrid->setMaximumHeight(fontMetrics().height() * 6);
    devicegrid->setMinimumWidth(fontMetrics().averageCharWidth() * 36);
    devicegrid->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    refusallist = new QListWidget(this);
    refusallist->setObjectName("refusallist");
    refusallist->setAccessibleName(tr("Refused requests"));
    refusallist->setMaximumHeight(fontMetrics().height() * 4);

    auto* form = new QFormLayout;
    form->addRow(tr("Por&t:"), portspin);
    form->addRow(tr("Address for devices:"), addresslabel);
    form->addRow(tr("To&ken:"), tokenedit);
    form->addRow(tr("De&vices:"), devicegrid);
    form->addRow(tr("Refused:"), refusallist);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(receivecheckbox);
    layout->addLayout(form);

    // The values are set before the signals are connected, so filling the form triggers no redraw;
    // showaddresses() is called once instead.
    receivecheckbox->setChecked(current.on);
    portspin->setValue(current.port);
    showaddresses();
    filldevices();
    fillrefusals();
    connect(receivecheckbox, &QCheckBox::clicked, this, &ReceiverOptions::receivecheckboxClick);
    connect(portspin, &QSpinBox::valueChanged, this, &ReceiverOptions::portspinChange);
}

ReceiverSettings ReceiverOptions::chosen() const
{
    return { receivecheckbox->isChecked(), portspin->value(), token_ };
}

void ReceiverOptions::receivecheckboxClick()
{
    showaddresses();
}

void ReceiverOptions::portspinChange()
{
    showaddresses();
}

// The address with the token for the Tilt app, which has no token field; the
// iSpindel and GravityMon take the token in a field of its own.
void ReceiverOptions::showaddresses()
{
    const bool on = receivecheckbox->isChecked();
    portspin->setEnabled(on);
    tokenedit->setEnabled(on);
    if (!on) {
        addresslabel->setText(tr("(off)"));
        return;
    }
    // The receiver's problem is shown only while it is on and the spin box still holds the port it
    // failed on; choosing another port shows the addresses again.
    if (receiver_.settings().on && !receiver_.problem().isEmpty()
        && portspin->value() == receiver_.settings().port) {
        addresslabel->setText(tr("Not receiving: %1").arg(receiver_.problem()));
        return;
    }
    QStringList hosts = reachableaddresses();
    if (hosts.isEmpty())
        hosts << QStringLiteral("127.0.0.1");
    QStringList lines;
    for (const QString& host : hosts)
        lines << readingsurl(host, quint16(portspin->value()));
    // The Tilt line uses only the first address, and it is left out when there is no token.
    if (!token_.empty())
        lines << tr("Tilt: %1?token=%2").arg(lines.first(), QString::fromStdString(token_));
    addresslabel->setText(lines.join('\n'));
}

void ReceiverOptions::filldevices()
{
    QString error;
    // A read error is added below the addresses, after the devices that were read, if any.
    const std::vector<Device> devices = receiver_.devices(&error);
    const auto brews = receiver_.fermentingbrews();
    devicegrid->setRowCount(int(devices.size()));
    for (int row = 0; row < int(devices.size()); ++row) {
        const Device& device = devices[std::size_t(row)];
        auto* name = new QTableWidgetItem(QString::fromStdString(device.name));
        name->setFlags(Qt::ItemIsEnabled);
        devicegrid->setItem(row, 0, name);
        // Index 0 is the waiting choice and index i+1 is brews[i]; assignments() relies on this
        // mapping.
        auto* choice = new QComboBox(devicegrid);
        choice->addItem(tr("(waits to be assigned)"));
        // A brew bottled since shows as waiting: it gets no more readings.
        std::optional<BrewKey> shown;
        for (const auto& [key, label] : brews) {
            choice->addItem(label);
            // A device whose brew is not among the fermenting ones stays at index 0 with shown
            // empty, so leaving it untouched reports no change.
            if (device.brew && *device.brew == key) {
                choice->setCurrentIndex(choice->count() - 1);
                shown = key;
            }
        }
        devicegrid->setCellWidget(row, 1, choice);
        // The pointer is kept so the choice can be read later; the grid owns the combo box.
        devices_.push_back({ device.name, shown, choice });
    }
    // Kept in the same order as the combo items, which assignments() indexes into.
    brews_ = brews;
    if (!error.isEmpty())
        addresslabel->setText(addresslabel->text() + '\n' + tr("Devices cannot be read: %1").arg(error));
}

std::vector<std::pair<std::string, std::optional<BrewKey>>> ReceiverOptions::assignments() const
{
    std::vector<std::pair<std::string, std::optional<BrewKey>>> changed;
    for (const ShownDevice& shown : devices_) {
        const int index = shown.choice->currentIndex();
        // Example: index 3 means brews_[2], and index 0 means no brew. A device shown waiting and
        // left waiting is not reported.
        const std::optional<BrewKey> brew
            = index > 0 ? std::optional(brews_[std::size_t(index - 1)].first) : std::nullopt;
        if (brew != shown.brew)
            changed.emplace_back(shown.name, brew);
    }
    return changed;
}

void ReceiverOptions::fillrefusals()
{
    refusallist->clear();
    const RefusalLog* log = receiver_.refusals();
    // A null log and an empty one both show "(none)".
    if (!log || log->count() == 0) {
        refusallist->addItem(tr("(none)"));
        return;
    }
    // latest() is listed from its last entry back to its first. Times are cut to whole seconds and
    // shown in local time.
    for (auto it = log->latest().rbegin(); it != log->latest().rend(); ++it) {
        const QDateTime when = QDateTime::fromSecsSinceEpoch(
            std::chrono::duration_cast<std::chrono::seconds>(it->when.time_since_epoch()).count());
        refusallist->addItem(when.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss "))
            + QString::fromStdString(describerefusal(*it)));
    }
    // The closing line gives log->count() through tr's %n, which picks the plural form.
    refusallist->addItem(tr("%n refused in all", "", int(log->count())));
}
