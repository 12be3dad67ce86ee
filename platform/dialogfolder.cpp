#include "platform/dialogfolder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

QString& lastfolder()
{
    static QString folder;
    return folder;
}

QString firstfolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

} // namespace

QString dialogpath(const QString& name)
{
    const QString folder = lastfolder().isEmpty() ? firstfolder() : lastfolder();
    return name.isEmpty() ? folder : QDir(folder).filePath(name);
}

void rememberdialogfolder(const QString& chosen)
{
    if (!chosen.isEmpty())
        lastfolder() = QFileInfo(chosen).absolutePath();
}
