/*
 * Shows a brew log's figures as charts, one tab per page, where each tab holds a stack with either
 * a chart view or a note saying there is nothing to draw. fill works the figures out once and
 * keeps a closure, rebuild_, that redraws every page from them; a palette change runs it again so
 * the colours follow the palette. watch ties the window to a brew log model, so refill runs on
 * each change while the window is shown, and again when it is shown. The save action is enabled
 * only while the current page shows a chart, and saving asks for a name through choosechartname
 * before savechart writes the file.
 */
#include "statistics/statisticsform.h"

#include <QAction>
#include <QEvent>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QStackedWidget>
#include <QSvgGenerator>
#include <QTabWidget>
#include <QtCharts/QChartView>

#include "base/messages.h"
#include "brewlog/brewlogmodel.h"
#include "platform/qtext.h"
#include "statistics/statcharts.h"

namespace {

// The fixed wording of one page: its object name, its tab caption and the note shown in place of a
// chart.
struct PageInfo {
    const char* name;
    const char* caption;
    const char* empty; // what the page says when there is nothing to draw
};

// fill and Savechartas1Click index this by page number, so its order must follow the Page enum.
const PageInfo pages[StatisticsForm::pagecount] = {
    { "periodspage", "Brews per month", "No brew has a date down or a bottled date yet." },
    { "alcoholpage", "Alcohol", "No brew has both an alcohol content and a date down or bottled yet." },
    { "kitspage", "Kits used most", "No brew has a kit name yet." },
    { "scorespage", "Tasting scores", "No kit has been tasted at least twice yet." },
    { "temperaturepage", "Temperature and days",
        "No brew has both a brewing temperature and days of primary fermentation yet." },
};

// The default for choosechartname; an empty name means the user cancelled, and savechart picks the
// format from the name alone.
QString askchartname(QWidget* owner, const QString& proposed)
{
    return QFileDialog::getSaveFileName(
        owner, QObject::tr("Save chart as"), proposed, QObject::tr("PNG image (*.png);;SVG image (*.svg)"));
}

// A palette counts as dark when its base colour's lightness is under 128 of 255; a base of
// lightness 40 gives dark charts.
bool isdark(const QWidget* widget)
{
    return widget->palette().color(QPalette::Base).lightness() < 128;
}

} // namespace

StatisticsForm::StatisticsForm(const FormatSettings& fs, Messages& messages, QWidget* parent)
    : QMainWindow(parent)
    , choosechartname(askchartname)
    , fs_(fs)
    , messages_(messages)
{
    setObjectName("StatisticsForm");
    setWindowTitle(tr("Statistics"));
    setWindowFlag(Qt::Window);
    // Closing the main window ends the program even while this one is open.
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(900, 600);
    statpages = new QTabWidget(this);
    statpages->setObjectName("statpages");
    // One stack per page, owned by the tab widget, so fill can swap what a page shows without
    // touching the tabs.
    for (int i = 0; i < pagecount; ++i) {
        stacks_[i] = new QStackedWidget(statpages);
        stacks_[i]->setObjectName(pages[i].name);
        statpages->addTab(stacks_[i], tr(pages[i].caption));
    }
    setCentralWidget(statpages);
    createmenus();
    // Connected only after the tabs and the save action exist, since statpagesChange reads both.
    connect(statpages, &QTabWidget::currentChanged, this, &StatisticsForm::statpagesChange);
}

void StatisticsForm::createmenus()
{
    QMenu* filemenu = menuBar()->addMenu(tr("&File"));
    filemenu->setObjectName("statfilemenu");
    Savechartas1 = filemenu->addAction(tr("Save chart as..."));
    Savechartas1->setObjectName("Savechartas1");
    Savechartas1->setShortcut(QKeySequence::Save);
    filemenu->addSeparator();
    Close1 = filemenu->addAction(tr("Close"));
    Close1->setObjectName("Close1");
    Close1->setShortcut(QKeySequence::Close);
    connect(Savechartas1, &QAction::triggered, this, &StatisticsForm::Savechartas1Click);
    connect(Close1, &QAction::triggered, this, &QWidget::close);
}

// Keeps only the model's address; each call adds one more connection. Changes made while the
// window is hidden are ignored here and caught up by showEvent.
void StatisticsForm::watch(const BrewLogModel& model, std::function<bool()> metric)
{
    brews_ = &model;
    metric_ = std::move(metric);
    connect(brews_, &BrewLogModel::brewschanged, this, [this] {
        if (isVisible())
            refill();
    });
}

