// The record list: the brews in list order. Each brew has an id that stays
// with it for the session, and a record that stays at one address while the
// brew moves through the list or out of it and back (a sort, a delete and its
// undo). A loaded file's records sit in blocks read in place from the file;
// brews added later are records of their own.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "records/tbaccrec.h"

// A brew's id for the session; never stored in the data file. 0 is no brew.
using BrewId = std::uint64_t;
inline constexpr BrewId nobrew = 0;

// A brew in the list: its record, which it reads like a pointer to, and its id.
class BrewRef {
public:
    BrewRef(tbaccrec* rec, BrewId id)
        : rec_(rec)
        , id_(id)
    {
    }
    tbaccrec* get() const { return rec_; }
    tbaccrec* operator->() const { return rec_; }
    tbaccrec& operator*() const { return *rec_; }
    BrewId id() const { return id_; }

private:
    tbaccrec* rec_;
    BrewId id_;
};

class RecordList {
public:
    using const_iterator = std::vector<BrewRef>::const_iterator;

    RecordList() = default;
    RecordList(RecordList&&) noexcept = default;
    RecordList& operator=(RecordList&&) noexcept = default;
    RecordList(const RecordList&) = delete;
    RecordList& operator=(const RecordList&) = delete;

    const_iterator begin() const { return order_.begin(); }
    const_iterator end() const { return order_.end(); }
    std::size_t size() const { return order_.size(); }
    bool empty() const { return order_.empty(); }
    const BrewRef& operator[](std::size_t position) const { return order_[position]; }
    const BrewRef& front() const { return order_.front(); }
    const BrewRef& back() const { return order_.back(); }
    void reserve(std::size_t count) { order_.reserve(count); }

    // Appends a record that the list takes over; returns the brew's id.
    BrewId push_back(std::unique_ptr<tbaccrec> rec);
    // Appends the first `count` records of a block that the list takes over.
    void appendblock(std::unique_ptr<tbaccrec[]> block, std::size_t count);

    // The position of the brew in the list, or nothing when it is not listed.
    std::optional<std::size_t> find(BrewId id) const;
    // Takes the brew out of the list and gives the position it had; nothing
    // when it is not listed. Its record stays with the list for putback().
    std::optional<std::size_t> remove(BrewId id);
    // Puts a brew taken out back at `position`, or at the end when the list
    // is shorter; false when it was not taken out of this list.
    bool putback(BrewId id, std::size_t position);
    // The record of a brew in the list or taken out of it; null for another.
    tbaccrec* record(BrewId id) const;

    // Brings the list into a new order: positions[i] is the 1-based position
    // of the brew that goes to place i. Linear. When `positions` is not an
    // arrangement of 1 .. size(), nothing moves and the result is false.
    bool reorder(const std::vector<int>& positions);

private:
    std::vector<BrewRef> order_;
    std::vector<BrewRef> removed_; // taken out, kept for undo
    std::vector<std::unique_ptr<tbaccrec[]>> blocks_;
    std::vector<std::unique_ptr<tbaccrec>> singles_;
};

// A new id, never given before in this run of the program.
BrewId newbrewid();

// One value for every field a brew is created from. Texts are single-byte
// (Windows-1252) text as stored in the record; every field starts not given.
struct BrewFields {
    std::int32_t num = notgivenint;
    std::string kit;
    TDateTime down = nodate;
    TDateTime bottled = nodate;
    std::int32_t days = 0;
    double alc = notgivenreal;
    TDateTime minub = nodate;
    TDateTime maxub = nodate;
    std::string brewsugar;
    double kgused = notgivenreal;
    double water = notgivenreal;
    std::string yeast;
    std::int32_t origgrav = notgivenint;
    std::string primingsugar;
    double pskgused = notgivenreal;
    std::int32_t finalgrav = notgivenint;
    std::int32_t days1 = notgivenint;
    std::int32_t days2 = notgivenint;
    double brewtemp = notgivenreal;
    std::string add1, add2, add3, add4, add5;
    std::string batchname;
    std::int32_t appearance = 0;
    std::int32_t aroma = 0;
    std::int32_t taste = 0;
    std::string notes;
    std::int32_t recordtype = kindKit;
    std::string extracts;
    double fermkgused = notgivenreal;
};

// A zero-filled record holding the given values.
std::unique_ptr<tbaccrec> makerecord(const BrewFields& fields);
// Builds a record from the values and appends it to the end of the list.
tbaccrec& createnewrec(RecordList& list, const BrewFields& fields);
// Reads every field of a record back into values.
BrewFields recordfields(const tbaccrec& rec);

// The record start-up shows while there is no data file; dated `now`.
BrewFields examplerecord(TDateTime now);
