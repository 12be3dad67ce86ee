// The figures and the verdict, on both sides of each boundary.
#include <gtest/gtest.h>

#include "base/tdatetime.h"
#include "readings/fermentation.h"

namespace {

constexpr UtcSeconds hour = 3600;
constexpr UtcSeconds day = 86400;
const UtcSeconds t0 = 1'796'000'000;

struct VerdictCase {
    const char* what;
    std::vector<GravityPoint> points; // times relative to t0
    // How far back from the latest reading the verdict looks.
    int days;
    Verdict::Kind kind;
};

std::vector<GravityPoint> at(std::vector<GravityPoint> points)
{
    for (GravityPoint& p : points)
        p.taken += t0;
    return points;
}

TEST(FermentationVerdict, Table)
{
    // Movement above 0.001 inside the window means fermenting: 1.011 to 1.010 is exactly 0.001 and
    // stays stable, while 1.0111 to 1.010 is 0.0011. The window reaches N days back from the
    // latest reading and leaves out its start: with N 3 and the latest at 3 days, a reading at 0
    // is left out and one at 1 second is kept. The readings inside must span a day: 20 hours is
    // not enough, 24 hours is.
    const VerdictCase cases[] = {
        { "no readings", {}, 3, Verdict::notenough },
        { "one reading", { { 0, 1.010 } }, 3, Verdict::notenough },
        { "two readings on one day", { { 0, 1.010 }, { 20 * hour, 1.010 } }, 3, Verdict::notenough },
        { "two readings a day apart", { { 0, 1.010 }, { 24 * hour, 1.010 } }, 3, Verdict::stable },
        { "moved exactly 0.001", { { 0, 1.011 }, { day, 1.0105 }, { 2 * day, 1.010 } }, 3, Verdict::stable },
        { "moved 0.0011", { { 0, 1.0111 }, { day, 1.0105 }, { 2 * day, 1.010 } }, 3, Verdict::fermenting },
        { "a fall just outside the days does not count", { { 0, 1.020 }, { 1, 1.010 }, { 3 * day, 1.010 } },
            3, Verdict::stable },
        { "reading exactly N days back is outside", { { 0, 1.020 }, { 2 * day, 1.010 }, { 3 * day, 1.010 } },
            3, Verdict::stable },
        { "reading one second inside N days counts", { { 1, 1.020 }, { 2 * day, 1.010 }, { 3 * day, 1.010 } },
            3, Verdict::fermenting },
        { "only the last day inside the days, all level",
            { { 0, 1.040 }, { 5 * day, 1.010 }, { 5 * day + hour, 1.010 } }, 3, Verdict::notenough },
        { "one day setting", { { 0, 1.030 }, { 23 * hour, 1.010 }, { 24 * hour, 1.010 } }, 1,
            Verdict::notenough },
        { "a rise counts as movement", { { 0, 1.010 }, { day, 1.012 } }, 3, Verdict::fermenting },
        { "every minute for three days, level",
            [] {
                std::vector<GravityPoint> p;
                for (UtcSeconds t = 0; t <= 3 * day; t += 60)
                    p.push_back({ t, 1.0100 + (t % 120 ? 0.0005 : 0.0) });
                return p;
            }(),
            3, Verdict::stable },
    };
    for (const VerdictCase& c : cases)
        EXPECT_EQ(fermentationverdict(at(c.points), c.days).kind, c.kind) << c.what;
}

TEST(FermentationVerdict, Texts)
{
    const Verdict stable
        = fermentationverdict(at({ { 0, 1.0102 }, { day, 1.0101 }, { 2 * day, 1.0100 } }), 3);
    EXPECT_EQ(verdicttext(stable, 3, false), "Stable at 1.010 for 3 days: ready to bottle");
    // The days in the text come from the argument, not the verdict: figured over 3 days, it still
    // says 1 day, singular.
    EXPECT_EQ(verdicttext(stable, 1, false), "Stable at 1.010 for 1 day: ready to bottle");
    const Verdict going = fermentationverdict(at({ { 0, 1.030 }, { day, 1.026 } }), 3);
    ASSERT_EQ(going.kind, Verdict::fermenting);
    // 1.026 − 1.030 is −0.004, written with the minus sign U+2212.
    EXPECT_EQ(verdicttext(going, 3, false), "Still fermenting: \u22120.004 in the last 24 hours");
    EXPECT_EQ(verdicttext(Verdict {}, 3, false), "Not enough readings");
    // With the flag true, gravity is written in degrees Plato: 1.010 gives 2.6 °P.
    EXPECT_EQ(verdicttext(stable, 3, true), "Stable at 2.6 \u00b0P for 3 days: ready to bottle");
}

TEST(FermentationFigures, AttenuationAlcoholAndChanges)
{
    const auto points
        = at({ { 0, 1.050 }, { 24 * hour, 1.030 }, { 48 * hour, 1.020 }, { 60 * hour, 1.012 } });
    const FermentationFigures f = fermentationfigures(points, 1050);
    ASSERT_TRUE(f.attenuation && f.alcohol && f.change24 && f.change48);
    // (1.050 − 1.012) / (1.050 − 1) = 0.038 / 0.050, that is 76 %.
    EXPECT_NEAR(*f.attenuation, 76.0, 1e-9);
    // The 38 points of drop from 1050 to 1012, divided by 7.5, about 5.07.
    EXPECT_NEAR(*f.alcohol, 38 / 7.5, 1e-9);
    // 24 hours before the latest is hour 36, halfway from 1.030 to 1.020.
    EXPECT_NEAR(*f.change24, 1.012 - 1.025, 1e-12);
    // Hour 12 lies halfway from 1.050 to 1.030, so it gives 1.040.
    EXPECT_NEAR(*f.change48, 1.012 - 1.040, 1e-12); // hour 12
}

TEST(FermentationFigures, NeedWhatTheyAreFiguredFrom)
{
    const FermentationFigures none = fermentationfigures({}, 1050);
    // With no readings there is neither attenuation nor change, even when an original gravity is
    // given.
    EXPECT_FALSE(none.attenuation || none.change24);
    const auto justunder = at({ { 1, 1.050 }, { 24 * hour, 1.040 } });
    const FermentationFigures f = fermentationfigures(justunder, notgivenint);
    EXPECT_FALSE(f.attenuation) << "no original gravity";
    EXPECT_FALSE(f.alcohol);
    EXPECT_FALSE(f.change24) << "readings reach back 1 second less than 24 hours";
    const auto exactly = at({ { 0, 1.050 }, { 24 * hour, 1.040 } });
    ASSERT_TRUE(fermentationfigures(exactly, 1000).change24);
    EXPECT_FALSE(fermentationfigures(exactly, 1000).attenuation) << "1.000 is no original gravity";
    // One point above 1.000 is enough.
    EXPECT_TRUE(fermentationfigures(exactly, 1001).attenuation);
}

TEST(Plato, TheUsualFormulasBothWays)
{
    EXPECT_NEAR(platoofgravity(1.000), 0.0, 0.01);
    EXPECT_NEAR(platoofgravity(1.040), 10.0, 0.05);
    EXPECT_NEAR(platoofgravity(1.060), 14.7, 0.05);
    // Back within 0.0002, a fifth of the last shown digit.
    for (double sg : { 1.000, 1.010, 1.048, 1.100 })
        EXPECT_NEAR(gravityofplato(platoofgravity(sg)), sg, 0.0002);
}

TEST(GravityTexts, SignsAndZero)
{
    EXPECT_EQ(changetext(-0.004, false), "\u22120.004");
    // A positive change carries an explicit plus; 0.0012 rounds to 0.001.
    EXPECT_EQ(changetext(0.0012, false), "+0.001");
    // −0.0002 rounds to zero and takes no sign, so −0.000 never shows.
    EXPECT_EQ(changetext(-0.0002, false), "0.000");
    EXPECT_EQ(gravitytext(1.0123, false), "1.012");
}

} // namespace
