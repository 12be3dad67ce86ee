/*
 * Lists the data file's snapshots in a table, one row each. When a row is picked, it reads that
 * snapshot in full to preview its brews and to say whether its fermentation readings come with it.
 * The constructor builds the controls, connects the selection, restore and close signals, fills
 * the list and selects the first row, which drives snapshotlistChange. chosen_ holds the row that
 * loaded, or -1, and the restore button is enabled only while it is set. restorebuttonClick asks
 * for confirmation and then accepts, leaving chosen() for the caller.
 */
#include "snapshots/restoredialog.h"

#include <QFont>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "base/messages.h"
#include "dialogs/fileproperties.h"
#include "mainform/brewrows.h"
#include "platform/qtext.h"
#include "platform/windowroom.h"
#include "records/datafile.h"

namespace {

// The brew list's columns the preview shows.
constexpr int previewcolumns[] = { 0, 1, 2, 3, 7 };

QTableWidget* readonlytable(const char* name, const QStringList& headings, QWidget* parent)
{
    // The column count comes from the headings, so each caller's headings set its table's width.
    auto* table = new QTableWidget(0, int(headings.size()), parent);
    table->setObjectName(name);
    table->setHorizontalHeaderLabels(headings);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    return table;
}

QString takentext(const Snapshot& s, const FormatSettings& fs)
{
    // Date and time are formatted with the user's settings and joined by a blank.
    return toqs(formatdate(s.taken, fs) + " " + formattime(s.taken, fs));
}

} // namespace

RestoreDialog::RestoreDialog(
    std::vector<Snapshot> snapshots, const FormatSettings& fs, Messages& messages, QWidget* parent)
    : QDialog(parent)
    , snapshots_(std::move(snapshots))
    , fs_(fs)
    , messages_(messages)
{
    setObjectName("restoredialog");
    setWindowTitle(tr("Restore from backup"));
    createcontrols();
    connect(snapshotlist, &QTableWidget::itemSelectionChanged, this, &RestoreDialog::snapshotlistChange);
    connect(restorebutton, &QPushButton::clicked, this, &RestoreDialog::restorebuttonClick);
    connect(closebutton, &QPushButton::clicked, this, &QDialog::reject);
    filllist();
    // Selecting row 0 fires itemSelectionChanged and so fills the preview; with no snapshots
    // nothing fires, so snapshotlistChange is called directly to show the empty-folder text.
    if (!snapshots_.empty())
        snapshotlist->selectRow(0);
    else
        snapshotlistChange();
}

void RestoreDialog::createcontrols()
{
    auto* listlabel = new QLabel(tr("Daily snapshots of the data file, the newest first:"), this);
    snapshotlist
        = readonlytable("snapshotlist", { tr("Taken"), tr("Brews"), tr("Size"), tr("Readings") }, this);
    listlabel->setBuddy(snapshotlist);
    previewlabel = new QLabel(this);
    previewlabel->setObjectName("previewlabel");
    QStringList headings;
    for (const char* heading : { "No.", "Brew Name", "Down", "Bottled", "Alc %" })
        headings << tr(heading);
    brewpreview = readonlytable("brewpreview", headings, this);
    // The preview is for looking only: selection is turned off here, and editing is already off
    // through readonlytable.
    brewpreview->setSelectionMode(QAbstractItemView::NoSelection);
    readingslabel = new QLabel(this);
    readingslabel->setObjectName("readingslabel");
    readingslabel->setWordWrap(true);
    restorebutton = new QPushButton(tr("&Restore"), this);
    restorebutton->setObjectName("restorebutton");
    closebutton = new QPushButton(tr("Close"), this);
    closebutton->setObjectName("closebutton");
    // Close is the default button, so Enter closes the dialog rather than restoring.
    closebutton->setDefault(true);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(restorebutton);
    buttons->addWidget(closebutton);
    auto* column = new QVBoxLayout(this);
    column->addWidget(listlabel);
    column->addWidget(snapshotlist, 2);
    column->addWidget(previewlabel);
    column->addWidget(brewpreview, 3);
    column->addWidget(readingslabel);
    column->addLayout(buttons);
    resize(620, 520);
    fitover(this, parentWidget());
}

