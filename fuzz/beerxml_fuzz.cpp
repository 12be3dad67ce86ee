// BeerXML from other programs: any bytes are read without a crash, within
// bounded depth and memory; the brews read are exported as BeerXML and read
// again to the same brews.
#include <QBuffer>
#include <QByteArray>

#include "importsupport.h"
#include "interchange/beerxmlwriter.h"
#include "interchange/importfile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string document = fuzzdocument(data, size);
    const ImportResult first
        = readimportdata(QByteArray(document.data(), qsizetype(document.size())), true, FormatSettings());
    if (!first.ok() || first.brews.empty())
        return 0;
    const RecordList brews = importedlist(first);
    QByteArray exported;
    QBuffer buffer(&exported);
    buffer.open(QIODevice::WriteOnly);
    if (!writebeerxml(buffer, brewpointers(brews), true))
        fuzzfinding("the brews could not be exported");
    const ImportResult again = readimportdata(exported, true, FormatSettings());
    if (!again.ok())
        fuzzfinding("the export of imported brews did not read");
    if (!samebrews(brews, importedlist(again), 0))
        fuzzfinding("the brews changed between export and import");
    return 0;
}
