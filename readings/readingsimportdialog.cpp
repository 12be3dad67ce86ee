/*
 * Builds the import preview from a file already split into a table with a guessed layout, with one
 * combo for the brew and one for each choosable column and unit, all seeded from that layout. Any
 * combo change runs choiceChange, which rebuilds the layout, reads the whole table again through
 * readreadings, shows up to 500 readings in a read-only ReadingsModel, and rewrites the summary
 * and the state of the Import button. chosenreadings then hands out the last read, with each
 * reading given the chosen brew.
 */
#include "readings/readingsimportdialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "base/messages.h"
#include "platform/qtext.h"
#include "readings/systemzone.h"

namespace {

// The preview never edits, so its messages go nowhere.
class NoMessages : public Messages {
public:
    // Every call is dropped; the questions answer no and cancel.
    void showmsg(const std::string&, const std::string&, const std::string&) override { }
    bool askyesno(const std::string&, const std::string&) override { return false; }
    Answer askyesnocancel(const std::string&, const std::string&) override { return Answer::cancel; }
    void plainmsg(const std::string&) override { }
};

NoMessages nomessages;

// The preview shows at most this many readings; the counts and the import use them all.
constexpr int previewrows = 500;

} // namespace

ReadingsImportDialog::ReadingsImportDialog(const QString& filename, ReadingsFile file,
    std::vector<ImportTarget> brews, int selected, const ReadingsLook& look,
    std::function<std::vector<Reading>(const BrewKey&)> existing, QWidget* parent)
    : QDialog(parent)
    , filename_(filename)
    , file_(std::move(file))
    , brews_(std::move(brews))
    , existing_(std::move(existing))
{
    setObjectName("readingsimportdialog");
    setWindowTitle(tr("Import readings: %1").arg(filename));
    resize(860, 600);
    const ReadingsColumns& found = file_.layout.columns;
    brewcombo = new QComboBox(this);
    brewcombo->setObjectName("brewcombo");
    for (const ImportTarget& brew : brews_)
        brewcombo->addItem(brew.title);
    // Combos are filled and set before any signal is connected, so choiceChange never runs while
    // later widgets are still null; it runs once by hand at the end.
    brewcombo->setCurrentIndex(selected);
    timecombo = columncombo("timecombo", found.time, false);
    gravitycombo = columncombo("gravitycombo", found.gravity, false);
    temperaturecombo = columncombo("temperaturecombo", found.temperature, true);
    notecombo = columncombo("notecombo", found.note, true);
    gravityunitcombo = new QComboBox(this);
    gravityunitcombo->setObjectName("gravityunitcombo");
    gravityunitcombo->addItems({ tr("As the file shows"), tr("Specific gravity"), tr("Degrees Plato") });
    // Item 0 leaves the unit to the file, 1 is specific gravity, 2 is Plato.
    gravityunitcombo->setCurrentIndex(!found.gravityas ? 0 : *found.gravityas == GravityUnit::sg ? 1 : 2);
    temperatureunitcombo = new QComboBox(this);
    temperatureunitcombo->setObjectName("temperatureunitcombo");
    temperatureunitcombo->addItems({ tr("°C"), tr("°F") });
    temperatureunitcombo->setCurrentIndex(found.temperatureas == TemperatureUnit::fahrenheit ? 1 : 0);
    formatlabel = new QLabel(this);
    formatlabel->setObjectName("formatlabel");
    // With no app recognised, the label names the encoding and the separator, showing a tab as the
    // word "tabs".
    formatlabel->setText(file_.layout.format.empty()
            ? tr("Columns found by their headings (%1, %2).")
                  .arg(toqs(file_.table.encoding),
                      file_.table.separator == '\t' ? tr("tabs") : QString(QChar(file_.table.separator)))
            : tr("A %1 file (%2).").arg(toqs(file_.layout.format), toqs(file_.table.encoding)));
    summarylabel = new QLabel(this);
    summarylabel->setObjectName("summarylabel");
    summarylabel->setWordWrap(true);
    // The preview model gets the silent messages and a change callback that does nothing; with
    // NoEditTriggers on the grid, no edit reaches it anyway.
    preview_ = new ReadingsModel(
        nomessages, [](const Reading&, const Reading&) {}, this);
    preview_->setlook(look);
    previewgrid = new QTableView(this);
    previewgrid->setObjectName("previewgrid");
    previewgrid->setModel(preview_);
    previewgrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    previewgrid->verticalHeader()->hide();
    previewgrid->horizontalHeader()->setStretchLastSection(true);
    buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("&Import"));

    auto* form = new QFormLayout;
    form->addRow(tr("&Brew:"), brewcombo);
    form->addRow(tr("&Time:"), timecombo);
    form->addRow(tr("&Gravity:"), gravitycombo);
    form->addRow(tr("Gravity &unit:"), gravityunitcombo);
    form->addRow(tr("T&emperature:"), temperaturecombo);
    form->addRow(tr("Temperature u&nit:"), temperatureunitcombo);
    form->addRow(tr("N&ote:"), notecombo);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(formatlabel);
    layout->addLayout(form);
    layout->addWidget(summarylabel);
    layout->addWidget(previewgrid, 1);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    for (QComboBox* combo : { brewcombo, timecombo, gravitycombo, temperaturecombo, notecombo,
             gravityunitcombo, temperatureunitcombo })
        connect(combo, &QComboBox::currentIndexChanged, this, &ReadingsImportDialog::choiceChange);
    choiceChange();
}

