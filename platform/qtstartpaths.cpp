/*
 * Fills the StartPaths of this run from Qt: the program file with links resolved, its folder
 * ending in a slash, the generic data location, and whether /sys reports the program folder's
 * block device as removable.
 */
#include <QCoreApplication>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStorageInfo>

#include "platform/datafolder.h"
#include "platform/qtext.h"
#include "platform/startpaths.h"

StartPaths systemstartpaths()
{
    StartPaths paths;
    const QFileInfo program(QCoreApplication::applicationFilePath());
    // canonicalFilePath() is empty when the file cannot be resolved, and the absolute path is used
    // then.
    const QString file
        = program.canonicalFilePath().isEmpty() ? program.absoluteFilePath() : program.canonicalFilePath();
    const QString folder = QFileInfo(file).absolutePath();
    paths.programfile = fromqs(file);
    paths.programdir = fromqs(folder.endsWith('/') ? folder : folder + '/');
    paths.appdatafolder = fromqs(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
    const QStorageInfo volume(folder);
    // A volume Qt cannot read counts as not removable.
    paths.removable = volume.isValid() && blockdeviceremovable("/sys", volume.device().toStdString());
    return paths;
}
