// Matching the brews of two versions of a brew log by batch number.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "records/recordlist.h"

inline constexpr std::size_t nopartner = SIZE_MAX;

struct Pairing {
    // For each brew of the first list asked about, the index of its partner
    // in the second list, or nopartner.
    std::vector<std::size_t> partner;
    // For each brew of the whole second list, whether it has a partner.
    std::vector<bool> taken;
};

// Pairs brews under the same batch number: identical brews first, then, when
// `identicalonly` is false, the rest in list order. `aindex` and `bindex` say
// which brews of `a` and `b` take part; `partner` follows `aindex`. Linear in
// the number of brews, however many share a number.
Pairing pairbrews(const RecordList& a, const std::vector<std::size_t>& aindex, const RecordList& b,
    const std::vector<std::size_t>& bindex, bool identicalonly);

// Every brew of both lists, identical first, then in list order.
Pairing pairbrews(const RecordList& a, const RecordList& b);

// 0, 1, ..., count - 1.
std::vector<std::size_t> allindexes(std::size_t count);