// Item 0 is "(none)" for a column that may be left out; the columns follow.
QComboBox* ReadingsImportDialog::columncombo(const char* name, int chosen, bool optional)
{
    auto* combo = new QComboBox(this);
    combo->setObjectName(name);
    combo->addItem(optional ? tr("(none)") : tr("(choose a column)"));
    // The table's first row must be the heading row.
    const std::vector<std::string>& headings = file_.table.rows.front();
    for (std::size_t i = 0; i < headings.size(); ++i)
        combo->addItem(headings[i].empty() ? tr("Column %1").arg(i + 1) : toqs(headings[i]));
    // The combo index is the column plus one, so -1 selects the first item and a guessed time
    // column 2 shows as item 3.
    combo->setCurrentIndex(chosen + 1);
    return combo;
}

void ReadingsImportDialog::choiceChange()
{
    // Starts from the guessed layout, so what the combos do not cover (the source, id and unit
    // columns and the source prefix) stays as guessed.
    ReadingsLayout layout = file_.layout;
    ReadingsColumns& c = layout.columns;
    c.time = timecombo->currentIndex() - 1;
    c.gravity = gravitycombo->currentIndex() - 1;
    c.temperature = temperaturecombo->currentIndex() - 1;
    c.note = notecombo->currentIndex() - 1;
    const int unit = gravityunitcombo->currentIndex();
    c.gravityas = unit == 0 ? std::optional<GravityUnit>() : unit == 1 ? GravityUnit::sg : GravityUnit::plato;
    // A chosen gravity unit also drops the per-row unit column. The temperature unit column is
    // kept, so its cells still override the choice below.
    if (unit != 0)
        c.gravityunit = -1;
    c.temperatureas
        = temperatureunitcombo->currentIndex() == 1 ? TemperatureUnit::fahrenheit : TemperatureUnit::celsius;
    // The zone is a temporary that lives for this call only, which is as long as the reader holds
    // it.
    read_ = readreadings(file_.table, layout, SystemZone(), fromqs(filename_));
    std::vector<Reading> shown(read_.readings.begin(),
        read_.readings.begin() + std::min<std::ptrdiff_t>(previewrows, std::ssize(read_.readings)));
    preview_->setreadings(std::move(shown));
    QString summary;
    if (!read_.ok()) {
        summary = toqs(read_.error) + "\n" + tr("Nothing will be imported.");
    } else {
        const std::size_t present
            = brews_.empty() ? 0 : countpresent(read_.readings, existing_(chosenbrew()));
        summary = tr("%1 readings, of which %2 are already there and will not be added again.")
                      .arg(read_.readings.size())
                      .arg(present);
        if (read_.readings.size() > std::size_t(previewrows))
            summary += " " + tr("The first %1 are shown.").arg(previewrows);
        for (const std::string& note : read_.notes)
            summary += "\n" + toqs(note);
    }
    summarylabel->setText(summary);
    // Import needs a whole read, at least one reading and a brew to put them in.
    buttons->button(QDialogButtonBox::Ok)
        ->setEnabled(read_.ok() && !read_.readings.empty() && !brews_.empty());
}

const BrewKey& ReadingsImportDialog::chosenbrew() const
{
    // A combo with no current item gives -1, which is read as the first brew.
    return brews_[std::size_t(std::max(0, brewcombo->currentIndex()))].key;
}

std::vector<Reading> ReadingsImportDialog::chosenreadings() const
{
    // A copy of every reading read, not only the previewed ones; after a failed read it is empty.
    std::vector<Reading> readings = read_.readings;
    for (Reading& reading : readings)
        reading.brew = chosenbrew();
    return readings;
}
