// The receiver for wireless hydrometers in the window: its panel in the
// status bar, which offers the brews to waiting devices, and its part of the
// Options dialog.
#include "mainform/tform1.h"

#include <QLabel>
#include <QMenu>
#include <QStatusBar>

#include "base/messages.h"
#include "platform/qtext.h"
#include "readings/readingscommands.h"
#include "readings/readingsdocument.h"
#include "receiver/assignmenu.h"
#include "receiver/windowreceiver.h"

void TForm1::createreceiver()
{
    receiver_ = new WindowReceiver({ [this] { return datafilename_; },
                                       [this]() -> const RecordList& { return records(); }, settingsstore_ },
        this);
    statusBar()->addPermanentWidget(receiver_->createpanel(this));
    // The Readings window shows what arrives as it arrives, and assigns devices.
    if (auto* readings = findChild<ReadingsCommands*>()) {
        connect(receiver_, &WindowReceiver::readingstored, readings,
            [readings](const BrewKey& brew) { emit readings->document().changed(brew); });
        readings->setreceiver(receiver_);
    }
    connect(receiver_, &WindowReceiver::waitingclicked, this, &TForm1::receiverpanelClick);
}

// A menu just above the panel: each waiting device, and the brews in the
// fermenter to choose from. Its readings so far go along to the brew chosen.
void TForm1::receiverpanelClick()
{
    QMenu* menu = assignmenu(
        receiver_->waitingdevices(), receiver_->fermentingbrews(),
        [this](const std::string& device, const BrewKey& brew) {
            if (receiver_->assign(device, brew, messages_))
                setstatustext(tr("%1 now fills brew %2").arg(toqs(device), receiver_->brewlabel(brew)));
        },
        this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(receiver_->panel()->mapToGlobal(QPoint(0, -menu->sizeHint().height())));
}
