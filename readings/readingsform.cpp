/*
 * A window on one brew's fermentation readings: a table over ReadingsModel, a chart, the verdict
 * and figures drawn from the gravities and, with a receiver, the device that feeds the brew. Every
 * change goes onto the shared undo stack as a command acting on the ReadingsDocument. The form
 * then follows the document's changed and changedelsewhere signals, and reload() reads the
 * readings again and redraws the chart, the figures and the device choice. setlook() and
 * setreceiver() may come before setbrew() and wait for it.
 */
#include "readings/readingsform.h"

#include <QAction>
#include <QComboBox>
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
#include "receiver/windowreceiver.h"
#include "statistics/chartfile.h"

namespace {

// A Base colour with lightness below 128 on the 0 to 255 scale counts as dark, and the chart takes
// its colours for dark.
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
    const Clock& clock, QWidget* parent, UndoReach reach)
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
    // An edit in the table does not write to the document itself: the model hands the reading
    // before and after to this callback, which pushes a command so that the edit can be undone.
    model_ = new ReadingsModel(
        messages_,
        [this](const Reading& before, const Reading& after) {
            undostack_.push(new EditReadingCommand(document_, before, after));
        },
        this);
    createcontrols();
    createmenus(reach);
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
    // Typing on a chosen cell starts editing it, as a double click or the edit key does.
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
    devicecombo = new QComboBox(this);
    devicecombo->setObjectName("devicecombo");
    // Narrow enough that the verdict's line fits a small screen at a large
    // scale; the open list shows the devices in full.
    devicecombo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    devicecombo->setMinimumContentsLength(16);
    devicelabel = new QLabel(tr("Readings from de&vice:"), this);
    devicelabel->setObjectName("devicelabel");
    devicelabel->setBuddy(devicecombo);

    auto* figures = new QGridLayout;
    // Each caption sits just left of its value on one row, eight columns for four pairs; the
    // stretch after the last column keeps them together on the left.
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

    // The buttons run under both, so that on a small screen they do not keep
    // the table wide and the chart too narrow for its axes' labels.
    auto* split = new QSplitter(Qt::Horizontal, this);
    split->addWidget(readingsgrid);
    split->addWidget(chart);
    // The chart takes three parts of the width to the table's two.
    split->setStretchFactor(0, 2);
    split->setStretchFactor(1, 3);

    verdictlabel->setWordWrap(true);
    auto* top = new QHBoxLayout;
    top->addWidget(verdictlabel, 1);
    top->addWidget(devicelabel);
    top->addWidget(devicecombo);

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->addLayout(top);
    layout->addLayout(figures);
    layout->addWidget(split, 1);
    layout->addLayout(buttons);
    setCentralWidget(central);

    connect(addbutton, &QPushButton::clicked, this, &ReadingsForm::addbuttonClick);
    connect(deletebutton, &QPushButton::clicked, this, &ReadingsForm::deletebuttonClick);
    connect(usefgbutton, &QPushButton::clicked, this, &ReadingsForm::usefgbuttonClick);
    // activated comes only from a choice made by the user; filldevices() also blocks the combo's
    // signals while it fills the list.
    connect(devicecombo, &QComboBox::activated, this, &ReadingsForm::devicecomboChange);
    // The table and its buttons first, then the device at the top.
    QWidget::setTabOrder(readingsgrid, addbutton);
    QWidget::setTabOrder(addbutton, deletebutton);
    QWidget::setTabOrder(deletebutton, usefgbutton);
    QWidget::setTabOrder(usefgbutton, devicecombo);
    // Both stay hidden until setreceiver() gives a receiver.
    devicelabel->hide();
    devicecombo->hide();
}

