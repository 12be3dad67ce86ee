// The stored settings: any values are read over the defaults; what is
// written then reads back to the same settings and writes the same values.
//   input: lines "name=value"; a value is stored as binary when the line
//   starts with '*'.
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzzsupport.h"
#include "mainform/settings.h"
#include "tests/mainform/memorystore.h"

namespace {

void fill(MemoryStore& store, std::string_view input)
{
    while (!input.empty()) {
        const std::size_t end = std::min(input.find('\n'), input.size());
        std::string_view line = input.substr(0, end);
        input.remove_prefix(std::min(end + 1, input.size()));
        const bool binary = !line.empty() && line.front() == '*';
        if (binary)
            line.remove_prefix(1);
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos)
            continue;
        auto& values = binary ? store.binaries : store.strings;
        values[std::string(line.substr(0, equals))] = std::string(line.substr(equals + 1));
    }
}

void roundtrip(MemoryStore& from, MemoryStore& to, Settings& settings, WindowPlace& place)
{
    readsettings(from, settings, place);
    if (!writesettings(to, settings, place))
        fuzzfinding("a writable store was not written");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    MemoryStore stored;
    fill(stored, { reinterpret_cast<const char*>(data), size });
    Settings first;
    WindowPlace firstplace;
    MemoryStore written;
    roundtrip(stored, written, first, firstplace);
    Settings second;
    WindowPlace secondplace;
    MemoryStore rewritten;
    roundtrip(written, rewritten, second, secondplace);
    if (written.strings != rewritten.strings || written.binaries != rewritten.binaries)
        fuzzfinding("written settings do not read back to the same values");
    return 0;
}
