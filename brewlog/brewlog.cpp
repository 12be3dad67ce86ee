/*
 * Keeps the brew list and shopping list in memory and reaches the data file through a DataFile and
 * a SnapshotFolder made for the current path. Reads go through readfile() and takeloaded(); a save
 * may take a snapshot first and then writes through the DataFile. Each method that changes the
 * list calls beforechange_ before it touches contents_, then wraps the change in the observer's
 * begin and end calls. exchange() sends a single changed() call instead. Methods that find nothing
 * to do return before calling anything.
 */
#include "brewlog/brewlog.h"

#include <algorithm>
#include <utility>

#include "brewlog/brewlogobserver.h"

// path_ is declared before both helpers, so it is already set when they are built from it.
BrewLog::BrewLog(std::string path, FileOps& ops)
    : path_(std::move(path))
    , datafile_(std::in_place, path_, ops)
    , snapshots_(std::in_place, path_, ops)
{
}

BrewLog::~BrewLog() = default;

void BrewLog::setpath(std::string path, FileOps& ops)
{
    // The path is set first so the rebuilt helpers use the new one; the brews held are left alone.
    path_ = std::move(path);
    datafile_.emplace(path_, ops);
    snapshots_.emplace(path_, ops);
}

Status BrewLog::load()
{
    return takeloaded(readfile());
}

LoadResult BrewLog::readfile()
{
    return datafile_->load();
}

Status BrewLog::takeloaded(LoadResult read)
{
    // A failed read returns its status with the contents and modified_ untouched.
    if (!read.status.isok())
        return read.status;
    setcontents(std::move(*read.loaded));
    return Status::ok();
}

void BrewLog::setcontents(BrewLogContents contents)
{
    // swapcontents() marks the log modified, so the flag is cleared again: what is held now is
    // exactly what was read. The old contents end up in the local and are dropped.
    swapcontents(contents);
    modified_ = false;
}

SaveOutcome BrewLog::save(std::string shoppinglist, const SaveOptions& options)
{
    SaveOutcome outcome;
    // A failed snapshot is only recorded in the outcome; the save goes on.
    if (const Status taken = snapshots_->beforesave(options.now, options.snapshotdays); !taken.isok())
        outcome.snapshot
            = Status::failed("Warning: could not take today's snapshot of the data file", taken.message());
    // The shopping list is held from here on, even if the write below fails.
    contents_.shoppinglist = std::move(shoppinglist);
    SaveResult saved = datafile_->save(contents_.records, contents_.shoppinglist, options.createbackups);
    for (std::string& notice : saved.notices)
        outcome.notices.push_back(Status::failed(std::move(notice)));
    outcome.saved = saved.status;
    // Only a successful write clears modified_, so a failed save leaves the changes counted as
    // unsaved.
    if (saved.status.isok())
        modified_ = false;
    return outcome;
}

Status BrewLog::readsnapshot(const std::string& path, BrewLogContents& into) const
{
    // Only read: a snapshot marked read-only restores.
    LoadResult read = DataFile(path).load(Opening::readonly);
    if (!read.status.isok())
        return read.status;
    into = std::move(*read.loaded);
    return Status::ok();
}

Status BrewLog::keepcurrentfile(TDateTime now)
{
    if (const Status taken = snapshots_->take(now); !taken.isok())
        return Status::failed("The current data file could not be kept as a snapshot.", taken.message());
    return Status::ok();
}

void BrewLog::swapcontents(BrewLogContents& contents)
{
    if (beforechange_)
        beforechange_();
    if (observer_)
        observer_->beginreset();
    std::swap(contents_, contents);
    modified_ = true;
    if (observer_)
        observer_->endreset();
}

// The tally trims kit names in place; a change is announced only when one
// needs it, so that opening the editor does not count as changing the brews.
BrandTally BrewLog::brandinfo()
{
    // Scans first, so beforechange_ runs only when some kit name would actually lose characters to
    // trimming.
    const bool trims
        = std::any_of(contents_.records.begin(), contents_.records.end(), [](const BrewRef& brew) {
              const std::string_view kit = shortstringview(brew->kit);
              return trimmedkit(kit).size() != kit.size();
          });
    if (trims && beforechange_)
        beforechange_();
    return getbrandinfo(contents_.records);
}

std::vector<BrewId> BrewLog::add(std::vector<std::unique_ptr<tbaccrec>> brews)
{
    std::vector<BrewId> ids;
    // An empty batch returns without any callback or change to modified_.
    if (brews.empty())
        return ids;
    ids.reserve(brews.size());
    if (beforechange_)
        beforechange_();
    // New rows start at the current end: with 10 brews and 3 added, begininsert(10, 3) announces
    // rows 10 to 12.
    const std::size_t first = contents_.records.size();
    if (observer_)
        observer_->begininsert(first, brews.size());
    for (auto& rec : brews)
        ids.push_back(contents_.records.push_back(std::move(rec)));
    modified_ = true;
    if (observer_)
        observer_->endinsert();
    return ids;
}

std::optional<std::size_t> BrewLog::remove(BrewId id)
{
    // Looked up before any callback, so an unlisted id leaves everything as it was.
    const std::optional<std::size_t> at = contents_.records.find(id);
    if (!at)
        return std::nullopt;
    if (beforechange_)
        beforechange_();
    if (observer_)
        observer_->beginremove(*at);
    contents_.records.remove(id);
    modified_ = true;
    if (observer_)
        observer_->endremove();
    return at;
}

bool BrewLog::putback(BrewId id, std::size_t position)
{
    // Refused while the id is still listed, or when record(id) has nothing kept for it.
    if (contents_.records.find(id) || !contents_.records.record(id))
        return false;
    // The position is clamped to the list's end: position 50 in a list of 8 brews puts it at 8.
    const std::size_t at = std::min(position, contents_.records.size());
    if (beforechange_)
        beforechange_();
    if (observer_)
        observer_->begininsert(at, 1);
    contents_.records.putback(id, at);
    modified_ = true;
    if (observer_)
        observer_->endinsert();
    return true;
}

bool BrewLog::exchange(BrewId id, tbaccrec& other)
{
    const std::optional<std::size_t> at = contents_.records.find(id);
    if (!at)
        return false;
    if (beforechange_)
        beforechange_();
    // The fields are swapped through the list's pointer, so the brew keeps its id while `other`
    // receives the old fields an undo needs.
    std::swap(*contents_.records[*at], other);
    modified_ = true;
    if (observer_)
        observer_->changed(*at);
    return true;
}

bool BrewLog::reorder(const std::vector<int>& positions)
{
    if (beforechange_)
        beforechange_();
    if (observer_)
        observer_->beginreorder();
    // The observer's end call runs whether or not reorder() moved anything.
    const bool moved = contents_.records.reorder(positions);
    if (observer_)
        observer_->endreorder();
    return moved;
}