void ReadingsForm::createmenus(UndoReach reach)
{
    QMenu* filemenu = menuBar()->addMenu(tr("&File"));
    // Enabled in showfigures() only while there are readings to chart.
    Savechartas1 = filemenu->addAction(tr("Save chart as..."));
    Savechartas1->setObjectName("Savechartas1");
    Savechartas1->setShortcut(QKeySequence::Save);
    filemenu->addSeparator();
    Close1 = filemenu->addAction(tr("Close"));
    Close1->setObjectName("Close1");
    Close1->setShortcut(QKeySequence::Close);
    addundo(menuBar()->addMenu(tr("&Edit")), reach);
    connect(Savechartas1, &QAction::triggered, this, &ReadingsForm::Savechartas1Click);
    connect(Close1, &QAction::triggered, this, &QWidget::close);
}

// Over the brew editor, an undo of a brew command would change the list under
// the brew being edited: Undo and Redo then reach the readings' changes only.
void ReadingsForm::addundo(QMenu* editmenu, UndoReach reach)
{
    QAction* undo = nullptr;
    QAction* redo = nullptr;
    // With everything in reach, the stack's own actions undo and redo any command. Otherwise the
    // actions are made here, and follow() looks at the command just below the index, the one Undo
    // takes back, and the one at it, the one Redo does again, enabling and naming each only when
    // isreadingschange says it is a readings change.
    if (reach == UndoReach::everything) {
        undo = undostack_.createUndoAction(this, tr("Undo"));
        redo = undostack_.createRedoAction(this, tr("Redo"));
    } else {
        undo = new QAction(this);
        redo = new QAction(this);
        const auto follow = [this, undo, redo] {
            const int at = undostack_.index();
            // At index 0 nothing has been done, so last is null rather than command(-1).
            const QUndoCommand* last = at > 0 ? undostack_.command(at - 1) : nullptr;
            const QUndoCommand* next = undostack_.command(at);
            undo->setEnabled(isreadingschange(last));
            undo->setText(isreadingschange(last) ? tr("Undo %1").arg(last->text()) : tr("Undo"));
            redo->setEnabled(isreadingschange(next));
            redo->setText(isreadingschange(next) ? tr("Redo %1").arg(next->text()) : tr("Redo"));
        };
        follow();
        // Run again at each push, undo and redo, so the captions and enabling keep up with the
        // stack.
        connect(&undostack_, &QUndoStack::indexChanged, this, follow);
        connect(undo, &QAction::triggered, this, [this] {
            // Undo is taken only when the command below the index is a readings change; a brew
            // command there is left alone.
            if (undostack_.index() > 0 && isreadingschange(undostack_.command(undostack_.index() - 1)))
                undostack_.undo();
        });
        connect(redo, &QAction::triggered, this, [this] {
            if (isreadingschange(undostack_.command(undostack_.index())))
                undostack_.redo();
        });
    }
    // Whichever actions were made, they get the same names and the shortcuts Ctrl+Z and
    // Ctrl+Shift+Z.
    undo->setObjectName("readingsundo");
    undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    redo->setObjectName("readingsredo");
    redo->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    editmenu->addAction(undo);
    editmenu->addAction(redo);
}

void ReadingsForm::setbrew(const ReadingsBrew& brew)
{
    brew_ = brew;
    // From here setlook() and setreceiver() read the readings and devices themselves, as brew_ now
    // holds a brew.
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
    // The readings are read again from the document each time, so a change made here, in another
    // window or by another program shows in the same way.
    model_->setreadings(document_.readings(brew_.key));
    // The columns before the note fit their contents; the note column is not fitted, so a long
    // note does not widen the table.
    for (int column = ReadingsModel::timecolumn; column < ReadingsModel::notecolumn; ++column)
        readingsgrid->resizeColumnToContents(column);
    drawchart();
    showfigures();
    filldevices();
}

