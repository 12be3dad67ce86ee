// The details report's chart as a browser meets it: read by a real XML parser.
#include <gtest/gtest.h>

#include <QXmlStreamReader>

#include "chartparse.h"
#include "reportfixture.h"
#include "reports/detailsreport.h"

TEST(FermentationChart, IsWellFormedWithEveryTextEscaped)
{
    const RecordList brews = samplebrews(); // the third: a kit named <b>Stout & "Co", no batch name
    const tbaccrec& stout = *brews[2];
    std::vector<ReportReading> readings;
    // Five readings at midday from the down date, with gravity falling 0.006 and temperature
    // rising one degree a day. The reading at day 1.5 is then tip 2: 1.034 at 20.0 °C.
    for (int day = 0; day < 5; ++day)
        readings.push_back({ stout.down + day + 0.5, 1.040 - day * 0.006, 19.0 + day, "" });
    // This reading's note carries markup, an ampersand, quotes and a non-ASCII letter, to test
    // escaping from end to end.
    readings[1].note = "<script>alert(1)</script> & K\u00f6lsch \"yeast\"";
    const std::string page
        = pageof([&](ReportLines& out) { writedetailsreport(out, stout, "14", samplecontext(), readings); });
    const std::string svg = svgof(page);
    ASSERT_FALSE(svg.empty());
    EXPECT_TRUE(std::all_of(svg.begin(), svg.end(), [](char c) { return c > 0 && c < 0x7f; }))
        << "plain ASCII whatever the page's encoding";
    // Parsed back, the chart must contain no script or b element and must give the title and tip
    // texts in their unescaped form.
    const ParsedChart chart = parsechart(svg);
    ASSERT_TRUE(chart.error.isEmpty()) << chart.error.toStdString();
    EXPECT_EQ(chart.title, "Fermentation of <b>Stout & \"Co\"");
    EXPECT_FALSE(chart.elements.contains("script"));
    EXPECT_FALSE(chart.elements.contains("b"));
    ASSERT_EQ(chart.tips.size(), 6u) << "the original gravity, then a dot a day";
    EXPECT_EQ(chart.tips[0].toStdString(), "Original gravity 1.000, " + formatdate(stout.down, {}));
    EXPECT_EQ(chart.tips[2].toStdString(),
        formatdate(stout.down + 1, {})
            + " 12:00:00: 1.034, 20.0 \u00b0C, <script>alert(1)</script> & K\u00f6lsch \"yeast\"");
    EXPECT_EQ(chart.polylines, 2) << "gravity and temperature";
    EXPECT_TRUE(chart.inside);
}

TEST(FermentationChart, TwoWeeksAtOneAMinuteStaysSmall)
{
    const RecordList brews = samplebrews();
    std::vector<ReportReading> readings;
    // 20000 readings a minute apart from day 45000.75 reach about 45014.64, which spans 15
    // calendar days. Every third reading (m divisible by 3) has no temperature.
    for (int m = 0; m < 20000; ++m)
        readings.push_back({ 45000.75 + m / 1440.0, 1.010 + 0.040 / (1.0 + m / 2000.0),
            m % 3 ? std::optional<double>(19.5 + (m % 11) / 10.0) : std::nullopt, "" });
    const std::string page = pageof(
        [&](ReportLines& out) { writedetailsreport(out, *brews[0], "12", samplecontext(), readings); });
    const ParsedChart chart = parsechart(svgof(page));
    ASSERT_TRUE(chart.error.isEmpty()) << chart.error.toStdString();
    // At most 4 points per pixel column for each of the two lines over 560 columns, and a page
    // under 200000 bytes. The chart therefore cannot carry every reading.
    EXPECT_LE(chart.points, 2 * 4 * 560) << "a few points a pixel column";
    EXPECT_EQ(chart.tips.size(), 1u + 15u) << "the original gravity and a dot for each of 15 days";
    EXPECT_TRUE(chart.inside);
    EXPECT_LT(page.size(), 200000u);
}
