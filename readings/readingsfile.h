// Readings files on disk: reading one for an import, writing a brew's
// readings as CSV.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "readings/readingsimport.h"
#include "readings/readingstore.h"

// The largest readings file read: a year at one reading a minute is 30 MB.
inline constexpr std::size_t maxreadingsfilebytes = 256u << 20;

struct ReadingsFile {
    DelimitedText table;
    ReadingsLayout layout; // as the headings show it
    std::string error; // the file cannot be read
};

ReadingsFile loadreadingsfile(const std::string& path);

// The file's name without its folder, the source of readings that name none.
std::string readingsfilesource(const std::string& path);

// Gives the readings to `brew` and adds them, passing over those already there.
StoreStatus storeimported(
    ReadingStore& store, std::vector<Reading> readings, const BrewKey& brew, std::size_t& added);

// Writes the brew's readings to `path` as CSV.
StoreStatus exportreadings(const ReadingStore& store, const BrewKey& brew, const std::string& path);
