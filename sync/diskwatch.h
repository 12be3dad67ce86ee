// Tells the window when the data file's folder changes on disk: a sync tool
// replaces the file by renaming a new one over it (which ends a watch on the
// file itself) or leaves a conflict copy beside it. Bursts of changes come as
// one signal, a moment after the last.
#pragma once

#include <QObject>
#include <QString>

class QFileSystemWatcher;
class QTimer;

class DiskWatch : public QObject {
    Q_OBJECT
public:
    explicit DiskWatch(QObject* parent = nullptr);

    // Watches the folder of `datafile` and the file itself; an empty name stops.
    void watch(const QString& datafile);

    // How long the folder must be still before `changed` comes.
    void setsettle(int milliseconds);

signals:
    void changed();

private:
    void somethingchanged();

    QFileSystemWatcher* watcher_;
    QTimer* settle_;
    QString file_;
};
