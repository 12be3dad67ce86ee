#include "readings/readingsform.h"

#include <QAction>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSplitter>
#include <QTableView>
#include <QUndoStack>
#include <QVBoxLayout>

#include <cmath>

#include "base/clock.h"
#include "base/messages.h"
#include "platform/qtext.h"
#include "readings/fermentation.h"
#include "readings/readingsdocument.h"
#include "readings/readingsundo.h"
#include "readings/systemzone.h"
#include "statistics/chartfile.h"

namespace {

bool isdark(const QWidget* widget)
{
    return widget->palette().color(QPalette::Base).lightness() < 128;
}

QLabel* namedlabel(const char* name, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

QPushButton* button(const char* name, const QString& caption, QWidget* parent)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    return b;
}

} // namespace

ReadingsForm::ReadingsForm(ReadingsDocument& document, QUndoStack& undostack, Messages& messages,
    const Clock& clock, QWidget* parent)
    : QMainWindow(parent)
    , choosechartname(askchartname)
    , document_(document)
    , undostack_(undostack)
    , messages_(messages)
    , clock_(clock)
{
    setObjectName("ReadingsForm");
    setWindowFlag(Qt::Window);
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(1000, 640);
    model_ = new ReadingsModel(
        messages_,
        [this](const Reading& before, const Reading& after) {
            undostack_.push(new EditReadingCommand(document_, before, after));
        },
        this);
    createcontrols();
    createmenus();
    connect(&document_, &ReadingsDocument::changed, this, &ReadingsForm::documentchanged);
    connect(&document_, &ReadingsDocument::changedelsewhere, this, &ReadingsForm::reload);
}

void ReadingsForm::createcontrols()
{
    readingsgrid = new QTableView(this);
    readingsgrid->setObjectName("readingsgrid");
    readingsgrid->setAccessibleName(tr("Readings"));
    readingsgrid->setModel(model_);
    readingsgrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    readingsgrid->verticalHeader()->hide();
    readingsgrid->verticalHeader()->setDefaultSectionSize(readingsgrid->fontMetrics().height() + 6);
    readingsgrid->horizontalHeader()->setStretchLastSection(true);
    readingsgrid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
        | QAbstractItemView::AnyKeyPressed);
    chart = new ReadingsChart(this);
    chart->setAccessibleName(tr("Chart of the readings"));

    verdictlabel = namedlabel("verdictlabel", this);
    QFont bold = verdictlabel->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.2);
    verdictlabel->setFont(bold);
    attenuationlabel = namedlabel("attenuationlabel", this);
    alcohollabel = namedlabel("alcohollabel", this);
    change24label = namedlabel("change24label", this);
    change48label = namedlabel("change48label", this);
    addbutton = button("addbutton", tr("&Add reading"), this);
    deletebutton = button("deletebutton", tr("&Delete"), this);
    usefgbutton = button("usefgbutton", tr("&Use as final gravity"), this);

    auto* figures = new QGridLayout;
    const std::pair<QString, QLabel*> rows[]
        = { { tr("Apparent attenuation:"), attenuationlabel }, { tr("Alcohol so far:"), alcohollabel },
              { tr("Last 24 hours:"), change24label }, { tr("Last 48 hours:"), change48label } };
    int column = 0;
    for (const auto& [caption, label] : rows) {
        auto* name = new QLabel(caption, this);
        name->setBuddy(label);
        figures->addWidget(name, 0, column++);
        figures->addWidget(label, 0, column++);
    }
    figures->setColumnStretch(column, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(addbutton);
    buttons->addWidget(deletebutton);
    buttons->addStretch();
    buttons->addWidget(usefgbutton);

    auto* split = new QSplitter(Qt::Horizontal, this);
    auto* left = new QWidget(split);
    auto* leftcolumn = new QVBoxLayout(left);
    leftcolumn->setContentsMargins(0, 0, 0, 0);
    leftcolumn->addWidget(readingsgrid);
    leftcolumn->addLayout(buttons);
    split->addWidget(left);
    split->addWidget(chart);
    split->setStretchFactor(0, 2);
    split->setStretchFactor(1, 3);

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->addWidget(verdictlabel);
    layout->addLayout(figures);
    layout->addWidget(split, 1);
    setCentralWidget(central);

    connect(addbutton, &QPushButton::clicked, this, &ReadingsForm::addbuttonClick);
    connect(deletebutton, &QPushButton::clicked, this, &ReadingsForm::deletebuttonClick);
    connect(usefgbutton, &QPushButton::clicked, this, &ReadingsForm::usefgbuttonClick);
}

void ReadingsForm::createmenus()
{
    QMenu* filemenu = menuBar()->addMenu(tr("&File"));
    Savechartas1 = filemenu->addAction(tr("Save chart as..."));
    Savechartas1->setObjectName("Savechartas1");
    Savechartas1->setShortcut(QKeySequence::Save);
    filemenu->addSeparator();
    Close1 = filemenu->addAction(tr("Close"));
    Close1->setObjectName("Close1");
    Close1->setShortcut(QKeySequence::Close);
    QMenu* editmenu = menuBar()->addMenu(tr("&Edit"));
    QAction* undo = undostack_.createUndoAction(this, tr("Undo"));
    undo->setObjectName("readingsundo");
    undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    QAction* redo = undostack_.createRedoAction(this, tr("Redo"));
    redo->setObjectName("readingsredo");
    redo->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    editmenu->addAction(undo);
    editmenu->addAction(redo);
    connect(Savechartas1, &QAction::triggered, this, &ReadingsForm::Savechartas1Click);
    connect(Close1, &QAction::triggered, this, &QWidget::close);
}

