// The devices offered in a brew's Readings window: which fills it, which
// fills another brew, and which are free.
#include <gtest/gtest.h>

#include "readings/devicechoice.h"

namespace {

// Only stout and paleale are fermenting, as fermenting below answers.
const BrewKey stout { 12, "2025-01-01" };
const BrewKey paleale { 14, "2025-01-10" };
const BrewKey bottled { 9, "2024-11-02" };
const BrewKey gone { 3, "2024-01-01" };

// Gives a label for stout and paleale and nullopt for any other key.
std::optional<std::string> fermenting(const BrewKey& key)
{
    if (key == stout)
        return "12 Stout";
    if (key == paleale)
        return "14 Pale ale";
    return std::nullopt;
}

TEST(DeviceChoices, SayWhichBrewEachDeviceFills)
{
    struct Case {
        // The brew the device is recorded against; nullopt for a free device.
        std::optional<BrewKey> fills;
        const char* text;
        const char* otherbrew;
        bool fillsthis;
    };
    // Every case asks from paleale's window: only a device filling paleale is fillsthis, and only
    // one filling another fermenting brew gets the (now: …) suffix.
    const Case cases[] = {
        { std::nullopt, "iSpindel001", "", false },
        { paleale, "iSpindel001", "", true },
        { stout, "iSpindel001 (now: 12 Stout)", "12 Stout", false },
        { bottled, "iSpindel001", "", false }, // let go of at bottling
        { gone, "iSpindel001", "", false },
    };
    for (const Case& c : cases) {
        const auto choices = devicechoices({ { "iSpindel001", "", c.fills } }, paleale, fermenting);
        ASSERT_EQ(choices.size(), 1u);
        EXPECT_EQ(choices[0].name, "iSpindel001");
        EXPECT_EQ(choices[0].text, c.text);
        EXPECT_EQ(choices[0].otherbrew, c.otherbrew) << c.text;
        EXPECT_EQ(choices[0].fillsthis, c.fillsthis) << c.text;
    }
}

TEST(DeviceChoices, ABottledBrewHasNoDeviceFillingIt)
{
    // A device recorded against the window's own bottled brew is not marked as filling it. The
    // choices keep the input order.
    const auto choices
        = devicechoices({ { "Tilt Red", "", bottled }, { "Tilt Blue", "", stout } }, bottled, fermenting);
    ASSERT_EQ(choices.size(), 2u);
    EXPECT_FALSE(choices[0].fillsthis);
    EXPECT_EQ(choices[0].text, "Tilt Red");
    EXPECT_EQ(choices[1].text, "Tilt Blue (now: 12 Stout)");
}

} // namespace
