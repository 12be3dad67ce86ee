/*
 * Walks the user through the conflicts in order, one page each. showconflict presents the conflict
 * whose index equals the number of choices made so far, and filltable lays out every brew field
 * for both versions. Each button appends a choice through choose, and the dialog is accepted once
 * there is one choice per conflict. The dialog holds only a reference to the conflicts, so the
 * vector passed in must outlive it. Decide later rejects the dialog and leaves the choices made so
 * far in place.
 */
#include "sync/conflictdialog.h"

#include <algorithm>

#include <QFont>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStringList>
#include <QTableWidget>
#include <QVBoxLayout>

#include "platform/qtext.h"
#include "sync/brewfieldtable.h"

namespace {

enum Column { fieldcolumn, markcolumn, ourscolumn, theirscolumn };

// Takes the number from this window's version, or from the other one when this window deleted the
// brew.
std::int32_t numberof(const BrewConflict& c)
{
    return c.ours ? c.ours->num : c.theirs->num;
}

// A background for the marked rows that reads in light and dark alike: the
// palette's highlight, faint over its base.
QColor markcolour(const QPalette& palette)
{
    const QColor base = palette.color(QPalette::Base);
    const QColor high = palette.color(QPalette::Highlight);
    // Mixes three parts base to one part highlight in each channel: a base channel of 255 and a
    // highlight channel of 0 give 191.
    auto mix = [](int a, int b) { return (3 * a + b) / 4; };
    return QColor(
        mix(base.red(), high.red()), mix(base.green(), high.green()), mix(base.blue(), high.blue()));
}

// "Brew kit, Notes", or a word for brews that differ only in bytes no
// field shows.
QString differingnames(const BrewConflict& c)
{
    QStringList names;
    // Names come in the field table's order and are translated; an empty list means the records
    // differ outside every shown field.
    for (std::size_t i : differingfields(*c.ours, *c.theirs))
        names << QObject::tr(brewfieldtable()[i].name);
    return names.isEmpty() ? QObject::tr("none that shows (they differ in spare bytes)") : names.join(", ");
}

} // namespace

ConflictDialog::ConflictDialog(const std::vector<BrewConflict>& conflicts, const QString& othername,
    const FormatSettings& fs, QWidget* parent)
    : QDialog(parent)
    , conflicts_(conflicts)
    , othername_(othername)
    , fs_(fs)
{
    setObjectName("conflictdialog");
    setWindowTitle(tr("Brews changed in two places"));
    createcontrols();
    connect(keepoursbutton, &QPushButton::clicked, this, &ConflictDialog::keepoursbuttonClick);
    connect(keeptheirsbutton, &QPushButton::clicked, this, &ConflictDialog::keeptheirsbuttonClick);
    connect(keepbothbutton, &QPushButton::clicked, this, &ConflictDialog::keepbothbuttonClick);
    connect(laterbutton, &QPushButton::clicked, this, &QDialog::reject);
    showconflict();
}