void RestoreDialog::filllist()
{
    snapshotlist->setRowCount(int(snapshots_.size()));
    for (int row = 0; row < int(snapshots_.size()); ++row) {
        const Snapshot& s = snapshots_[std::size_t(row)];
        // A snapshot whose brew count could not be peeked shows "cannot be read", and all four of
        // its cells are set in italics below.
        const QString brews = s.brews ? QString::number(*s.brews) : tr("cannot be read");
        const QString size = toqs(groupednumber(double(s.size), fs_)) + tr(" bytes");
        int col = 0;
        const QString taken
            = s.future ? takentext(s, fs_) + " " + tr("(dated in the future)") : takentext(s, fs_);
        const QString readings = s.readings ? tr("kept") : tr("none");
        for (const QString& text : { taken, brews, size, readings }) {
            auto* item = new QTableWidgetItem(text);
            if (!s.brews) {
                QFont italic = item->font();
                italic.setItalic(true);
                item->setFont(italic);
            }
            snapshotlist->setItem(row, col++, item);
        }
    }
    snapshotlist->resizeColumnsToContents();
}

// The brews of the snapshot picked are read whole; one that cannot be read
// says why and cannot be restored.
void RestoreDialog::snapshotlistChange()
{
    const auto rows = snapshotlist->selectionModel()->selectedRows();
    // Everything is reset first, so a failed read leaves no stale preview and the button disabled.
    chosen_ = -1;
    brewpreview->setRowCount(0);
    readingslabel->clear();
    restorebutton->setEnabled(false);
    if (rows.isEmpty()) {
        // With snapshots present but none selected, the label is emptied.
        previewlabel->setText(snapshots_.empty() ? tr("There are no snapshots yet.") : QString());
        return;
    }
    const int row = rows.first().row();
    // Read-only: a snapshot is only read, and one marked read-only restores.
    DataFile file(snapshots_[std::size_t(row)].path);
    const LoadResult result
        = snapshots_[std::size_t(row)].brews ? file.load(Opening::readonly) : LoadResult {};
    const auto& loaded = result.loaded;
    if (!loaded) {
        previewlabel->setText(
            tr("This snapshot cannot be read%1")
                .arg(result.status.isok() ? QString(".") : ": " + toqs(result.status.message())));
        return;
    }
    // chosen_ is set only after a successful load, so chosen() below and a later restore refer to
    // a snapshot that was read.
    chosen_ = row;
    previewlabel->setText(tr("Brews in the snapshot of %1:").arg(takentext(chosen(), fs_)));
    showbrews(loaded->records);
    readingslabel->setText(chosen().readings
            ? tr("The fermentation readings kept with this snapshot are restored with its brews.")
            : tr("This snapshot holds no fermentation readings: a restore leaves the current readings as "
                 "they are."));
    restorebutton->setEnabled(true);
}

void RestoreDialog::showbrews(const RecordList& brews)
{
    brewpreview->setRowCount(int(brews.size()));
    for (int row = 0; row < int(brews.size()); ++row) {
        // brewrowtexts gives the brew list's column texts; previewcolumns picks five of them into
        // preview columns 0 to 4.
        const auto texts = brewrowtexts(*brews[std::size_t(row)], fs_);
        int col = 0;
        for (int column : previewcolumns)
            brewpreview->setItem(row, col++, new QTableWidgetItem(toqs(texts[std::size_t(column)])));
    }
    brewpreview->resizeColumnsToContents();
}

void RestoreDialog::restorebuttonClick()
{
    // A click with nothing readable chosen is ignored, as a guard beside the disabled button.
    if (chosen_ < 0)
        return;
    const std::string what = chosen().readings ? "the brews, the shopping list and the fermentation readings"
                                               : "the brews and the shopping list";
    const std::string question
        = "Restore " + what + " as they were on " + fromqs(takentext(chosen(), fs_)) + "?";
    const std::string detail = chosen().readings
        ? "The current data file and readings are kept as a snapshot first, so this restore can itself be "
          "undone."
        : "The current data file is kept as a snapshot first, so this restore can itself be undone. The "
          "fermentation readings stay as they are.";
    // Accepting only closes the dialog with its result; the restore itself is left to the caller
    // through chosen().
    if (messages_.askyesno(question, detail))
        accept();
}
