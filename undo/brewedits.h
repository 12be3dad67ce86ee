// The record-list steps that undo and redo are made of. A brew is found by
// its record's address, which stays the same while the record moves through
// the list (a sort) or out of it and back (a delete and its undo).
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "records/recordlist.h"

// The position of `rec` in the list, or nothing.
std::optional<std::size_t> findrecord(const RecordList& list, const tbaccrec* rec);

// Takes `rec` out of the list; `position` is where it was. Null when it is
// not in the list.
std::unique_ptr<tbaccrec> takerecord(RecordList& list, const tbaccrec* rec, std::size_t& position);

// Puts a record back at `position`, or at the end when the list is shorter.
void putrecord(RecordList& list, std::unique_ptr<tbaccrec> rec, std::size_t position);

// How a command names a brew in its caption: "brew 42", or by its name in
// quotes when it has no number ("brew \"Pale ale\""), UTF-8.
std::string brewlabel(const tbaccrec& rec);
