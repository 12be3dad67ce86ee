// CSV files as spreadsheets save them: any bytes are read without a crash,
// within bounded memory; the brews read are exported as CSV, in a locale
// with a decimal point and in one with a decimal comma, and read again to
// the same brews (reals to the 15 digits the export writes).
#include <QByteArray>

#include <algorithm>
#include <string_view>

#include "importsupport.h"
#include "interchange/csvimport.h"
#include "interchange/textencoding.h"
#include "records/fileops.h"
#include "reports/csvexport.h"
#include "reports/reportlines.h"
#include "tests/support/commadecimal.h"

namespace {

class StringFile : public WritableFile {
public:
    bool write(const void* data, std::size_t size) override
    {
        text.append(static_cast<const char*>(data), size);
        return true;
    }
    bool close() override { return true; }
    std::string text;
};

std::string csvof(const RecordList& brews, const FormatSettings& fs)
{
    StringFile file;
    ReportLines out(file);
    writecsv(out, brews, fs);
    out.close();
    return file.text;
}

bool allascii(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string document = fuzzdocument(data, size);
    const ImportResult first = readcsvbrews(document, FormatSettings());
    if (!first.ok() || first.brews.empty())
        return 0;
    const RecordList brews = importedlist(first);
    for (const FormatSettings& fs : { FormatSettings(), commadecimalsettings() }) {
        const std::string exported = csvof(brews, fs);
        // The export is in Windows-1252, as brewers' files always were. Text
        // such as "â€œ" in it is also well-formed UTF-8 ("“"), and a file
        // without a byte-order mark that reads as UTF-8 is taken as UTF-8, as
        // spreadsheets take it: such a file cannot come back byte for byte.
        if (!allascii(exported) && invalidutf8at(exported) == std::string_view::npos)
            continue;
        const ImportResult again = readcsvbrews(exported, fs);
        if (!again.ok())
            fuzzfinding("the export of imported brews did not read");
        if (!samebrews(brews, importedlist(again), 1e-14))
            fuzzfinding("the brews changed between export and import");
    }
    return 0;
}
