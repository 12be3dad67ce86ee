// Reading a file of brews to import: BeerXML or a CSV export, told apart by
// their content.
#pragma once

#include <cstdint>
#include <string>

#include "base/formatsettings.h"
#include "interchange/importedbrew.h"

class QByteArray;

// Files above this size are refused unread: 512 MiB holds well over 100,000
// brews in either format.
inline constexpr std::int64_t importsizelimit = std::int64_t(512) << 20;

// The brews of a document held in memory. `metric` says which units the
// brews get; `fs` reads the CSV numbers, and CSV dates whose order the file
// does not prove. `progress` is told how far the read has come and may stop
// it. Running out of memory is a failed read with its message, never a
// crash.
ImportResult readimportdata(
    const QByteArray& data, bool metric, const FormatSettings& fs, const ImportProgress& progress = {});

// The brews of the file at `path`.
ImportResult readimportfile(
    const std::string& path, bool metric, const FormatSettings& fs, const ImportProgress& progress = {});

// The message for a failed read: the file's name, the line, and what is wrong.
std::string importerrortext(const std::string& path, const ImportResult& result);

// The message for an import that ran out of memory.
std::string outofmemorytext();
