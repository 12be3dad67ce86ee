// The data file: any bytes are loaded; a file that loads is saved, and the
// saved file loads again to the same brews and shopping list.
#include <cstdint>
#include <cstring>

#include "fuzzsupport.h"
#include "records/datafile.h"

namespace {

bool samerecords(const RecordList& a, const RecordList& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::memcmp(a[i].get(), b[i].get(), sizeof(tbaccrec)) != 0)
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string path = writefuzzfile("malvora.dat", { reinterpret_cast<const char*>(data), size });
    DataFile file(path);
    const auto loaded = file.load().loaded;
    if (!loaded)
        return 0;
    const std::string saved = (fuzzfolder() / "saved.dat").string();
    DataFile copy(saved);
    if (!copy.save(loaded->records, loaded->shoppinglist, false).status.isok())
        fuzzfinding("a loaded file could not be saved");
    DataFile again(saved);
    const auto reloaded = again.load().loaded;
    if (!reloaded)
        fuzzfinding("a saved file did not load");
    if (!samerecords(loaded->records, reloaded->records))
        fuzzfinding("the brews changed between save and reload");
    if (loaded->shoppinglist != reloaded->shoppinglist)
        fuzzfinding("the shopping list changed between save and reload");
    return 0;
}
