/*
 * Shows the cellar list with one tick box per state. watch ties the tab to the brew log: every
 * brewschanged rebuilds all_ through fill. watchreadings ties it to the readings document, which
 * merges readings into all_ and rearranges the model without losing the selection. all_ keeps
 * every entry, while the model gets only the ticked states; the filter captions count from all_.
 * Readings are read only while the tab is visible: while hidden, a change sets readingsstale_ and
 * showEvent catches up. The columns are sized again after each fill, each rearrange and each
 * viewport resize.
 */
#include "cellar/cellartab.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

#include "brewlog/brewlogmodel.h"
#include "cellar/cellarmodel.h"
#include "cellar/cellarreadings.h"
#include "platform/qtext.h"
#include "platform/rowtableview.h"
#include "readings/readingsdocument.h"
#include "readings/systemzone.h"

namespace {

// Indexed by int(CellarState), in the same order as the enum.
const char* const filternames[cellarstatecount]
    = { "pastbestfilter", "readyfilter", "conditioningfilter", "bottledfilter", "fermentingfilter" };
const char* const filtercaptions[cellarstatecount]
    = { "Past its best", "Ready", "Conditioning", "Bottled", "Fermenting" };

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
        // filters[i] belongs to the state with value i, which shownentries and writefiltercaptions
        // rely on.
        filters[i] = new QCheckBox(this);
        filters[i]->setObjectName(filternames[i]);
        // All states are ticked at the start, so every brew shows.
        filters[i]->setChecked(true);
        if (i == int(CellarState::bottled))
            filters[i]->setToolTip(tr("Bottled without use-by dates"));
        filterrow->addWidget(filters[i]);
        connect(filters[i], &QCheckBox::clicked, this, &CellarTab::filterClick);
    }
    filterrow->addStretch();
    layout->addLayout(filterrow);

    cellargrid = new RowTableView(this);
    cellargrid->setObjectName("cellargrid");
    cellargrid->setAccessibleName(tr("Cellar"));
    cellargrid->setModel(model_);
    cellargrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    cellargrid->setSelectionMode(QAbstractItemView::SingleSelection);
    cellargrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    cellargrid->setAlternatingRowColors(true);
    cellargrid->setWordWrap(false);
    cellargrid->verticalHeader()->hide();
    // Row height is the font height plus 8 pixels.
    cellargrid->verticalHeader()->setDefaultSectionSize(cellargrid->fontMetrics().height() + 8);
    cellargrid->horizontalHeader()->setStretchLastSection(true);
    cellargrid->horizontalHeader()->setHighlightSections(false);
    // As in the Brews list: Tab leaves the list, a name too long for its
    // column ends in an ellipsis, and a click below the last row keeps the
    // selected brew.
    cellargrid->setTabKeyNavigation(false);
    cellargrid->setTextElideMode(Qt::ElideRight);
    // The view gets its keys and the viewport gets its mouse and resize events. eventFilter tells
    // them apart by the watched object.
    cellargrid->installEventFilter(this);
    cellargrid->viewport()->installEventFilter(this);
    connect(cellargrid, &QTableView::doubleClicked, this, &CellarTab::cellargridDblClick);
    layout->addWidget(cellargrid, 1);

    cellarnote = new QLabel(this);
    cellarnote->setObjectName("cellarnote");
    cellarnote->setWordWrap(true);
    cellarnote->hide();
    layout->addWidget(cellarnote);

    // The ages of the latest readings ("5 min ago") grow while the tab is open.
    agetimer_ = new QTimer(this);
    // 60000 ms is one minute. showEvent and hideEvent start and stop the timer, so it runs only
    // while the tab is shown.
    agetimer_->setInterval(60000);
    connect(agetimer_, &QTimer::timeout, this, &CellarTab::showages);

    // all_ is still empty here, so every caption reads 0.
    writefiltercaptions();
    // Takes the status colours from the starting palette.
    followpalette();
}

void CellarTab::watch(const BrewLogModel& model, std::function<TDateTime()> today)
{
    // The model pointer is kept, so the model must outlive the tab. refill calls today_() without
    // a check, so it must be callable.
    brews_ = &model;
    today_ = std::move(today);
    connect(brews_, &BrewLogModel::brewschanged, this, &CellarTab::refill);
    // Fills at once instead of waiting for the first change.
    refill();
}