void ReadingsForm::drawchart()
{
    ChartMarks marks;
    // brew_.origgrav is in thousandths, so 1050 is marked as 1.050, and only when down is set as
    // well.
    if (brew_.origgrav > 0 && brew_.down) {
        marks.og = brew_.origgrav / 1000.0;
        marks.down = brew_.down;
    }
    // The final gravity likewise: 1012 is marked as 1.012.
    if (brew_.finalgrav > 0)
        marks.fg = brew_.finalgrav / 1000.0;
    // dark_ keeps the palette the chart was drawn for, so that changeEvent() redraws only when it
    // turns.
    dark_ = isdark(this);
    chart->setreadings(model_->readings(), marks, *model_, dark_);
}

void ReadingsForm::setreceiver(WindowReceiver* receiver)
{
    receiver_ = receiver;
    devicelabel->setVisible(receiver_ != nullptr);
    devicecombo->setVisible(receiver_ != nullptr);
    if (hasbrew_) // else the choice is filled once the brew is set
        filldevices();
}

// The choice shows the device that fills this brew now, as the database says:
// an assignment in Options, or a device let go of at bottling, shows here.
void ReadingsForm::filldevices()
{
    if (!receiver_)
        return;
    QString error;
    // error gets the reason the devices could not be read, shown below in the tooltip.
    devices_ = receiver_->devicechoices(brew_.key, &error);
    // Blocked while the list is cleared and filled, so the moves of the current index here are not
    // taken for a choice.
    const QSignalBlocker quiet(devicecombo);
    devicecombo->clear();
    devicecombo->addItem(tr("(none)"));
    for (const DeviceChoice& device : devices_) {
        devicecombo->addItem(toqs(device.text));
        // The first device that fills this brew becomes current: with "(none)", A and B, where B
        // fills it, index 2 is chosen; with none, "(none)" at index 0 stays.
        if (device.fillsthis && devicecombo->currentIndex() == 0)
            devicecombo->setCurrentIndex(devicecombo->count() - 1);
    }
    const bool fermenting = receiver_->fermenting(brew_.key);
    // A device can be chosen only while the brew ferments and some device has sent readings.
    devicecombo->setEnabled(fermenting && !devices_.empty());
    // The tooltip gives the first of these that holds: the read error, no devices, a bottled brew,
    // or else what the choice does.
    if (!error.isEmpty())
        devicecombo->setToolTip(tr("The devices cannot be read: %1").arg(error));
    else if (devices_.empty())
        devicecombo->setToolTip(tr("No wireless hydrometer has sent a reading yet (Options, Wireless "
                                   "hydrometers)."));
    else if (!fermenting)
        devicecombo->setToolTip(tr("This brew has been bottled: a device fills a brew in the fermenter."));
    else
        devicecombo->setToolTip(tr("The device whose readings go into this brew."));
}

void ReadingsForm::showfigures()
{
    // The figures come from the gravities of the model's readings and the brew's original gravity;
    // stabledays_ goes to both the verdict and its text.
    const std::vector<GravityPoint> points = gravitypoints(model_->readings());
    const bool plato = model_->look().plato;
    const FormatSettings& fs = model_->look().fs;
    const FermentationFigures figures = fermentationfigures(points, brew_.origgrav);
    const Verdict verdict = fermentationverdict(points, stabledays_);
    verdictlabel->setText(toqs(verdicttext(verdict, stabledays_, plato)));
    const auto percent = [&](const std::optional<double>& value) {
        // A figure the readings cannot give reads "not known"; a value of 74.56 shows with one
        // decimal, as 74.6 %, in the user's number format.
        return value ? toqs(formatfixed(*value, 1, fs)) + " %" : tr("not known");
    };
    const auto change = [&](const std::optional<double>& value) {
        return value ? toqs(changetext(*value, plato)) : tr("not known");
    };
    attenuationlabel->setText(percent(figures.attenuation));
    alcohollabel->setText(percent(figures.alcohol));
    change24label->setText(change(figures.change24));
    change48label->setText(change(figures.change48));
    // The verdict's gravity is kept for usefgbuttonClick(), and the button is enabled only for a
    // stable verdict.
    stablegravity_ = verdict.gravity;
    usefgbutton->setEnabled(verdict.kind == Verdict::stable);
    // Deleting and saving the chart are offered only while there are readings.
    deletebutton->setEnabled(!model_->readings().empty());
    Savechartas1->setEnabled(!model_->readings().empty());
}

