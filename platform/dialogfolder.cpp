/*
 * Keeps one remembered folder for the whole run, shared by the open and save dialogs. Each dialog
 * starts in dialogpath(), which is the folder of the file last accepted or, before any, the
 * documents folder or home. run sizes and centres the dialog and runs it modally; on acceptance it
 * records the chosen file's folder for the next dialog.
 */
#include "platform/dialogfolder.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

#include "platform/windowroom.h"

namespace {

// A function-local static, so it stays empty until the first accepted dialog and is shared by
// every dialog in the run.
QString& lastfolder()
{
    static QString folder;
    return folder;
}

QString firstfolder()
{
    // The documents location may be empty or may not exist yet; the home folder is the fallback
    // then.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

// Runs the dialog at a size that fits the screen; remembers the folder of
// the file chosen.
QString run(QFileDialog& dialog, QString* chosenfilter)
{
    // At least 640 by 420, and larger when the dialog's own hint asks for more.
    dialog.resize(dialog.sizeHint().expandedTo({ 640, 420 }));
    fitcentred(&dialog, dialog.parentWidget());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    const QString chosen = dialog.selectedFiles().constFirst();
    lastfolder() = QFileInfo(chosen).absolutePath();
    if (chosenfilter)
        *chosenfilter = dialog.selectedNameFilter();
    return chosen;
}

} // namespace

QString dialogpath(const QString& name)
{
    const QString folder = lastfolder().isEmpty() ? firstfolder() : lastfolder();
    return name.isEmpty() ? folder : QDir(folder).filePath(name);
}

QString chooseopenfile(QWidget* owner, const QString& caption, const QString& filters)
{
    QFileDialog dialog(owner, caption, dialogpath(), filters);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return run(dialog, nullptr);
}

QString choosesavefile(QWidget* owner, const QString& caption, const QString& name, const QString& filters,
    QString* chosenfilter, bool confirmoverwrite)
{
    QFileDialog dialog(owner, caption, dialogpath(), filters);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // Qt's option says the opposite of confirmoverwrite, hence the negation.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !confirmoverwrite);
    dialog.selectFile(name);
    return run(dialog, chosenfilter);
}
