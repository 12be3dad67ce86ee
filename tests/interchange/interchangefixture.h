// Brews, files and documents for the exchange tests.
#pragma once

#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>

#include <filesystem>
#include <string>
#include <vector>

#include "interchange/beerxmlwriter.h"
#include "interchange/importfile.h"
#include "records/datafile.h"
#include "records/recordlist.h"
#include "reports/csvexport.h"
#include "reports/reportfixture.h"
#include "support/fakemessages.h"

// A brew with every field given, for the tests to change one at a time.
inline BrewFields fullbrew()
{
    BrewFields f;
    f.num = 12;
    f.kit = "Coopers Real Ale";
    f.down = 45352; // 2024-03-01
    f.bottled = 45366;
    f.alc = 4.8;
    f.minub = 45380;
    f.maxub = 45731;
    f.brewsugar = "Dextrose";
    f.kgused = 1;
    f.water = 23;
    f.yeast = "Safale S-04";
    f.origgrav = 1046;
    f.primingsugar = "Coopers sugar drops";
    f.pskgused = 0.18;
    f.finalgrav = 1010;
    f.days1 = 10;
    f.days2 = 7;
    f.brewtemp = 20.5;
    f.add1 = "Irish moss";
    f.add2 = "Cascade hops 25 g (dry hop)";
    f.batchname = "Summer session";
    f.appearance = 5;
    f.aroma = 6;
    f.taste = 30;
    // The notes use CRLF line breaks, so the mapping tests can see them turned into LF and back.
    f.notes = "Great head.\r\nBest after six weeks.";
    f.recordtype = kindModifiedKit;
    // Each extract line ends in a weight the mapping reads from the text: 1.5 kg and 250 g.
    f.extracts = "Light dry malt extract 1.5 kg\r\nCrystal malt steep 250 g";
    // 1.75 is 1.5 + 0.25, the sum of the weights written in the extract lines.
    f.fermkgused = 1.75;
    return f;
}

// Adds each brew with createnewrec, in the order given.
inline RecordList listof(const std::vector<BrewFields>& brews)
{
    RecordList list;
    for (const BrewFields& f : brews)
        createnewrec(list, f);
    return list;
}

inline std::vector<const tbaccrec*> pointers(const RecordList& list)
{
    return brewpointers(list);
}

// Writes BeerXML into an in-memory buffer. A failed write fails the calling test but still returns
// whatever bytes were written.
inline QByteArray beerxmlof(const RecordList& list, bool metric = true)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(writebeerxml(buffer, pointers(list), metric));
    return data;
}

// Collects the CSV report for `list` as one string, built through pageof from the report lines
// writecsv produces.
inline std::string csvof(const RecordList& list, const FormatSettings& fs)
{
    return pageof([&](ReportLines& out) { writecsv(out, list, fs); });
}

// The length is passed explicitly, so zero bytes inside `text` are copied too.
inline QByteArray bytes(const std::string& text)
{
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

// The brews of the 300-brew sample in tests/data; a failed test and none
// when it is missing or cannot be read.
inline RecordList samplebrews300()
{
    // MALVORA_SOURCE_DIR comes from the build, and the sample is opened read-only so the test
    // never writes to it.
    const std::string sample = std::string(MALVORA_SOURCE_DIR) + "/tests/data/malvora-300.dat";
    LoadResult read = DataFile(sample).load(Opening::readonly);
    EXPECT_TRUE(read.status.isok()) << sample << ": " << read.status.message() << " " << read.status.detail();
    return read.loaded ? std::move(read.loaded->records) : RecordList();
}

inline std::string fixture(const std::string& name)
{
    return std::string(MALVORA_SOURCE_DIR) + "/tests/interchange/fixtures/" + name;
}
