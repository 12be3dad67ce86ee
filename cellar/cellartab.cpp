#include "cellar/cellartab.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>

#include "brewlog/brewlogmodel.h"
#include "cellar/cellarmodel.h"
#include "platform/qtext.h"

namespace {

const char* const filternames[cellarstatecount]
    = { "pastbestfilter", "readyfilter", "conditioningfilter", "bottledfilter", "fermentingfilter" };
const char* const filtercaptions[cellarstatecount]
    = { "Past its best", "Ready", "Conditioning", "Bottled, no use-by dates", "Fermenting" };

} // namespace

CellarTab::CellarTab(const FormatSettings& fs, QWidget* parent)
    : QWidget(parent)
    , model_(new CellarModel(fs, this))
{
    setObjectName("cellartab");
    auto* layout = new QVBoxLayout(this);
    auto* filterrow = new QHBoxLayout;
    auto* showlabel = new QLabel(tr("Show:"), this);
    filterrow->addWidget(showlabel);
    for (int i = 0; i < cellarstatecount; ++i) {
        filters[i] = new QCheckBox(this);
        filters[i]->setObjectName(filternames[i]);
        filters[i]->setChecked(true);
        filterrow->addWidget(filters[i]);
        connect(filters[i], &QCheckBox::clicked, this, &CellarTab::filterClick);
    }
    filterrow->addStretch();
    layout->addLayout(filterrow);

    cellargrid = new QTableView(this);
    cellargrid->setObjectName("cellargrid");
    cellargrid->setAccessibleName(tr("Cellar"));
    cellargrid->setModel(model_);
    cellargrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    cellargrid->setSelectionMode(QAbstractItemView::SingleSelection);
    cellargrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    cellargrid->setAlternatingRowColors(true);
    cellargrid->setWordWrap(false);
    cellargrid->verticalHeader()->hide();
    cellargrid->verticalHeader()->setDefaultSectionSize(cellargrid->fontMetrics().height() + 8);
    cellargrid->horizontalHeader()->setStretchLastSection(true);
    cellargrid->horizontalHeader()->setHighlightSections(false);
    cellargrid->installEventFilter(this);
    connect(cellargrid, &QTableView::doubleClicked, this, &CellarTab::cellargridDblClick);
    layout->addWidget(cellargrid, 1);

    cellarnote = new QLabel(this);
    cellarnote->setObjectName("cellarnote");
    cellarnote->setWordWrap(true);
    cellarnote->hide();
    layout->addWidget(cellarnote);

    writefiltercaptions();
    followpalette();
}

void CellarTab::watch(const BrewLogModel& model, std::function<TDateTime()> today)
{
    brews_ = &model;
    today_ = std::move(today);
    connect(brews_, &BrewLogModel::brewschanged, this, &CellarTab::refill);
    refill();
}

void CellarTab::refill()
{
    if (brews_)
        fill(brews_->records(), today_());
}

void CellarTab::fill(const RecordList& list, TDateTime today)
{
    const BrewId selected = selectedbrew();
    all_ = cellarentries(list, today);
    summary_ = cellarsummary(all_);
    writefiltercaptions();
    showentries();
    // The record may be gone: it is only compared, never read.
    const int row = model_->rowof(selected);
    if (row >= 0)
        cellargrid->selectRow(row);
    emit filled();
}

BrewId CellarTab::selectedbrew() const
{
    const QModelIndex current = cellargrid->currentIndex();
    if (!current.isValid() || !cellargrid->selectionModel()->isRowSelected(current.row(), {}))
        return nobrew;
    return model_->entry(current.row()).id;
}

void CellarTab::selectbrew(BrewId id)
{
    if (const int row = model_->rowof(id); row >= 0)
        cellargrid->selectRow(row);
}

void CellarTab::showentries()
{
    std::vector<CellarEntry> shown;
    shown.reserve(all_.size());
    for (const CellarEntry& entry : all_)
        if (filters[int(entry.state)]->isChecked())
            shown.push_back(entry);
    const bool empty = shown.empty();
    model_->setentries(std::move(shown));
    cellargrid->resizeColumnsToContents();

    if (all_.empty())
        cellarnote->setText(tr("Nothing in the cellar: no brew is bottled or in the fermenter."));
    else if (empty)
        cellarnote->setText(tr("No brew in the cellar has a state that is ticked above."));
    cellarnote->setVisible(empty);
}

void CellarTab::writefiltercaptions()
{
    std::array<int, cellarstatecount> counts {};
    for (const CellarEntry& entry : all_)
        ++counts[std::size_t(entry.state)];
    for (int i = 0; i < cellarstatecount; ++i)
        filters[i]->setText(tr(filtercaptions[i]) + QString(" (%1)").arg(counts[i]));
}

void CellarTab::filterClick()
{
    const BrewId selected = selectedbrew();
    showentries();
    const int row = model_->rowof(selected);
    if (row >= 0)
        cellargrid->selectRow(row);
}

void CellarTab::cellargridDblClick(const QModelIndex& index)
{
    if (index.isValid())
        emit openbrew(model_->entry(index.row()).id);
}

bool CellarTab::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == cellargrid && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (enter && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            if (const BrewId id = selectedbrew(); id != nobrew)
                emit openbrew(id);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void CellarTab::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::PaletteChange)
        followpalette();
    QWidget::changeEvent(event);
}

void CellarTab::followpalette()
{
    model_->setdark(palette().color(QPalette::Base).lightness() < 128);
}
