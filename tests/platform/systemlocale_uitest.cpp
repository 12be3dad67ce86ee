/*
 * Checks the format settings built from a Qt locale. It compares exact date, decimal and grouped
 * output for five locales, then writes and parses a date and a number for every locale Qt knows.
 * Last, it checks that the system settings match those of QLocale::system().
 */
#include <gtest/gtest.h>

#include <QLocale>

#include "base/calendar.h"
#include "platform/systemlocale.h"

namespace {

// 5 March 2024 at 14:07:09 as days plus a fraction of a day: 50829 / 86400 is about 0.5883. Day 5
// and month 3 differ, so a swapped order fails.
const TDateTime afternoon = encodedate(2024, 3, 5) + (14 * 3600 + 7 * 60 + 9) / 86400.0;

} // namespace

TEST(SystemLocale, NumbersAndDatesAsTheLocaleWritesThem)
{
    struct Case {
        const char* locale;
        const char* datetime;
        const char* number; // 1234.5 with 1 decimal
        const char* grouped; // 1234567
    };
    // Hungarian and Swedish group thousands with a no-break space, U+00A0, not a plain space.
    const Case cases[] = {
        { "en_US", "3/5/2024 2:07:09 PM", "1234.5", "1,234,567" },
        { "en_GB", "05/03/2024 14:07:09", "1234.5", "1,234,567" },
        { "de_DE", "05.03.2024 14:07:09", "1234,5", "1.234.567" },
        { "hu_HU", "2024. 03. 05. 14:07:09", "1234,5", "1\u00a0234\u00a0567" },
        { "sv_SE", "2024-03-05 14:07:09", "1234,5", "1\u00a0234\u00a0567" },
    };
    for (const Case& c : cases) {
        const FormatSettings fs = localeformatsettings(QLocale(c.locale));
        EXPECT_EQ(formatdatetime(afternoon, fs), c.datetime) << c.locale;
        EXPECT_EQ(formatfixed(1234.5, 1, fs), c.number) << c.locale;
        EXPECT_EQ(formatgrouped(1234567, fs), c.grouped) << c.locale;
    }
}

// Whatever a locale's quirks, what we write reads back.
TEST(SystemLocale, WrittenValuesReadBackInEveryLocale)
{
    for (const QLocale& locale :
        QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory)) {
        const FormatSettings fs = localeformatsettings(locale);
        const std::string name = locale.name().toStdString();
        TDateTime date = 0;
        ASSERT_TRUE(parsedate(formatdatetime(afternoon, fs), fs, date))
            << name << ": " << formatdatetime(afternoon, fs);
        // 1e-9 days is under a tenth of a millisecond, so the seconds must come back exactly.
        EXPECT_NEAR(date, afternoon, 1e-9) << name;
        double number = 0;
        // A negative value, so each locale's minus sign is written and read too.
        ASSERT_TRUE(parsereal(formatfixed(-1234.5, 1, fs), fs, number))
            << name << ": " << formatfixed(-1234.5, 1, fs);
        // Exact equality holds because -1234.5 is exactly representable as a double.
        EXPECT_EQ(number, -1234.5) << name;
    }
}

TEST(SystemLocale, SystemSettingsComeFromTheSystemLocale)
{
    const FormatSettings fs = systemformatsettings();
    const FormatSettings expected = localeformatsettings(QLocale::system());
    EXPECT_EQ(fs.shortDateFormat, expected.shortDateFormat);
    EXPECT_EQ(fs.decimalSeparator, expected.decimalSeparator);
    EXPECT_EQ(fs.longTimeFormat, expected.longTimeFormat);
}
