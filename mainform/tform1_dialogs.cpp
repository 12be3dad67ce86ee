// The options, file properties and about dialogs.
#include "mainform/tform1.h"

#include "base/messages.h"
#include "dialogs/taboutform.h"
#include "dialogs/toptionsform.h"
#include "dialogs/tpropertiesform.h"
#include "mainform/brewstab.h"
#include "platform/colourscheme.h"
#include "receiver/receiveroptions.h"
#include "receiver/windowreceiver.h"
#include "statistics/statisticsform.h"

void TForm1::Properties1Click()
{
    // The brew count shown is the number of records currently in the brew list, read when the
    // dialog opens.
    Tpropertiesform::run(currentfile_, brews_->records().size(), formatsettings_, messages_, this);
}

// The settings change only on "&Ok"; they reach the store at exit.
void TForm1::Options1Click()
{
    // The dialog works on a copy of the current settings; the stored colour number is turned into
    // a ColourScheme for it.
    Toptionsform form(OptionsValues { .FontSize = settings_.FontSize,
                          .MetricUnits = settings_.MetricUnits,
                          .tips = settings_.Tips,
                          .colours = ColourScheme(settings_.Colours),
                          .snapshotdays = settings_.SnapshotDays,
                          .stabledays = settings_.StableDays,
                          .plato = settings_.PlatoGravity,
                          .datafile = datafilename_ },
        this);
    // The receiver's part of the dialog starts from the receiver's current settings and has the
    // form as its parent.
    auto* receiverpart = new ReceiverOptions(receiver_->settings(), *receiver_, &form);
    form.addpart(receiverpart);
    // While the dialog is open, it can call movedatafile through this mover.
    form.setmover([this] { return movedatafile(); });
    // On cancel or close nothing below runs, so the receiver and every setting stay as they were.
    if (form.exec() != QDialog::Accepted)
        return;
    // The receiver settings are applied first, then each device assignment; any assignment problem
    // is reported through messages_.
    receiver_->apply(receiverpart->chosen());
    for (const auto& [device, brew] : receiverpart->assignments())
        receiver_->assign(device, brew, messages_);
    const OptionsValues chosen = form.chosen();
    settings_.Tips = chosen.tips;
    settings_.FontSize = chosen.FontSize;
    settings_.MetricUnits = chosen.MetricUnits;
    // The scheme is applied again only when its number differs from the stored one.
    if (settings_.Colours != int(chosen.colours)) {
        settings_.Colours = int(chosen.colours);
        applycolourscheme(chosen.colours);
    }
    settings_.SnapshotDays = chosen.snapshotdays;
    settings_.StableDays = chosen.stabledays;
    settings_.PlatoGravity = chosen.plato;
    // Emitted only after every field has been copied, so listeners see the complete new set.
    emit settingschanged();
    // The list and the statistics, in the units just chosen.
    brews_->fillgrid();
    // Refilled only when the statistics window exists and is showing.
    if (statistics_ && statistics_->isVisible())
        statistics_->refill();
}

void TForm1::AboutKeystaveClick()
{
    TAboutForm form(datafilename_, messages_, this);
    form.exec();
}
