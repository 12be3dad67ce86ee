// The readings database the readings benchmarks measure with: 100,000 brews
// and 2,000,000 readings, one brew with 20,000 of them (two weeks at one a
// minute). Built once into a file that later runs reuse.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "readings/isotime.h"
#include "readings/readingstore.h"

namespace readingsbench {

constexpr int brews = 100000;
constexpr int readingcount = 2000000;
constexpr int bigbrewreadings = 20000;
const BrewKey bigbrew { 1, "2026-11-30" };
const UtcSeconds start = utcseconds(2026, 11, 30, 18, 0, 0);

inline BrewKey brewkey(int i)
{
    return i == 0 ? bigbrew : BrewKey { i + 1, "2020-01-01" };
}

inline std::vector<BrewKey> allbrews()
{
    std::vector<BrewKey> keys;
    for (int i = 0; i < brews; ++i)
        keys.push_back(brewkey(i));
    return keys;
}

// A fermentation's gravity after `minutes`: from 1.050 down to 1.010.
inline double gravityafter(int minutes)
{
    return 1.010 + 0.040 / (1.0 + minutes / 2000.0);
}

inline std::unique_ptr<ReadingStore> openbase(const std::string& path)
{
    const bool built = std::filesystem::exists(path);
    StoreOpening opening = openreadingstore(path, start);
    if (!opening.store) {
        std::fprintf(stderr, "%s\n", opening.error.c_str());
        std::exit(1);
    }
    if (built)
        return std::move(opening.store);
    std::printf("Building %s (once)...\n", path.c_str());
    std::vector<Reading> batch;
    const auto flush = [&] {
        std::size_t added = 0;
        if (!opening.store->addall(batch, added).ok())
            std::exit(1);
        batch.clear();
    };
    for (int m = 0; m < bigbrewreadings; ++m)
        batch.push_back({ newreadingid(start + m * 60), bigbrew, start + m * 60, gravityafter(m), 19.5,
            "iSpindel001", "" });
    const int rest = (readingcount - bigbrewreadings) / (brews - 1);
    for (int i = 1; i < brews; ++i) {
        for (int r = 0; r < rest; ++r)
            batch.push_back({ newreadingid(start - 400 * 86400 + r * 43200), brewkey(i),
                start - 400 * 86400 + r * 43200, gravityafter(r * 720), std::nullopt, "typed", "" });
        if (batch.size() >= 200000)
            flush();
    }
    flush();
    return std::move(opening.store);
}

} // namespace readingsbench
