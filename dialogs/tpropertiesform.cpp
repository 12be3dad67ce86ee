/*
 * Builds and shows a modal dialog that lists a data file's name, folder, size, modification time
 * and number of brew records. The static run checks that a path was given, then builds the form on
 * the stack and runs it with exec. The constructor creates the value labels, lays them out as
 * labelled rows above an Ok button, then fills them from the path and from QFileInfo. Size, date
 * and contents are filled only when the path names an existing regular file, so a file that has
 * gone leaves those three lines blank.
 */
#include "dialogs/tpropertiesform.h"

#include <QDateTime>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/messages.h"
#include "base/paths.h"
#include "dialogs/fileproperties.h"
#include "platform/qtext.h"

namespace {

// Each value label gets its own object name and mouse-selectable text, so the user can copy a path
// or size out of the dialog.
QLabel* valuelabel(const char* name, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

// An invalid time gives nullopt rather than a stamp. A valid one is moved into local time before
// it is split, so the user sees the date and time in their own zone; seconds are dropped.
std::optional<LocalStamp> localstamp(const QDateTime& time)
{
    if (!time.isValid())
        return std::nullopt;
    const QDateTime local = time.toLocalTime();
    const QDate date = local.date();
    const QTime clock = local.time();
    return LocalStamp { date.year(), date.month(), date.day(), clock.hour(), clock.minute() };
}

// The folder as the user's system writes it. Windows ignores case in file
// names and shows folders in capitals here; elsewhere case matters, and a
// folder in capitals would name another folder.
QString foldertext(const std::string& path)
{
    const QString folder = toqs(splitpath(path).folder);
#ifdef Q_OS_WIN
    return folder.toUpper();
#else
    return folder;
#endif
}

} // namespace

Tpropertiesform::Tpropertiesform(
    const std::string& currentfile, std::size_t records, const FormatSettings& fs, QWidget* parent)
    : QDialog(parent)
{
    setObjectName("propertiesform");
    setWindowTitle(tr("File properties"));
    namelabel = valuelabel("namelabel", this);
    pathlabel = valuelabel("pathlabel", this);
    sizelabel = valuelabel("sizelabel", this);
    modlabel = valuelabel("modlabel", this);
    contentslabel = valuelabel("contentslabel", this);
    okbutton = new QPushButton(tr("&Ok"), this);
    okbutton->setObjectName("okbutton");
    okbutton->setDefault(true);
    connect(okbutton, &QPushButton::clicked, this, &QDialog::accept);

    auto* lines = new QFormLayout;
    lines->addRow(tr("File name:"), namelabel);
    lines->addRow(tr("Path:"), pathlabel);
    lines->addRow(tr("Size:"), sizelabel);
    lines->addRow(tr("Modified:"), modlabel);
    lines->addRow(tr("Contents:"), contentslabel);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okbutton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(lines);
    layout->addLayout(buttons);
    // The dialog takes the size its rows need and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    namelabel->setText(toqs(splitpath(currentfile).name));
    pathlabel->setText(foldertext(currentfile));
    const QFileInfo file(toqs(currentfile));
    // isFile is false for a missing path and for a folder, and in both cases three lines stay
    // empty.
    if (file.isFile()) {
        // The byte count goes through double because groupednumber takes a real, so 1234567 bytes
        // is shown with the digit grouping that fs sets.
        sizelabel->setText(toqs(groupednumber(double(file.size()), fs)) + tr(" bytes"));
        modlabel->setText(toqs(getdatetimestring(localstamp(file.lastModified()), fs)));
        contentslabel->setText(toqs(groupednumber(double(records), fs)) + tr(" brew records"));
    }
}

void Tpropertiesform::run(const std::string& currentfile, std::size_t records, const FormatSettings& fs,
    Messages& messages, QWidget* owner)
{
    // An empty path means no file has been loaded or saved, so only the message shows.
    if (currentfile.empty()) {
        messages.showmsg(tr("No file loaded").toStdString());
        return;
    }
    // The form lives on the stack, so exec blocks until Ok and the dialog is gone when run
    // returns.
    Tpropertiesform form(currentfile, records, fs, owner);
    form.exec();
}
