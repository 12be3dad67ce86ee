// Keeps this copy's note beside the data file it has open (see
// sync/opennote.h): written when the file is opened, written again every hour
// so that it stays fresh, removed when the file is closed or the program ends.
#pragma once

#include <QObject>
#include <QString>
#include <string>
#include <vector>

#include "sync/opennote.h"

class QTimer;

class OpenNoteKeeper : public QObject {
    Q_OBJECT
public:
    explicit OpenNoteKeeper(QObject* parent = nullptr);
    ~OpenNoteKeeper() override;

    // Leaves a note beside `datafile` (and takes away the one beside the
    // file opened before) and gives the notes of other copies found there.
    std::vector<OpenNote> open(const std::string& datafile);
    // Takes the note away.
    void close();

    // Who this copy is, as its note says.
    const OpenNote& note() const { return note_; }

    // "Malvora is also open on LAPTOP since 10:42; ..." with the time as this
    // computer's clock shows it, and the date when it is not today.
    static QString message(const OpenNote& other);

private:
    void refresh();

    OpenNote note_;
    std::string path_;
    QTimer* refresh_;
};

// Whether a process of this computer runs.
bool processrunning(std::int64_t process);