void ReadingsForm::documentchanged(const BrewKey& brew)
{
    // A change to another brew leaves this table as it is, but may move a device between brews, so
    // only the device choice is filled again.
    if (brew == brew_.key)
        reload();
    else
        filldevices(); // a device may have moved to another brew
}

// A device that fills another brew moves here after a question; "(none)" lets
// go of the devices that fill this brew, whose readings then wait.
void ReadingsForm::devicecomboChange(int index)
{
    if (!receiver_)
        return;
    // Copied: each assignment fills the list again.
    const std::vector<DeviceChoice> shown = devices_;
    // Index 0 is "(none)", and index i stands for shown[i - 1], so index 3 is the third device; an
    // index of -1 counts as "(none)" too.
    if (index <= 0) {
        for (const DeviceChoice& device : shown)
            if (device.fillsthis)
                receiver_->assign(device.name, std::nullopt, messages_);
    } else if (std::size_t(index) <= shown.size() && !shown[std::size_t(index - 1)].fillsthis) {
        const DeviceChoice& device = shown[std::size_t(index - 1)];
        const std::string question = device.name + " fills brew " + device.otherbrew
            + " now.\nMove it to this brew? The readings it sent so far stay with " + device.otherbrew + ".";
        // A device that fills no other brew moves without a question.
        if (device.otherbrew.empty() || messages_.askyesno(question))
            receiver_->assign(device.name, brew_.key, messages_);
    }
    // Filled again in every case, so a refused question or a failed assignment puts the choice
    // back to what the database says.
    filldevices();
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
        // The proposed gravity is the last reading's, else the original gravity in thousandths,
        // 1048 becoming 1.048; with neither, the Reading's own default stays.
        reading.gravity = readings.back().gravity;
        reading.temperature = readings.back().temperature;
    } else if (brew_.origgrav > 0) {
        reading.gravity = brew_.origgrav / 1000.0;
    }
    // The id is made before the push, so that the new row can be found by it afterwards.
    reading.id = newreadingid(reading.taken);
    undostack_.push(new AddReadingsCommand(document_, { reading }, tr("add of a reading")));
    // The new row is looked up by its id, since its place in the reloaded table depends on its
    // time among the others.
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
    // The selected rows are taken first; with none, the current cell's row alone; with neither,
    // nothing is deleted.
    for (const QModelIndex& row : readingsgrid->selectionModel()->selectedRows())
        chosen.push_back(model_->readings()[std::size_t(row.row())]);
    if (chosen.empty() && readingsgrid->currentIndex().isValid())
        chosen.push_back(model_->readings()[std::size_t(readingsgrid->currentIndex().row())]);
    if (chosen.empty())
        return;
    // The readings are copied out of the model before the push, as deleting through the document
    // reloads the model.
    undostack_.push(new DeleteReadingsCommand(document_, std::move(chosen)));
}

void ReadingsForm::usefgbuttonClick()
{
    // stablegravity_ is a specific gravity; times 1000 and rounded it gives whole thousandths, so
    // 1.0114 hands 1011 to usefinalgravity, which is called only when it has been set.
    if (usefinalgravity && stablegravity_ > 0)
        usefinalgravity(int(std::lround(stablegravity_ * 1000.0)));
}

void ReadingsForm::Savechartas1Click()
{
    // The name proposed carries the brew's number, as Fermentation 12.png.
    const ChartFile file = choosechartname(this, tr("Fermentation %1.png").arg(brew_.key.num));
    // Without a name nothing is saved.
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
