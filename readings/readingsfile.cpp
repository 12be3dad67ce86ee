/*
 * Reads a readings file for an import, names its source, stores imported readings under one brew
 * and writes a brew's readings as CSV. loadreadingsfile stops at the first fault and puts its
 * reason in error: the size cannot be had, the file is over the limit, it cannot be read, or it
 * has no rows. Otherwise the table is filled and its layout guessed from the first row alone.
 */
#include "readings/readingsfile.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "readings/readingsexport.h"
#include "records/wholefile.h"

ReadingsFile loadreadingsfile(const std::string& path)
{
    ReadingsFile file;
    std::error_code code;
    const auto size = std::filesystem::file_size(path, code);
    if (code) {
        file.error = "Cannot open \"" + path + "\": " + code.message();
        return file;
    }
    if (size > maxreadingsfilebytes) {
        file.error = "\"" + path + "\" is too large for a readings file.";
        return file;
    }
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A file that cannot be opened leaves the stream failed without reaching its end, and is
    // caught here; the size check alone does not show that it can be read.
    if (!in && !in.eof()) {
        file.error = "Cannot read \"" + path + "\".";
        return file;
    }
    file.table = readdelimited(bytes);
    if (file.table.rows.empty()) {
        file.error = "\"" + path + "\" is empty.";
        return file;
    }
    file.layout = guessreadingslayout(file.table.rows.front());
    return file;
}

std::string readingsfilesource(const std::string& path)
{
    return std::filesystem::path(path).filename().string();
}

StoreStatus storeimported(
    ReadingStore& store, std::vector<Reading> readings, const BrewKey& brew, std::size_t& added)
{
    // Every reading is given to this brew, whatever brew it named before, and added counts those
    // the store took.
    for (Reading& reading : readings)
        reading.brew = brew;
    return store.addall(readings, added);
}

StoreStatus exportreadings(const ReadingStore& store, const BrewKey& brew, const std::string& path)
{
    std::vector<Reading> readings;
    if (StoreStatus status = store.readings(brew, readings); !status.ok())
        return status;
    if (const Status written = writewholefile(realfileops(), path, readingscsv(readings)); !written.isok())
        return { "Cannot write \"" + path + "\": " + written.detail() };
    return {};
}