void CellarTab::watchreadings(ReadingsDocument& readings, std::function<ReadingLook()> look)
{
    readings_ = &readings;
    look_ = std::move(look);
    connect(readings_, &ReadingsDocument::changed, this, &CellarTab::readingschanged);
    connect(readings_, &ReadingsDocument::changedelsewhere, this, &CellarTab::reloadreadings);
    // The first read. If the tab is hidden, this only marks the readings stale.
    reloadreadings();
}

void CellarTab::reloadreadings()
{
    if (readreadings(nullptr))
        showreadings();
}

void CellarTab::readingschanged(const BrewKey& brew)
{
    // The cheap number comparison comes before building the full key.
    const bool listed = std::any_of(all_.begin(), all_.end(), [&](const CellarEntry& entry) {
        return entry.state == CellarState::fermenting && entry.rec->num == brew.num
            && brewkeyof(*entry.rec) == brew;
    });
    // Only a brew listed as fermenting causes a read; changes to other brews are ignored.
    if (listed && readreadings(&brew))
        showreadings();
}

// The same rows with their new readings, perhaps in a new order: the selected
// brew stays selected and the list where it was scrolled to.
void CellarTab::showreadings()
{
    model_->rearrange(shownentries());
    // Sized again because the gravity column may appear or vanish and text widths change.
    sizecolumns();
}

bool CellarTab::readreadings(const BrewKey* only)
{
    // Before watchreadings there is nothing to read.
    if (!readings_)
        return false;
    // Deferred while hidden. It returns false so the caller does not rearrange rows that did not
    // change.
    if (!isVisible()) {
        readingsstale_ = true;
        return false;
    }
    readingsstale_ = false;
    const ReadingLook look = look_();
    // The look is applied before the verdicts are worked out, so the model's text uses the same
    // number of days.
    model_->setreadinglook(look.stabledays, look.plato);
    if (today_)
        model_->setnow(utcofdaycount(today_()));
    // With only set, one brew is queried; otherwise every fermenting brew is.
    const std::vector<BrewKey> brews = only ? std::vector<BrewKey> { *only } : fermentingkeys(all_);
    // No query when nothing is fermenting. It still returns true, so the caller rearranges.
    if (!brews.empty())
        setcellarreadings(all_, brews, readings_->recentgravities(brews, look.stabledays), look.stabledays);
    return true;
}

void CellarTab::showages()
{
    // Ages are refreshed only while the tab is shown and today_ is set.
    if (today_ && isVisible())
        model_->setnow(utcofdaycount(today_()));
}

void CellarTab::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    agetimer_->start();
    // Catches up on readings that changed while the tab was hidden.
    if (readingsstale_)
        reloadreadings();
}

void CellarTab::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    agetimer_->stop();
}

void CellarTab::refill()
{
    // Does nothing before watch sets brews_.
    if (brews_)
        fill(brews_->records(), today_());
}

void CellarTab::fill(const RecordList& list, TDateTime today)
{
    // Read before setentries' reset clears the selection.
    const BrewId selected = selectedbrew();
    all_ = cellarentries(list, today);
    model_->setnow(utcofdaycount(today));
    // Readings are merged before the summary and before showentries, so the rows carry them and
    // the fermenting order is already final. If the tab is hidden, the rows show without readings
    // until it is shown.
    readreadings(nullptr);
    summary_ = cellarsummary(all_);
    writefiltercaptions();
    showentries();
    // The record may be gone: it is only compared, never read.
    const int row = model_->rowof(selected);
    // A brew that is now filtered out or gone leaves nothing selected.
    if (row >= 0)
        cellargrid->selectRow(row);
    // Emitted only after the selection is restored.
    emit filled();
}

BrewId CellarTab::selectedbrew() const
{
    const QModelIndex current = cellargrid->currentIndex();
    // A current index alone is not enough: a current row that is not selected gives nobrew.
    if (!current.isValid() || !cellargrid->selectionModel()->isRowSelected(current.row(), {}))
        return nobrew;
    return model_->entry(current.row()).id;
}

void CellarTab::selectbrew(BrewId id)
{
    if (const int row = model_->rowof(id); row >= 0)
        cellargrid->selectRow(row);
}

std::vector<CellarEntry> CellarTab::shownentries() const
{
    std::vector<CellarEntry> shown;
    shown.reserve(all_.size());
    for (const CellarEntry& entry : all_)
        if (filters[int(entry.state)]->isChecked())
            shown.push_back(entry);
    return shown;
}

