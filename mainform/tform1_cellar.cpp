// The Cellar tab and the Statistics window: both are worked out from the
// brews, and follow every change to them.
#include <QAction>
#include <QTabWidget>
#include <QTableView>

#include "base/clock.h"
#include "cellar/cellartab.h"
#include "mainform/brewstab.h"
#include "mainform/tform1.h"
#include "platform/qtext.h"
#include "statistics/statisticsform.h"
#include "undo/brewedits.h"

// The sixth tab, after "Links". Each listing of the brews (load, add, edit,
// delete, options) fills it again, so its rows never outlive their brews.
void TForm1::createcellartab()
{
    cellar_ = new CellarTab(formatsettings_);
    cellarsheet_ = addtab(cellar_, "cellarsheet", tr("Cellar"), [this] { cellarsheetEnter(); });
    connect(brews_, &BrewsTab::listed, this, &TForm1::fillcellar);
    connect(cellar_, &CellarTab::openbrew, this, &TForm1::cellaropenbrew);
    fillcellar();
}

// A brew can be added, or the selected one edited, from the Cellar; the
// commands that act on the list's rows stay off.
void TForm1::cellarsheetEnter()
{
    commands_.Addaccount1->setEnabled(true);
    commands_.Editaccount1->setEnabled(true);
    fillcellar(); // today may have changed since the last fill
    QTableView* grid = cellar_->cellargrid;
    if (!grid->currentIndex().isValid() && grid->model()->rowCount() > 0)
        grid->selectRow(0);
    grid->setFocus();
}

void TForm1::fillcellar()
{
    cellar_->fill(brews_->records(), clock_.now());
    const CellarSummary& summary = cellar_->summary();
    const int index = pc_->indexOf(cellarsheet_);
    pc_->setTabText(index, toqs(cellartablabel(summary)));
    pc_->setTabToolTip(index, toqs(cellartooltip(summary)));
    if (pc_->currentWidget() == cellarsheet_)
        setstatustext(summary.total == 1 ? tr("   1 brew in the cellar")
                                         : tr("   %1 brews in the cellar").arg(summary.total));
    refreshstatistics();
}

// Opened as "Edit brew record" opens the selected brew.
void TForm1::cellaropenbrew(const tbaccrec* rec)
{
    editbrew(positionof(rec));
}

int TForm1::positionof(const tbaccrec* rec) const
{
    const auto at = findrecord(brews_->records(), rec);
    return at ? int(*at) : -1;
}

void TForm1::Statistics1Click()
{
    if (!statistics_) {
        statistics_ = new StatisticsForm(formatsettings_, messages_, this);
        statistics_->placeover(this);
    }
    statistics_->fill(brews_->records(), settings_.MetricUnits);
    statistics_->show();
    statistics_->raise();
    statistics_->activateWindow();
}

// The Statistics window, while it is open, follows the brews and the units.
void TForm1::refreshstatistics()
{
    if (statistics_ && statistics_->isVisible())
        statistics_->fill(brews_->records(), settings_.MetricUnits);
}
