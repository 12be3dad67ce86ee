// The receiver for wireless hydrometers in the window: its panel in the
// status bar, its part of the Options dialog.
#include "mainform/tform1.h"

#include <QLabel>
#include <QStatusBar>

#include "receiver/windowreceiver.h"

void TForm1::createreceiver()
{
    receiver_ = new WindowReceiver({ [this] { return datafilename_; },
                                       [this]() -> const RecordList& { return records(); }, settingsstore_ },
        this);
    statusBar()->addPermanentWidget(receiver_->createpanel(this));
}