void CellarTab::showentries()
{
    std::vector<CellarEntry> shown = shownentries();
    const bool empty = shown.empty();
    model_->setentries(std::move(shown));
    sizecolumns();

    // The note tells an empty cellar apart from one whose brews are all unticked. When rows show,
    // the text is left as it was and only hidden.
    if (all_.empty())
        cellarnote->setText(tr("Nothing in the cellar: no brew is bottled or in the fermenter."));
    else if (empty)
        cellarnote->setText(tr("No brew in the cellar has a state that is ticked above."));
    cellarnote->setVisible(empty);
}

void CellarTab::writefiltercaptions()
{
    // Counts come from all_, so each caption shows its state's total whatever is ticked.
    std::array<int, cellarstatecount> counts {};
    for (const CellarEntry& entry : all_)
        ++counts[std::size_t(entry.state)];
    for (int i = 0; i < cellarstatecount; ++i)
        filters[i]->setText(tr(filtercaptions[i]) + QString(" (%1)").arg(counts[i]));
}

void CellarTab::filterClick()
{
    // Keeps the selected brew across the filter change, as fill does.
    const BrewId selected = selectedbrew();
    showentries();
    const int row = model_->rowof(selected);
    if (row >= 0)
        cellargrid->selectRow(row);
}

void CellarTab::cellargridDblClick(const QModelIndex& index)
{
    // A double click that is not on a row does nothing.
    if (index.isValid())
        emit openbrew(model_->entry(index.row()).id);
}

// Each column as wide as its texts, but a name no wider than about 22
// characters of the list's font: the dates stay in sight and a longer name
// ends in an ellipsis, whole in its tool tip. The gravity column shows only
// while a listed brew has readings.
void CellarTab::sizecolumns()
{
    const bool readings = std::any_of(
        all_.begin(), all_.end(), [](const CellarEntry& entry) { return entry.readings.has_value(); });
    // Hidden before resizing, so the hidden column takes no width.
    cellargrid->setColumnHidden(CellarModel::gravitycol, !readings);
    cellargrid->resizeColumnsToContents();
    // 22 average characters of the list's font.
    const int widest = cellargrid->fontMetrics().averageCharWidth() * 22;
    if (cellargrid->columnWidth(CellarModel::namecol) > widest)
        cellargrid->setColumnWidth(CellarModel::namecol, widest);
    // Keeps the natural width, so fitdayscolumn can shrink the column and later grow it back up to
    // this width.
    dayswidth_ = cellargrid->columnWidth(CellarModel::dayscol);
    fitdayscolumn();
}

// The days column, the last, takes the room the others leave: a long text (a
// verdict before the days in the fermenter) ends in an ellipsis, whole in its
// tool tip, rather than running out of sight. It keeps about 24 characters
// when the window is too narrow for that, and the list scrolls sideways.
void CellarTab::fitdayscolumn()
{
    int others = 0;
    // Counts only the visible columns before the days column.
    for (int column = 0; column < CellarModel::dayscol; ++column)
        if (!cellargrid->isColumnHidden(column))
            others += cellargrid->columnWidth(column);
    const int room = cellargrid->viewport()->width() - others;
    const int least = cellargrid->fontMetrics().averageCharWidth() * 24;
    // With a natural width of 400, a viewport of 900 and others taking 600, room is 300 and the
    // column gets 300. With room 100 it gets least. With room 500 it stays at 400.
    cellargrid->setColumnWidth(CellarModel::dayscol, std::min(dayswidth_, std::max(room, least)));
}

bool CellarTab::eventFilter(QObject* watched, QEvent* event)
{
    // Double clicks count as presses, so both are swallowed below the last row.
    const bool press
        = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
    if (watched == cellargrid->viewport() && event->type() == QEvent::Resize)
        fitdayscolumn();
    if (watched == cellargrid->viewport() && press) {
        const auto* click = static_cast<QMouseEvent*>(event);
        // A click on empty space gives the list focus but swallows the event, so the selection
        // stays.
        if (!cellargrid->indexAt(click->position().toPoint()).isValid()) {
            cellargrid->setFocus(Qt::MouseFocusReason);
            return true;
        }
    }
    if (watched == cellargrid && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // The keypad modifier is masked out, so keypad Enter counts. The key is swallowed even
        // with nothing selected, so the view never gets it.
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
    // A palette change may switch between light and dark.
    if (event->type() == QEvent::PaletteChange)
        followpalette();
    QWidget::changeEvent(event);
}

void CellarTab::followpalette()
{
    // A base colour lightness below 128, on the 0 to 255 scale, counts as dark.
    model_->setdark(palette().color(QPalette::Base).lightness() < 128);
}
