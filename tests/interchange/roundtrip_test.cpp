// The 300-brew sample out and back in: through BeerXML every mapped field
// and the batch number comes back, through the CSV export every field.
#include "interchange/csvimport.h"
#include "interchange/importplan.h"
#include "interchangefixture.h"
#include "tests/support/commadecimal.h"

namespace {

// Each BrewFields member is checked on its own so that a failure names the field that changed. The
// batch number num is not compared here; each caller checks it next to this call.
void expectsamebrew(const BrewFields& a, const BrewFields& b)
{
    EXPECT_EQ(a.kit, b.kit);
    EXPECT_EQ(a.down, b.down);
    EXPECT_EQ(a.bottled, b.bottled);
    EXPECT_EQ(a.alc, b.alc);
    EXPECT_EQ(a.minub, b.minub);
    EXPECT_EQ(a.maxub, b.maxub);
    EXPECT_EQ(a.brewsugar, b.brewsugar);
    EXPECT_EQ(a.kgused, b.kgused);
    EXPECT_EQ(a.water, b.water);
    EXPECT_EQ(a.yeast, b.yeast);
    EXPECT_EQ(a.origgrav, b.origgrav);
    EXPECT_EQ(a.primingsugar, b.primingsugar);
    EXPECT_EQ(a.pskgused, b.pskgused);
    EXPECT_EQ(a.finalgrav, b.finalgrav);
    EXPECT_EQ(a.days1, b.days1);
    EXPECT_EQ(a.days2, b.days2);
    EXPECT_EQ(a.brewtemp, b.brewtemp);
    EXPECT_EQ(a.add1, b.add1);
    EXPECT_EQ(a.add2, b.add2);
    EXPECT_EQ(a.add3, b.add3);
    EXPECT_EQ(a.add4, b.add4);
    EXPECT_EQ(a.add5, b.add5);
    EXPECT_EQ(a.batchname, b.batchname);
    EXPECT_EQ(a.appearance, b.appearance);
    EXPECT_EQ(a.aroma, b.aroma);
    EXPECT_EQ(a.taste, b.taste);
    EXPECT_EQ(a.notes, b.notes);
    EXPECT_EQ(a.recordtype, b.recordtype);
    EXPECT_EQ(a.extracts, b.extracts);
    EXPECT_EQ(a.fermkgused, b.fermkgused);
}

// Imports into an empty list the way the window does.
RecordList importinto(const ImportResult& read)
{
    RecordList list;
    // planimport works out the plan against the list, and applyimport carries it out on that same
    // list. Both calls must therefore get the same, here empty, list.
    applyimport(planimport(read.brews, list), list);
    return list;
}

class SampleRoundTrip : public testing::Test {
protected:
    void SetUp() override
    {
        sample = samplebrews300();
        // An ASSERT inside SetUp ends the test before its body runs, so no test works on a sample
        // of the wrong size.
        ASSERT_EQ(sample.size(), 300u);
    }
    RecordList sample;
};

} // namespace

TEST_F(SampleRoundTrip, BeerXmlKeepsEveryMappedField)
{
    const QByteArray xml = beerxmlof(sample);
    const ImportResult read = readimportdata(xml, true, FormatSettings());
    // On failure the reader's error and line number are printed to show where the parse broke off.
    ASSERT_TRUE(read.ok()) << read.error << " line " << read.line;
    ASSERT_EQ(read.brews.size(), sample.size());
    const RecordList back = importinto(read);
    for (std::size_t i = 0; i < sample.size(); ++i) {
        SCOPED_TRACE("brew " + std::to_string(i + 1));
        // Google Test only builds the streamed message when the check fails, that is when problems
        // is non-empty. front() is therefore never called on an empty list.
        EXPECT_TRUE(read.brews[i].problems.empty()) << read.brews[i].problems.front();
        expectsamebrew(recordfields(*back[i]), recordfields(*sample[i]));
        EXPECT_EQ(back[i]->num, sample[i]->num);
    }
    // The export of what came back is the same document.
    EXPECT_EQ(beerxmlof(back), xml);
}

TEST_F(SampleRoundTrip, CsvKeepsEveryFieldAndExportsTheSameFile)
{
    // The whole round trip runs twice, once with the default settings and once with comma-decimal
    // settings. Numbers written with either separator must read back as equal values.
    for (const FormatSettings& fs : { FormatSettings(), commadecimalsettings() }) {
        // Labels every failure inside the loop with the decimal separator that was in use.
        SCOPED_TRACE(fs.decimalSeparator);
        const std::string csv = csvof(sample, fs);
        const ImportResult read = readimportdata(bytes(csv), true, fs);
        ASSERT_TRUE(read.ok()) << read.error << " line " << read.line;
        ASSERT_EQ(read.brews.size(), sample.size());
        const RecordList back = importinto(read);
        for (std::size_t i = 0; i < sample.size(); ++i) {
            SCOPED_TRACE("brew " + std::to_string(i + 1));
            EXPECT_TRUE(read.brews[i].problems.empty()) << read.brews[i].problems.front();
            expectsamebrew(recordfields(*back[i]), recordfields(*sample[i]));
            EXPECT_EQ(back[i]->num, sample[i]->num);
        }
        // Exporting what came back under the same settings must give a byte-identical file.
        EXPECT_EQ(csvof(back, fs), csv);
    }
}
