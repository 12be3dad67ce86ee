#include "readings/readingsdocument.h"

#include <QTimer>

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "base/messages.h"
#include "base/nativepath.h"
#include "platform/busycursor.h"

namespace {

constexpr std::chrono::milliseconds lookinterval { 30000 };

UtcSeconds nowseconds()
{
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::seconds>(now).count();
}

} // namespace

ReadingsDocument::ReadingsDocument(
    std::function<std::string()> datafilename, Messages& messages, QObject* parent)
    : QObject(parent)
    , datafilename_(std::move(datafilename))
    , messages_(messages)
{
    // The receiver may run as a program of its own beside the window: what
    // it adds shows within half a minute.
    auto* timer = new QTimer(this);
    timer->setInterval(lookinterval);
    connect(timer, &QTimer::timeout, this, &ReadingsDocument::lookelsewhere);
    timer->start();
}

void ReadingsDocument::lookelsewhere()
{
    if (!store_)
        return;
    const std::int64_t version = store_->dataversion();
    if (version != seenversion_ && seenversion_ != -1)
        emit changedelsewhere();
    seenversion_ = version;
}

ReadingsDocument::~ReadingsDocument() = default;

std::string ReadingsDocument::databasename() const
{
    return readingsdatabasename(datafilename_());
}

void ReadingsDocument::adopt(StoreOpening& opening)
{
    if (!opening.notice.empty())
        messages_.showmsg(opening.notice);
    store_ = std::move(opening.store);
    seenversion_ = -1;
}

ReadingStore* ReadingsDocument::store()
{
    if (store_ || failed_)
        return store_.get();
    StoreOpening opening = openreadingstore(databasename(), nowseconds());
    adopt(opening);
    if (!store_) {
        failed_ = true;
        messages_.showmsg("The fermentation readings cannot be opened.", opening.error);
    }
    return store_.get();
}

bool ReadingsDocument::exists() const
{
    std::error_code code;
    return store_ || std::filesystem::exists(nativepath(databasename()), code);
}

// Each page of the file is read here, before each snapshot (the day's first
// save, a restore, a merge): a database damaged since it was opened is found
// before it spoils a snapshot, and kept aside.
Status ReadingsDocument::keepcopy(const std::string& target)
{
    if (!exists())
        return Status::ok();
    BusyCursor busy; // the check and the copy read the whole file
    if (!store_) {
        StoreOpening opening = openreadingstore(databasename(), nowseconds());
        if (!adoptforcopy(opening, busy))
            return Status::failed(opening.error);
        if (!opening.aside.empty())
            return Status::ok(); // the new database holds nothing to keep
    }
    if (const StoreStatus checked = store_->checkintegrity(); !checked.ok()) {
        if (!checked.damaged)
            return Status::failed(checked.error); // busy or unreadable now: kept as it is
        close();
        StoreOpening opening = openreadingstore(databasename(), nowseconds(), IntegrityCheck::full);
        if (!adoptforcopy(opening, busy))
            return Status::failed(opening.error);
        if (!opening.aside.empty())
            return Status::ok(); // the new database holds nothing to keep
    }
    if (const StoreStatus copied = store_->backupto(target); !copied.ok())
        return Status::failed(copied.error);
    return Status::ok();
}

// Takes the store that keepcopy() opened; false when there is none. A
// database kept aside as damaged is said, and every view follows.
bool ReadingsDocument::adoptforcopy(StoreOpening& opening, BusyCursor& busy)
{
    if (!opening.notice.empty())
        busy.restore(); // the message is read with the usual cursor
    adopt(opening);
    if (store_ && !opening.aside.empty())
        emit changedelsewhere();
    return store_ != nullptr;
}

bool ReadingsDocument::replacewith(const std::string& source, const std::string& keep)
{
    ReadingStore* opened = store();
    if (!opened)
        return false;
    BusyCursor busy; // two copies of the whole database
    StoreStatus status = opened->backupto(keep);
    if (status.ok())
        status = opened->restorefrom(source);
    busy.restore();
    if (!status.ok()) {
        messages_.showmsg("The fermentation readings could not be restored.", status.error);
        return false;
    }
    emit changedelsewhere();
    return true;
}

void ReadingsDocument::close()
{
    store_.reset();
    seenversion_ = -1;
    failed_ = false;
    readfailed_ = false;
}

bool ReadingsDocument::report(const StoreStatus& status)
{
    if (!status.ok())
        messages_.showmsg("The fermentation readings could not be changed.", status.error);
    return status.ok();
}

std::vector<Reading> ReadingsDocument::readings(const BrewKey& brew)
{
    std::vector<Reading> out;
    if (ReadingStore* opened = store(); opened) {
        const StoreStatus status = opened->readings(brew, out);
        if (!status.ok())
            messages_.showmsg("The fermentation readings could not be read.", status.error);
    }
    return out;
}

std::vector<std::vector<GravityPoint>> ReadingsDocument::recentgravities(
    const std::vector<BrewKey>& brews, int days)
{
    std::vector<std::vector<GravityPoint>> out(brews.size());
    if (brews.empty() || !exists())
        return out;
    ReadingStore* opened = store();
    if (!opened)
        return out;
    const StoreStatus status = opened->recentgravities(brews, days, out);
    if (!status.ok()) {
        if (!readfailed_)
            messages_.showmsg("The fermentation readings could not be read.", status.error);
        out.assign(brews.size(), {});
    }
    readfailed_ = !status.ok();
    return out;
}

bool ReadingsDocument::add(const std::vector<Reading>& readings, std::vector<std::size_t>* added)
{
    ReadingStore* opened = store();
    if (!opened)
        return false;
    std::size_t count = 0;
    if (!report(opened->addall(readings, count, added)))
        return false;
    std::vector<BrewKey> brews;
    for (const Reading& reading : readings)
        if (std::find(brews.begin(), brews.end(), reading.brew) == brews.end())
            brews.push_back(reading.brew);
    for (const BrewKey& brew : brews)
        emit changed(brew);
    return true;
}

bool ReadingsDocument::update(const Reading& reading)
{
    ReadingStore* opened = store();
    if (!opened || !report(opened->update(reading)))
        return false;
    emit changed(reading.brew);
    return true;
}

bool ReadingsDocument::remove(const std::vector<Reading>& readings)
{
    ReadingStore* opened = store();
    if (!opened)
        return false;
    for (const Reading& reading : readings)
        if (!report(opened->remove(reading.id)))
            return false;
    if (!readings.empty())
        emit changed(readings.front().brew);
    return true;
}

bool ReadingsDocument::relink(const BrewKey& from, const BrewKey& to)
{
    ReadingStore* opened = store();
    if (!opened || !report(opened->relink(from, to)))
        return false;
    emit changed(from);
    emit changed(to);
    return true;
}
