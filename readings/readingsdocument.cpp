#include "readings/readingsdocument.h"

#include <QFileInfo>
#include <QTimer>

#include <algorithm>
#include <chrono>

#include "base/messages.h"
#include "platform/qtext.h"

namespace {

constexpr std::chrono::milliseconds lookinterval { 30000 };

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

ReadingStore* ReadingsDocument::store()
{
    if (store_ || failed_)
        return store_.get();
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    StoreOpening opening = openreadingstore(
        readingsdatabasename(datafilename_()), std::chrono::duration_cast<std::chrono::seconds>(now).count());
    if (!opening.notice.empty())
        messages_.showmsg(opening.notice);
    if (!opening.store) {
        failed_ = true;
        messages_.showmsg("The fermentation readings cannot be opened.", opening.error);
    }
    store_ = std::move(opening.store);
    return store_.get();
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
    if (brews.empty() || (!store_ && !QFileInfo::exists(toqs(readingsdatabasename(datafilename_())))))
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
