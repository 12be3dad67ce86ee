/*
 * Checks the verdict `filterkey` gives for single typed keys in number boxes, with and without a
 * minus sign and under a comma-decimal locale, and that Ctrl+A is accepted by every filter. It
 * also checks `withindigitlimit`. Whole-number fields cap their digit count, while real fields cap
 * only the digits before the locale's decimal separator. The parameterised cases print through
 * `PrintTo`, so a failing case names its key and flags.
 */
#include <gtest/gtest.h>

#include "base/keyfilter.h"

namespace {

// One typed key, whether the box takes a minus, whether the locale uses a comma for decimals, the
// expected action, and the replacement text, which is empty unless the action is replace.
struct KeyCase {
    const char* typed;
    bool allowminus;
    bool commalocale;
    KeyVerdict::Action verdict;
    const char* text;
};

// gtest calls this to name a failing parameter: the key in quotes, followed by "signed" and
// "comma" when those flags are set.
void PrintTo(const KeyCase& c, std::ostream* os)
{
    *os << '"' << c.typed << '"' << (c.allowminus ? " signed" : "") << (c.commalocale ? " comma" : "");
}

class NumberBoxKeys : public ::testing::TestWithParam<KeyCase> { };

TEST_P(NumberBoxKeys, Verdict)
{
    const KeyCase& c = GetParam();
    // Default-constructed `FormatSettings` act as the full-stop locale here and in the tests
    // below.
    const FormatSettings fs = c.commalocale ? commadecimalsettings() : FormatSettings {};
    const KeyVerdict key
        = filterkey(c.allowminus ? KeyFilter::signednumberkeys : KeyFilter::numberkeys, c.typed, fs);
    EXPECT_EQ(key.action, c.verdict);
    // The text is compared for every verdict, so actions other than replace must leave it empty.
    EXPECT_EQ(key.text, c.text);
}

// Example: "." under a comma locale gives replace with ",", so a typed full stop enters a comma,
// while "," under the default locale is refused.
INSTANTIATE_TEST_SUITE_P(Keys, NumberBoxKeys,
    ::testing::Values(KeyCase { "0", false, false, KeyVerdict::accept, "" },
        KeyCase { "9", false, true, KeyVerdict::accept, "" },
        KeyCase { "\b", false, false, KeyVerdict::accept, "" },
        KeyCase { "\x01", false, false, KeyVerdict::accept, "" }, // Ctrl+A selects all
        KeyCase { "\x16", false, false, KeyVerdict::refuse, "" }, // Ctrl+V does not paste
        KeyCase { "\r", false, false, KeyVerdict::nextcontrol, "" },
        KeyCase { "-", true, false, KeyVerdict::accept, "" },
        KeyCase { "-", false, false, KeyVerdict::refuse, "" },
        KeyCase { "+", true, false, KeyVerdict::refuse, "" },
        KeyCase { "a", true, false, KeyVerdict::refuse, "" },
        KeyCase { "e", false, false, KeyVerdict::refuse, "" },
        KeyCase { " ", false, false, KeyVerdict::refuse, "" },
        KeyCase { "é", false, false, KeyVerdict::refuse, "" },
        KeyCase { ".", false, false, KeyVerdict::accept, "" },
        KeyCase { ",", false, false, KeyVerdict::refuse, "" },
        // Under a comma-decimal locale the full stop becomes the comma.
        KeyCase { ".", false, true, KeyVerdict::replace, "," },
        KeyCase { ",", false, true, KeyVerdict::accept, "" }));

TEST(KeyFilters, CtrlASelectsAllInEveryBox)
{
    // The failure message prints the filter's integer value, since the enum has no printer.
    for (KeyFilter filter : { KeyFilter::anykey, KeyFilter::numberkeys, KeyFilter::signednumberkeys,
             KeyFilter::digitsonly, KeyFilter::datekeys })
        EXPECT_EQ(filterkey(filter, "\x01", FormatSettings {}).action, KeyVerdict::accept)
            << static_cast<int>(filter);
}

struct DigitCase {
    KeyFilter filter;
    const char* text;
    bool commalocale;
    bool fits;
};

TEST(DigitLimits, WholeNumbersFitTheirFieldRealsShowAllTheirDigits)
{
    // Worked limits: digitsonly takes 9 digits but not 10. Numberkeys takes 7 digits before the
    // separator, so "1234567.123456" fits and "12345678.1" does not. The minus sign is not
    // counted: "-1234567.5" fits. Under a comma locale "1.5" has no separator, but its two digits
    // still fit.
    const DigitCase table[] = {
        { KeyFilter::digitsonly, "", false, true },
        { KeyFilter::digitsonly, "999999999", false, true },
        { KeyFilter::digitsonly, "1000000000", false, false },
        { KeyFilter::digitsonly, "99999999999", false, false }, // was stored as "not given"
        { KeyFilter::numberkeys, "1234567", false, true },
        { KeyFilter::numberkeys, "12345678", false, false },
        { KeyFilter::numberkeys, "1234567.123456", false, true }, // decimals are not limited
        { KeyFilter::numberkeys, "12345678.1", false, false },
        { KeyFilter::numberkeys, "1234567,5", true, true },
        { KeyFilter::numberkeys, "12345678,5", true, false },
        { KeyFilter::numberkeys, "1.5", true, true }, // no separator there: all digits count
        { KeyFilter::signednumberkeys, "-1234567.5", false, true },
        { KeyFilter::signednumberkeys, "-12345678", false, false },
        { KeyFilter::datekeys, "01/02/20240000000000", false, true },
        { KeyFilter::anykey, "12345678901234567890", false, true },
    };
    for (const DigitCase& c : table) {
        const FormatSettings fs = c.commalocale ? commadecimalsettings() : FormatSettings {};
        EXPECT_EQ(withindigitlimit(c.filter, c.text, fs), c.fits)
            << static_cast<int>(c.filter) << " " << c.text;
    }
}

} // namespace
