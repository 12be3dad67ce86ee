// The options, file properties and about dialogs.
#include "mainform/tform1.h"

#include "dialogs/taboutform.h"
#include "dialogs/toptionsform.h"
#include "dialogs/tpropertiesform.h"
#include "mainform/brewstab.h"
#include "platform/colourscheme.h"

void TForm1::Properties1Click()
{
    Tpropertiesform::run(currentfile_, brews_->records().size(), formatsettings_, messages_, this);
}

// The settings change only on "&Ok"; they reach the store at exit.
void TForm1::Options1Click()
{
    Toptionsform form(OptionsValues { settings_.FontSize, settings_.MetricUnits, settings_.Tips,
                          ColourScheme(settings_.Colours) },
        this);
    if (form.exec() != QDialog::Accepted)
        return;
    const OptionsValues chosen = form.chosen();
    settings_.Tips = chosen.tips;
    brews_->fillgrid();
    settings_.FontSize = chosen.FontSize;
    settings_.MetricUnits = chosen.MetricUnits;
    if (settings_.Colours != int(chosen.colours)) {
        settings_.Colours = int(chosen.colours);
        applycolourscheme(chosen.colours);
    }
    refreshstatistics();
}

void TForm1::AboutKeystaveClick()
{
    TAboutForm form(datafilename_, this);
    form.exec();
}