void ReadingsForm::setbrew(const ReadingsBrew& brew)
{
    brew_ = brew;
    hasbrew_ = true;
    setWindowTitle(tr("Fermentation readings: %1").arg(brew.title));
    reload();
}

void ReadingsForm::setlook(const ReadingsLook& look, int stabledays)
{
    model_->setlook(look);
    stabledays_ = stabledays;
    if (hasbrew_) // else the brew's readings are read once it is set
        reload();
}

void ReadingsForm::reload()
{
    model_->setreadings(document_.readings(brew_.key));
    for (int column = ReadingsModel::timecolumn; column < ReadingsModel::notecolumn; ++column)
        readingsgrid->resizeColumnToContents(column);
    drawchart();
    showfigures();
}

void ReadingsForm::drawchart()
{
    ChartMarks marks;
    if (brew_.origgrav > 0 && brew_.down) {
        marks.og = brew_.origgrav / 1000.0;
        marks.down = brew_.down;
    }
    if (brew_.finalgrav > 0)
        marks.fg = brew_.finalgrav / 1000.0;
    dark_ = isdark(this);
    chart->setreadings(model_->readings(), marks, *model_, dark_);
}

void ReadingsForm::showfigures()
{
    const std::vector<GravityPoint> points = gravitypoints(model_->readings());
    const bool plato = model_->look().plato;
    const FormatSettings& fs = model_->look().fs;
    const FermentationFigures figures = fermentationfigures(points, brew_.origgrav);
    const Verdict verdict = fermentationverdict(points, stabledays_);
    verdictlabel->setText(toqs(verdicttext(verdict, stabledays_, plato)));
    const auto percent = [&](const std::optional<double>& value) {
        return value ? toqs(formatfixed(*value, 1, fs)) + " %" : tr("not known");
    };
    const auto change = [&](const std::optional<double>& value) {
        return value ? toqs(changetext(*value, plato)) : tr("not known");
    };
    attenuationlabel->setText(percent(figures.attenuation));
    alcohollabel->setText(percent(figures.alcohol));
    change24label->setText(change(figures.change24));
    change48label->setText(change(figures.change48));
    stablegravity_ = verdict.gravity;
    usefgbutton->setEnabled(verdict.kind == Verdict::stable);
    deletebutton->setEnabled(!model_->readings().empty());
    Savechartas1->setEnabled(!model_->readings().empty());
}

void ReadingsForm::documentchanged(const BrewKey& brew)
{
    if (brew == brew_.key)
        reload();
}

// A reading taken now, with the last gravity and temperature proposed; the
// gravity is ready to be typed over.
void ReadingsForm::addbuttonClick()
{
    Reading reading;
    reading.brew = brew_.key;
    reading.taken = utcofdaycount(clock_.now());
    reading.source = typedsource;
    const std::vector<Reading>& readings = model_->readings();
    if (!readings.empty()) {
        reading.gravity = readings.back().gravity;
        reading.temperature = readings.back().temperature;
    } else if (brew_.origgrav > 0) {
        reading.gravity = brew_.origgrav / 1000.0;
    }
    reading.id = newreadingid(reading.taken);
    undostack_.push(new AddReadingsCommand(document_, { reading }, tr("add of a reading")));
    for (int row = 0; row < model_->rowCount(); ++row)
        if (model_->readings()[std::size_t(row)].id == reading.id) {
            const QModelIndex cell = model_->index(row, ReadingsModel::gravitycolumn);
            readingsgrid->setCurrentIndex(cell);
            readingsgrid->scrollTo(cell);
            readingsgrid->edit(cell);
        }
}

void ReadingsForm::deletebuttonClick()
{
    std::vector<Reading> chosen;
    for (const QModelIndex& row : readingsgrid->selectionModel()->selectedRows())
        chosen.push_back(model_->readings()[std::size_t(row.row())]);
    if (chosen.empty() && readingsgrid->currentIndex().isValid())
        chosen.push_back(model_->readings()[std::size_t(readingsgrid->currentIndex().row())]);
    if (chosen.empty())
        return;
    undostack_.push(new DeleteReadingsCommand(document_, std::move(chosen)));
}

void ReadingsForm::usefgbuttonClick()
{
    if (usefinalgravity && stablegravity_ > 0)
        usefinalgravity(int(std::lround(stablegravity_ * 1000.0)));
}

void ReadingsForm::Savechartas1Click()
{
    const ChartFile file = choosechartname(this, tr("Fermentation %1.png").arg(brew_.key.num));
    if (!file.name.isEmpty())
        savechart(withextension(file.name, file.svg));
}

bool ReadingsForm::savechart(const QString& path)
{
    return writechartfile(chart, path, messages_);
}

void ReadingsForm::changeEvent(QEvent* event)
{
    // The chart's colours follow light and dark; the first showing brings a
    // palette change that changes neither.
    if (event->type() == QEvent::PaletteChange && model_ && isdark(this) != dark_)
        drawchart();
    QMainWindow::changeEvent(event);
}
