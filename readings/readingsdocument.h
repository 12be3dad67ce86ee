// The readings database as the windows share it: opened when first needed,
// beside the data file, every change announced so that each view of a brew's
// readings follows. It is copied into the data file's snapshots and restored
// from them. Faults are shown through the messages.
#pragma once

#include <QObject>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/status.h"
#include "readings/readingstore.h"

class BusyCursor;
class Clock;
class Messages;

class ReadingsDocument : public QObject {
    Q_OBJECT
public:
    // `datafilename` names the data file the database sits beside.
    ReadingsDocument(
        std::function<std::string()> datafilename, Messages& messages, QObject* parent = nullptr);
    ~ReadingsDocument() override;

    // The store, opened on first use; null (and said) when it cannot be.
    ReadingStore* store();
    // Closes the database, so that the next use opens it again (after a
    // restore, or when the data file is another).
    void close();

    // The brew's readings, oldest first; empty (and said) on a fault.
    std::vector<Reading> readings(const BrewKey& brew);
    // Each returns false after showing why it failed.
    // For each brew, the gravities of the `days` days up to its latest
    // reading, oldest first, in the order of `brews`. All empty when there
    // is no database yet (none is made for this) or on a fault, which is
    // said once until a read succeeds again: the Cellar asks after every
    // change.
    std::vector<std::vector<GravityPoint>> recentgravities(const std::vector<BrewKey>& brews, int days);
    bool add(const std::vector<Reading>& readings, std::vector<std::size_t>* added = nullptr);
    bool update(const Reading& reading);
    bool remove(const std::vector<Reading>& readings);
    bool relink(const BrewKey& from, const BrewKey& to);

    // Copies the database to `target` for a snapshot of the data file,
    // after SQLite's full check: a damaged database is kept aside and a new
    // one started (and said), and nothing is copied then. Without a
    // database (no readings yet) nothing is copied either. The reason when
    // the copy failed.
    Status keepcopy(const std::string& target);
    // Puts the readings of the database `source` in place of these, after
    // copying these to `keep`: a restore, and its undo. False after showing
    // why it failed, with the readings as they were.
    bool replacewith(const std::string& source, const std::string& keep);
    // True when there is a database, open or on disk.
    bool exists() const;

signals:
    // The readings of `brew` changed.
    void changed(const BrewKey& brew);
    // Readings changed and which ones is not known: another program (the
    // receiver running on its own) wrote some, or a restore, its undo or a
    // damaged database started anew replaced them all.
    void changedelsewhere();

private:
    std::string databasename() const;
    // Takes the store just opened, and shows what the user should know of it.
    bool adoptforcopy(StoreOpening& opening, BusyCursor& busy);
    void adopt(StoreOpening& opening);
    bool report(const StoreStatus& status);
    // Asks the database whether another program wrote to it.
    void lookelsewhere();

    std::function<std::string()> datafilename_;
    Messages& messages_;
    std::unique_ptr<ReadingStore> store_;
    bool failed_ = false; // an open failed: said once until close()
    bool readfailed_ = false; // the last recentgravities failed, and said so
    std::int64_t seenversion_ = -1; // the database's data version last looked at
};
