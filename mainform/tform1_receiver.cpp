// The receiver for wireless hydrometers in the window: its panel in the
// status bar, its part of the Options dialog.
#include "mainform/tform1.h"

#include <QLabel>
#include <QStatusBar>

#include "readings/readingscommands.h"
#include "readings/readingsdocument.h"
#include "receiver/windowreceiver.h"

void TForm1::createreceiver()
{
    receiver_ = new WindowReceiver({ [this] { return datafilename_; },
                                       [this]() -> const RecordList& { return records(); }, settingsstore_ },
        this);
    statusBar()->addPermanentWidget(receiver_->createpanel(this));
    // The Readings window shows what arrives as it arrives.
    if (auto* readings = findChild<ReadingsCommands*>()) {
        connect(receiver_, &WindowReceiver::readingstored, readings,
            [readings](const BrewKey& brew) { emit readings->document().changed(brew); });
    }
}
