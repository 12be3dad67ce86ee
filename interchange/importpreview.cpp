/*
 * Shows an import plan as a six-column table and lets the user choose which brews to add before
 * anything changes. The model holds the plan by reference. It reads each PlannedBrew for display
 * and writes the checked flag back when the box in the number column is toggled. Every change of
 * checks, from one box or from checkall, goes through renumber: it calls numberplan on the plan
 * and the list, repaints the number column and emits checkschanged. The dialog builds its heading
 * from the plan's size, its duplicates and the file notes, and relays checkschanged so that the
 * Import button's caption and enabled state follow the checked count.
 */
#include "interchange/importpreview.h"

#include <QFont>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

#include "base/calendar.h"
#include "base/codepage.h"
#include "dialogs/centre.h"
#include "platform/qtext.h"

ImportPreviewModel::ImportPreviewModel(
    ImportPlan& plan, const RecordList& list, const FormatSettings& fs, QObject* parent)
    : QAbstractTableModel(parent)
    , plan_(plan)
    , list_(list)
    , fs_(fs)
{
}

int ImportPreviewModel::rowCount(const QModelIndex& parent) const
{
    // A flat table: only the invalid root index has rows, one per planned brew.
    return parent.isValid() ? 0 : static_cast<int>(plan_.size());
}

int ImportPreviewModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : columncount;
}

namespace {

QString gravitytext(std::int32_t value)
{
    // A gravity left unset shows as an empty cell rather than as its marker value.
    return value == notgivenint ? QString() : QString::number(value);
}

// "1 brew", "300 brews".
QString brewcount(int count)
{
    return count == 1 ? QObject::tr("1 brew") : QObject::tr("%1 brews").arg(count);
}

// Text for one cell of one brew; a column outside the enum falls through to an empty string.
QString celltext(const PlannedBrew& planned, int column, const FormatSettings& fs)
{
    const BrewFields& f = planned.brew.fields;
    switch (column) {
    case ImportPreviewModel::colnumber:
        // The number is the one numberplan last gave this brew; a brew without one shows a blank
        // cell.
        return planned.number == notgivenint ? QString() : QString::number(planned.number);
    case ImportPreviewModel::colname:
        return fromansi(brewname(f));
    case ImportPreviewModel::coldown:
        return isoutdate(f.down) ? QString() : toqs(formatdate(f.down, fs));
    case ImportPreviewModel::colog:
        return gravitytext(f.origgrav);
    case ImportPreviewModel::colfg:
        return gravitytext(f.finalgrav);
    case ImportPreviewModel::colproblems:
        return toqs(problemstext(planned));
    }
    return {};
}

} // namespace

QVariant ImportPreviewModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    // A valid index of this model has a row below rowCount, which is plan_.size(), so the lookup
    // stays inside the plan.
    const PlannedBrew& planned = plan_[static_cast<std::size_t>(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        return celltext(planned, index.column(), fs_);
    // Only the number column reports a check state, so the view draws a box there and nowhere
    // else.
    case Qt::CheckStateRole:
        if (index.column() == colnumber)
            return planned.checked ? Qt::Checked : Qt::Unchecked;
        return {};
    case Qt::ToolTipRole:
        // The notes can be wider than their cell, so the same text is also given as a tooltip.
        return index.column() == colproblems ? celltext(planned, colproblems, fs_) : QVariant();
    case Qt::FontRole:
        // A brew the list already has is italic in every column of its row.
        if (planned.duplicate) {
            QFont italic;
            italic.setItalic(true);
            return italic;
        }
        return {};
    case Qt::TextAlignmentRole:
        if (index.column() == colnumber || index.column() == colog || index.column() == colfg)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    }
    return {};
}

bool ImportPreviewModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // Only the check state of the number column is editable; anything else is refused and the cell
    // is left as it was.
    if (!index.isValid() || index.column() != colnumber || role != Qt::CheckStateRole)
        return false;
    // The view sends the state as an int Qt::CheckState; any value but Checked, PartiallyChecked
    // included, unchecks the brew.
    plan_[static_cast<std::size_t>(index.row())].checked = value.toInt() == Qt::Checked;
    // renumber refreshes the whole number column, so every number numberplan gives after this
    // change shows at once, not just this row's.
    renumber();
    return true;
}

Qt::ItemFlags ImportPreviewModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    // The base flags are kept and the box is added to the number column only, matching what data
    // returns for CheckStateRole.
    if (index.column() == colnumber)
        flags |= Qt::ItemIsUserCheckable;
    return flags;
}

QVariant ImportPreviewModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case colnumber:
        return tr("No.");
    case colname:
        return tr("Name");
    case coldown:
        return tr("Date down");
    case colog:
        return tr("OG");
    case colfg:
        return tr("FG");
    case colproblems:
        return tr("Notes");
    }
    return {};
}

void ImportPreviewModel::checkall(bool on)
{
    // Every flag is set first and the plan is renumbered once, so numberplan and the signals run a
    // single time rather than once per row.
    for (PlannedBrew& planned : plan_)
        planned.checked = on;
    renumber();
}

