#include "brewlog/brewlog.h"

#include <algorithm>
#include <utility>

#include "base/messages.h"
#include "brewlog/brewlogobserver.h"

namespace {

// Collects what the data file reports: the first message is the failure (or
// a notice when the operation went through), the rest are notices.
class CollectedMessages : public Messages {
public:
    void showmsg(const std::string& message, const std::string& detail, const std::string&) override
    {
        said.push_back(Status::failed(message, detail));
    }
    bool askyesno(const std::string&, const std::string&) override { return false; }
    Answer askyesnocancel(const std::string&, const std::string&) override { return Answer::cancel; }
    void plainmsg(const std::string& text) override { said.push_back(Status::failed(text)); }

    Status first() const { return said.empty() ? Status::failed("File read error") : said.front(); }

    std::vector<Status> said;
};

} // namespace

BrewLog::BrewLog(std::string path, FileOps& ops)
    : path_(std::move(path))
    , datafile_(path_, ops)
    , snapshots_(path_, ops)
{
}

BrewLog::~BrewLog() = default;

Status BrewLog::load()
{
    CollectedMessages messages;
    std::optional<LoadedFile> loaded = datafile_.load(messages);
    if (!loaded)
        return messages.first();
    setcontents(std::move(*loaded));
    return Status::ok();
}

void BrewLog::setcontents(BrewLogContents contents)
{
    swapcontents(contents);
    modified_ = false;
}

SaveOutcome BrewLog::save(std::string shoppinglist, const SaveOptions& options)
{
    SaveOutcome outcome;
    if (const std::string problem = snapshots_.beforesave(options.now, options.snapshotdays);
        !problem.empty())
        outcome.snapshot
            = Status::failed("Warning: could not take today's snapshot of the data file", problem);
    contents_.shoppinglist = std::move(shoppinglist);
    CollectedMessages messages;
    if (datafile_.save(contents_.records, contents_.shoppinglist, options.createbackups, messages)) {
        modified_ = false;
        outcome.notices = std::move(messages.said);
    } else if (messages.said.empty()) {
        outcome.saved = Status::failed("File write error");
    } else {
        outcome.saved = messages.said.back();
        messages.said.pop_back();
        outcome.notices = std::move(messages.said);
    }
    return outcome;
}

Status BrewLog::readsnapshot(const std::string& path, BrewLogContents& into) const
{
    CollectedMessages messages;
    std::optional<LoadedFile> loaded = DataFile(path).load(messages);
    if (!loaded)
        return messages.first();
    into = std::move(*loaded);
    return Status::ok();
}

Status BrewLog::keepcurrentfile(TDateTime now)
{
    if (const std::string problem = snapshots_.take(now); !problem.empty())
        return Status::failed("The current data file could not be kept as a snapshot.", problem);
    return Status::ok();
}

void BrewLog::swapcontents(BrewLogContents& contents)
{
    if (observer_)
        observer_->beginreset();
    std::swap(contents_, contents);
    modified_ = true;
    if (observer_)
        observer_->endreset();
}

BrandTally BrewLog::brandinfo()
{
    return getbrandinfo(contents_.records);
}

std::vector<BrewId> BrewLog::add(std::vector<std::unique_ptr<tbaccrec>> brews)
{
    std::vector<BrewId> ids;
    if (brews.empty())
        return ids;
    ids.reserve(brews.size());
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
    const std::optional<std::size_t> at = contents_.records.find(id);
    if (!at)
        return std::nullopt;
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
    if (contents_.records.find(id) || !contents_.records.record(id))
        return false;
    const std::size_t at = std::min(position, contents_.records.size());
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
    std::swap(*contents_.records[*at], other);
    modified_ = true;
    if (observer_)
        observer_->changed(*at);
    return true;
}

bool BrewLog::reorder(const std::vector<int>& positions)
{
    if (observer_)
        observer_->beginreorder();
    const bool moved = contents_.records.reorder(positions);
    if (observer_)
        observer_->endreorder();
    return moved;
}