// Does nothing until watch has been called. metric_ is asked afresh each time, so a change of
// units shows at the next refill.
void StatisticsForm::refill()
{
    if (brews_)
        fill(brews_->records(), metric_());
}

// Hidden, the window does not follow the brews; shown again, it catches up.
void StatisticsForm::showEvent(QShowEvent* event)
{
    refill();
    QMainWindow::showEvent(event);
}

void StatisticsForm::fill(const RecordList& list, bool MetricUnits)
{
    // The figures are captured by value and the records are not kept, so rebuild_ can redraw
    // later, after a palette change for instance, but always in the units given to this fill.
    rebuild_ = [this, figures = brewstatistics(list), MetricUnits] {
        // isdark is read on every run, so a rebuild picks up the palette in force at that moment.
        const ChartLook look { isdark(this), MetricUnits, fs_ };
        QChart* const charts[pagecount] = { periodschart(figures.periods, look),
            alcoholchart(figures.alcohol, look), kitschart(figures.kits, look),
            scoreschart(figures.scores, look), temperaturechart(figures.temperature, look) };
        for (int i = 0; i < pagecount; ++i) {
            QStackedWidget* stack = stacks_[i];
            // The old chart or note is deleted before the new one is added, so each stack holds
            // exactly one widget and that widget is current.
            while (stack->count() > 0) {
                QWidget* old = stack->widget(0);
                stack->removeWidget(old);
                delete old;
            }
            if (charts[i]) {
                auto* view = new QChartView(charts[i], stack);
                view->setObjectName(QString(pages[i].name) + "chart");
                view->setRenderHint(QPainter::Antialiasing);
                stack->addWidget(view);
            } else {
                auto* note = new QLabel(tr(pages[i].empty), stack);
                note->setObjectName(QString(pages[i].name) + "note");
                note->setAlignment(Qt::AlignCenter);
                note->setWordWrap(true);
                stack->addWidget(note);
            }
        }
        // A page's content changed without a tab change, so currentChanged does not fire and the
        // save action's state is set here.
        statpagesChange(statpages->currentIndex());
    };
    rebuild_();
}

QChartView* StatisticsForm::chartview(int page) const
{
    // An out-of-range page, such as -1 when no tab is current, gives null.
    if (page < 0 || page >= pagecount)
        return nullptr;
    return qobject_cast<QChartView*>(stacks_[page]->currentWidget());
}

void StatisticsForm::statpagesChange(int index)
{
    Savechartas1->setEnabled(chartview(index) != nullptr);
}

void StatisticsForm::Savechartas1Click()
{
    const int page = statpages->currentIndex();
    if (!chartview(page))
        return;
    // Proposes the translated caption with ".png" added, so the periods page offers "Brews per
    // month.png".
    const QString name = choosechartname(this, tr(pages[page].caption) + ".png");
    if (!name.isEmpty())
        savechart(name);
}

bool StatisticsForm::savechart(const QString& path)
{
    QChartView* view = chartview(statpages->currentIndex());
    if (!view)
        return false;
    bool written = false;
    // Only the extension is tested: "chart.SVG" is written as SVG, and any other name, even
    // "chart.jpg", is written as PNG.
    if (path.endsWith(".svg", Qt::CaseInsensitive)) {
        QSvgGenerator svg;
        svg.setFileName(path);
        svg.setSize(view->size());
        // The view box matches the view's size, so the drawing is not scaled.
        svg.setViewBox(view->rect());
        svg.setTitle(view->chart()->title());
        QPainter painter;
        if (painter.begin(&svg)) {
            view->render(&painter);
            written = painter.end();
        }
    } else {
        // grab paints the view as it stands on screen, at its current size.
        written = view->grab().save(path, "PNG");
    }
    if (!written)
        messages_.showmsg("The chart could not be saved as " + fromqs(path) + ".");
    return written;
}

void StatisticsForm::changeEvent(QEvent* event)
{
    // rebuild_ is empty until fill has run; before that there are no charts to recolour.
    if (event->type() == QEvent::PaletteChange && rebuild_)
        rebuild_();
    QMainWindow::changeEvent(event);
}
