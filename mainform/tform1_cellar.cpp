// The Cellar tab and the Statistics window: both follow the brew log's model.
#include <QAction>
#include <QTabWidget>
#include <QTableView>

#include "base/clock.h"
#include "brewlog/brewlog.h"
#include "brewlog/brewlogmodel.h"
#include "cellar/cellartab.h"
#include "mainform/tform1.h"
#include "platform/qtext.h"
#include "statistics/statisticsform.h"

// The sixth tab, after "Links". It fills itself again after each change to
// the brews, so its rows never outlive their brews.
void TForm1::createcellartab()
{
    cellar_ = new CellarTab(formatsettings_);
    cellarsheet_ = addtab(cellar_, "cellarsheet", tr("Cellar"), [this] { cellarsheetEnter(); });
    connect(cellar_, &CellarTab::filled, this, &TForm1::showcellarsummary);
    connect(cellar_, &CellarTab::openbrew, this, [this](BrewId id) { editbrew(positionof(id)); });
    cellar_->watch(*brewmodel_, [this] { return clock_.now(); });
}

// A brew can be added, or the selected one edited, from the Cellar; the
// commands that act on the list's rows stay off.
void TForm1::cellarsheetEnter()
{
    commands_.Addaccount1->setEnabled(true);
    commands_.Editaccount1->setEnabled(true);
    cellar_->refill(); // today may have changed since the last fill
    QTableView* grid = cellar_->cellargrid;
    if (!grid->currentIndex().isValid() && grid->model()->rowCount() > 0)
        grid->selectRow(0);
    grid->setFocus();
}

void TForm1::showcellarsummary()
{
    const CellarSummary& summary = cellar_->summary();
    const int index = pc_->indexOf(cellarsheet_);
    pc_->setTabText(index, toqs(cellartablabel(summary)));
    pc_->setTabToolTip(index, toqs(cellartooltip(summary)));
    if (pc_->currentWidget() == cellarsheet_)
        setstatustext(tr("   %1 brews in the cellar").arg(summary.total));
}

int TForm1::positionof(BrewId id) const
{
    const auto at = brewlog_->records().find(id);
    return at ? int(*at) : -1;
}

void TForm1::Statistics1Click()
{
    if (!statistics_) {
        statistics_ = new StatisticsForm(formatsettings_, messages_, this);
        statistics_->watch(*brewmodel_, [this] { return settings_.MetricUnits; });
    }
    statistics_->show();
    statistics_->raise();
    statistics_->activateWindow();
}
