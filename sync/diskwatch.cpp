/*
 * Collapses file system notices about the data file and its folder into one delayed `changed`
 * signal. Each notice restarts a single-shot timer, so a burst ends in one signal once things have
 * been quiet for the interval. The interval is 500 ms unless setsettle changes it.
 */
#include "sync/diskwatch.h"

#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QTimer>

DiskWatch::DiskWatch(QObject* parent)
    : QObject(parent)
    , watcher_(new QFileSystemWatcher(this))
    , settle_(new QTimer(this))
{
    settle_->setSingleShot(true);
    settle_->setInterval(500);
    connect(watcher_, &QFileSystemWatcher::directoryChanged, this, &DiskWatch::somethingchanged);
    connect(watcher_, &QFileSystemWatcher::fileChanged, this, &DiskWatch::somethingchanged);
    connect(settle_, &QTimer::timeout, this, &DiskWatch::changed);
}

void DiskWatch::watch(const QString& datafile)
{
    // Every earlier path is dropped first, and a pending signal for the old file is cancelled.
    const QStringList watched = watcher_->files() + watcher_->directories();
    if (!watched.isEmpty())
        watcher_->removePaths(watched);
    settle_->stop();
    file_ = datafile;
    if (file_.isEmpty())
        return;
    watcher_->addPath(QFileInfo(file_).absolutePath());
    // The folder is always watched, so a file that does not exist yet is added by somethingchanged
    // when it appears.
    if (QFileInfo::exists(file_))
        watcher_->addPath(file_);
}

void DiskWatch::setsettle(int milliseconds)
{
    settle_->setInterval(milliseconds);
}

void DiskWatch::somethingchanged()
{
    // A file replaced by a rename is a new file: watch it again.
    if (!watcher_->files().contains(file_) && QFileInfo::exists(file_))
        watcher_->addPath(file_);
    settle_->start();
}
