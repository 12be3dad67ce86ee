// File > "Restore from backup...": lists the data file's snapshots with the
// time each was taken, its brews, its size and whether its fermentation
// readings were kept, shows the brews of the one picked, read-only, and
// after a question hands it back to the main window, which restores it. A
// snapshot that cannot be read is listed as such and cannot be restored.
#pragma once

#include <QDialog>
#include <string>
#include <vector>

#include "base/formatsettings.h"
#include "records/recordlist.h"
#include "snapshots/snapshotfolder.h"

class Messages;
class QLabel;
class QPushButton;
class QTableWidget;

class RestoreDialog : public QDialog {
    Q_OBJECT
public:
    RestoreDialog(std::vector<Snapshot> snapshots, const FormatSettings& fs, Messages& messages,
        QWidget* parent = nullptr);

    // The snapshot to restore once the dialog was accepted.
    const Snapshot& chosen() const { return snapshots_[std::size_t(chosen_)]; }

    QTableWidget* snapshotlist = nullptr;
    QLabel* previewlabel = nullptr;
    QTableWidget* brewpreview = nullptr;
    QLabel* readingslabel = nullptr;
    QPushButton* restorebutton = nullptr;
    QPushButton* closebutton = nullptr;

    void snapshotlistChange();
    void restorebuttonClick();

private:
    void createcontrols();
    void filllist();
    void showbrews(const RecordList& brews);

    std::vector<Snapshot> snapshots_;
    FormatSettings fs_;
    Messages& messages_;
    int chosen_ = -1;
};