void ConflictDialog::createcontrols()
{
    counterlabel = new QLabel(this);
    counterlabel->setObjectName("counterlabel");
    headinglabel = new QLabel(this);
    headinglabel->setObjectName("headinglabel");
    headinglabel->setWordWrap(true);
    // The four columns follow Column: field name, a mark for differing rows, this window's value,
    // and the other version's value headed by `othername`.
    fieldtable = new QTableWidget(0, 4, this);
    fieldtable->setObjectName("fieldtable");
    fieldtable->setHorizontalHeaderLabels({ tr("Field"), QString(), tr("This computer"), othername_ });
    fieldtable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    fieldtable->setSelectionMode(QAbstractItemView::NoSelection);
    fieldtable->setWordWrap(true);
    fieldtable->verticalHeader()->hide();
    fieldtable->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    fieldtable->horizontalHeader()->setSectionResizeMode(ourscolumn, QHeaderView::Stretch);
    fieldtable->horizontalHeader()->setSectionResizeMode(theirscolumn, QHeaderView::Stretch);
    fieldtable->setAccessibleName(tr("Both versions of the brew, field by field"));

    auto button = [this](const QString& text, const char* name) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(name);
        // None of the buttons becomes the default when it has focus, so Enter alone does not press
        // one.
        b->setAutoDefault(false);
        return b;
    };
    keepoursbutton = button(tr("Keep &this computer's"), "keepoursbutton");
    // Its text depends on the conflict and is set in showconflict.
    keeptheirsbutton = button(QString(), "keeptheirsbutton");
    keepbothbutton = button(tr("Keep &both"), "keepbothbutton");
    laterbutton = button(tr("Decide &later"), "laterbutton");
    keepbothbutton->setToolTip(tr("The other version is kept under the next free batch number"));
    laterbutton->setToolTip(tr("Nothing is saved until every brew is decided"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(keepoursbutton);
    buttons->addWidget(keeptheirsbutton);
    buttons->addWidget(keepbothbutton);
    buttons->addStretch();
    buttons->addWidget(laterbutton);
    auto* column = new QVBoxLayout(this);
    column->addWidget(counterlabel);
    column->addWidget(headinglabel);
    column->addWidget(fieldtable, 1);
    column->addLayout(buttons);
    // As large as suits the table, but within the screen (at 2x scaling a
    // 1366x768 screen is 683x384 points).
    const QRect room = screen()->availableGeometry();
    // Takes 90 percent of the available room, capped at 720 by 560. On 683 by 384 points that
    // gives 614 by 345.
    resize(std::min(720, room.width() * 9 / 10), std::min(560, room.height() * 9 / 10));
}

void ConflictDialog::showconflict()
{
    // Nothing is left to show once every conflict has a choice.
    if (choices_.size() >= conflicts_.size())
        return;
    const BrewConflict& c = conflicts_[choices_.size()];
    counterlabel->setText(tr("Brew %1 of %2 to decide").arg(choices_.size() + 1).arg(conflicts_.size()));
    const QString number = QString::number(numberof(c));
    // The three headings cover deleted here, deleted there, and changed on both sides. Only the
    // last one lists the differing fields, since differingnames needs both records.
    if (!c.ours)
        headinglabel->setText(tr("Brew %1 was deleted here and changed in the other version.").arg(number));
    else if (!c.theirs)
        headinglabel->setText(tr("Brew %1 was changed here and deleted in the other version.").arg(number));
    else
        headinglabel->setText(tr("Brew %1 was changed here and in the other version. The fields that differ "
                                 "are marked: %2.")
                                  .arg(number, differingnames(c)));
    keepoursbutton->setText(c.ours ? tr("Keep &this computer's") : tr("Keep it &deleted"));
    keeptheirsbutton->setText(c.theirs ? tr("Keep the &other") : tr("&Delete it"));
    // Keeping both needs two records, so the button is off when one side deleted the brew.
    keepbothbutton->setEnabled(c.ours && c.theirs);
    filltable(c);
    keepoursbutton->setFocus();
}

void ConflictDialog::filltable(const BrewConflict& c)
{
    const auto table = brewfieldtable();
    // When one side deleted the brew, every row counts as differing; otherwise only the fields
    // that differingfields reports are marked.
    std::vector<bool> differs(table.size(), !c.ours || !c.theirs);
    if (c.ours && c.theirs)
        for (std::size_t i : differingfields(*c.ours, *c.theirs))
            differs[i] = true;
    const QColor mark = markcolour(fieldtable->palette());
    // Each setItem replaces the previous page's item in that cell, and the table owns the new one.
    fieldtable->setRowCount(int(table.size()));
    for (std::size_t i = 0; i < table.size(); ++i) {
        const int row = int(i);
        auto text = [&](const std::unique_ptr<tbaccrec>& rec) {
            // A missing version shows "(deleted)" in every row of its column.
            return rec ? toqs(brewfieldtext(*rec, table[i], fs_)) : tr("(deleted)");
        };
        // The mark is U+2260, the not-equal sign.
        const QString cells[] = { tr(table[i].name), differs[i] ? QStringLiteral("\u2260") : QString(),
            text(c.ours), text(c.theirs) };
        for (int col = 0; col < 4; ++col) {
            auto* item = new QTableWidgetItem(cells[col]);
            if (differs[i]) {
                QFont bold = item->font();
                bold.setBold(true);
                item->setFont(bold);
                item->setBackground(mark);
            }
            if (col == markcolumn)
                item->setToolTip(differs[i] ? tr("differs") : QString());
            fieldtable->setItem(row, col, item);
        }
    }
    fieldtable->resizeColumnToContents(fieldcolumn);
    fieldtable->resizeColumnToContents(markcolumn);
    // Only the long texts wrap onto more lines.
    for (std::size_t i = 0; i < table.size(); ++i)
        if (table[i].type == BrewFieldInfo::notes || table[i].type == BrewFieldInfo::extracts) {
            // Sizes the row to its wrapped text, then keeps it no lower than the default height,
            // so a short note does not shrink the row.
            fieldtable->resizeRowToContents(int(i));
            const int least = fieldtable->verticalHeader()->defaultSectionSize();
            fieldtable->setRowHeight(int(i), std::max(least, fieldtable->rowHeight(int(i))));
        }
    fieldtable->scrollToTop();
}

void ConflictDialog::choose(Keep keep)
{
    // The choice belongs to the conflict now shown, because that conflict's index is
    // choices_.size() before the push.
    choices_.push_back(keep);
    if (choices_.size() == conflicts_.size())
        accept();
    else
        showconflict();
}