// Counted afresh on each call; the dialog calls it after every checkschanged.
int ImportPreviewModel::checkedcount() const
{
    return static_cast<int>(
        std::count_if(plan_.begin(), plan_.end(), [](const PlannedBrew& p) { return p.checked; }));
}

void ImportPreviewModel::renumber()
{
    numberplan(plan_, list_);
    // An empty plan has no rows, and index(-1, ...) would be invalid, so the repaint is skipped;
    // checkschanged is still emitted.
    if (!plan_.empty())
        emit dataChanged(index(0, colnumber), index(rowCount() - 1, colnumber));
    emit checkschanged();
}

TImportPreview::TImportPreview(const QString& file, ImportPlan& plan, const RecordList& list,
    const FormatSettings& fs, const std::vector<std::string>& filenotes, QWidget* parent)
    : QDialog(parent)
{
    setObjectName("ImportPreview");
    setWindowTitle(tr("Import brews"));
    // Duplicates are counted once, for the heading; checking a duplicate later does not change the
    // text.
    const int duplicates = static_cast<int>(
        std::count_if(plan.begin(), plan.end(), [](const PlannedBrew& p) { return p.duplicate; }));
    QString heading = tr("\"%1\" holds %2. The checked brews will be added to the list.")
                          .arg(file, brewcount(static_cast<int>(plan.size())));
    if (duplicates > 0)
        heading += "\n"
            + tr("The list has %1 of the same name and date down already; they are unchecked and marked.")
                  .arg(brewcount(duplicates));
    // Each note on the file as a whole goes on its own line, with a full stop added.
    for (const std::string& note : filenotes)
        heading += "\n" + toqs(note) + ".";
    headinglabel = new QLabel(heading, this);
    headinglabel->setObjectName("headinglabel");
    headinglabel->setWordWrap(true);

    // The model is a child of the dialog, but it refers to plan, list and fs, so these must
    // outlive the dialog.
    model_ = new ImportPreviewModel(plan, list, fs, this);
    previewgrid = new QTableView(this);
    previewgrid->setObjectName("previewgrid");
    previewgrid->setModel(model_);
    // Rows are chosen with the check boxes, so selection is turned off.
    previewgrid->setSelectionMode(QAbstractItemView::NoSelection);
    previewgrid->verticalHeader()->hide();
    // Row height follows the font plus 6 pixels, so rows grow with larger fonts.
    previewgrid->verticalHeader()->setDefaultSectionSize(previewgrid->fontMetrics().height() + 6);
    // The notes column gets no fixed width and takes whatever room is left.
    previewgrid->horizontalHeader()->setStretchLastSection(true);
    previewgrid->setColumnWidth(ImportPreviewModel::colnumber, 70);
    previewgrid->setColumnWidth(ImportPreviewModel::colname, 220);
    previewgrid->setColumnWidth(ImportPreviewModel::coldown, 90);
    previewgrid->setColumnWidth(ImportPreviewModel::colog, 50);
    previewgrid->setColumnWidth(ImportPreviewModel::colfg, 50);

    checkallbutton = new QPushButton(tr("Check &all"), this);
    checkallbutton->setObjectName("checkallbutton");
    uncheckallbutton = new QPushButton(tr("&Uncheck all"), this);
    uncheckallbutton->setObjectName("uncheckallbutton");
    importbutton = new QPushButton(this);
    importbutton->setObjectName("importbutton");
    // Enter presses Import; its caption is set by checkschanged.
    importbutton->setDefault(true);
    cancelbutton = new QPushButton(tr("Cancel"), this);
    cancelbutton->setObjectName("cancelbutton");
    // Going through the model keeps the numbers renumbered and the signal emitted, as with a
    // single box.
    connect(checkallbutton, &QPushButton::clicked, this, [this] { model_->checkall(true); });
    connect(uncheckallbutton, &QPushButton::clicked, this, [this] { model_->checkall(false); });
    connect(importbutton, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelbutton, &QPushButton::clicked, this, &QDialog::reject);
    connect(model_, &ImportPreviewModel::checkschanged, this, &TImportPreview::checkschanged);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(checkallbutton);
    buttons->addWidget(uncheckallbutton);
    buttons->addStretch();
    buttons->addWidget(importbutton);
    buttons->addWidget(cancelbutton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(headinglabel);
    layout->addWidget(previewgrid, 1);
    layout->addLayout(buttons);
    // Room for every column and a dozen brews, within the screen at any
    // scale.
    const QRect screen = this->screen()->availableGeometry();
    // On a 1280x720 screen this gives min(820, 1152) by min(420, 648), that is 820x420; on an
    // 800x400 one it gives 720x360.
    resize(std::min(820, screen.width() * 9 / 10), std::min(420, screen.height() * 9 / 10));
    // The model emits nothing while the dialog is built, so the Import caption and enabled state
    // are set here from the first checked count.
    checkschanged();
    // Centring comes after resize, so it uses the final size.
    centreonscreen(this);
}

void TImportPreview::checkschanged()
{
    const int count = model_->checkedcount();
    // With 0 checked the caption reads "Import 0 brews" and the button is disabled below.
    importbutton->setText(tr("&Import %1").arg(brewcount(count)));
    importbutton->setEnabled(count > 0);
}
