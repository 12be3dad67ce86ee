// Each app's readings file, written here in the style of that app.
#include <gtest/gtest.h>

#include "readings/fermentation.h"
#include "readings/readingsexport.h"
#include "readings/readingsimport.h"

namespace {

// Fixed offsets in seconds east of UTC, so local times convert without any daylight-saving rules.
const FixedZone utc(0);
const FixedZone berlin(3600); // winter time

// Reads the bytes as a delimited table and guesses the layout from the first row only, reporting
// the guessed format's name when asked. It then reads the rows in the given zone; "log.csv" is the
// source readings get when the file names no device.
ReadingsImport importtext(std::string_view bytes, const LocalZone& zone = utc, std::string* format = nullptr)
{
    const DelimitedText table = readdelimited(bytes);
    const ReadingsLayout layout = guessreadingslayout(table.rows.at(0));
    if (format)
        *format = layout.format;
    return readreadings(table, layout, zone, "log.csv");
}

TEST(ReadingsImport, TiltAppWithSpreadsheetDaysAndFahrenheit)
{
    std::string format;
    const ReadingsImport got = importtext("Timepoint,Temp,SG,Beer,Color,Comment\r\n"
                                          "46356.75,68.0,1.052,Pale Ale,RED,\r\n"
                                          "46357.25,66.2,1.047,Pale Ale,RED,\"krausen, high\"\r\n",
        berlin, &format);
    ASSERT_TRUE(got.ok()) << got.error;
    EXPECT_EQ(format, "Tilt app or TiltPi");
    ASSERT_EQ(got.readings.size(), 2u);
    // 2026-11-30 18:00 in Berlin is 17:00 UTC.
    EXPECT_EQ(got.readings[0].taken, utcseconds(2026, 11, 30, 17, 0, 0));
    EXPECT_NEAR(*got.readings[0].temperature, 20.0, 1e-9);
    EXPECT_NEAR(*got.readings[1].temperature, 19.0, 1e-9);
    EXPECT_DOUBLE_EQ(got.readings[1].gravity, 1.047);
    EXPECT_EQ(got.readings[0].source, "Tilt RED");
    EXPECT_EQ(got.readings[1].note, "krausen, high");
    // Each reading gets a 32-character id.
    EXPECT_EQ(got.readings[0].id.size(), 32u);
}

TEST(ReadingsImport, TiltPiWithTimestamps)
{
    const ReadingsImport got = importtext("Timepoint,SG,Temp,Color,Beer,Comment\n"
                                          "11/30/2026 6:00:00 PM,1.052,68,BLACK,Stout,\n"
                                          "12/1/2026 6:00:00 AM,1.050,67,BLACK,Stout,\n");
    ASSERT_TRUE(got.ok()) << got.error;
    // These are month-first timestamps with AM/PM, and no note is added because day 30 cannot be a
    // month.
    EXPECT_EQ(got.readings[0].taken, utcseconds(2026, 11, 30, 18, 0, 0));
    EXPECT_EQ(got.readings[1].taken, utcseconds(2026, 12, 1, 6, 0, 0));
    EXPECT_EQ(got.notes.size(), 0u) << "12/1 after 11/30 proves nothing, yet 11/30 does: 30 is no month";
}

TEST(ReadingsImport, ISpindelLoggerWithSemicolonsCommaDecimalsAndPlato)
{
    std::string format;
    const ReadingsImport got
        = importtext("Timestamp;Name;ID;Angle;Temperature;TempUnits;Battery;Gravity;Interval;RSSI\n"
                     "30.11.2026 18:00;iSpindel001;1234567;62,5;20,1;C;4,1;12,4;900;-67\n"
                     "30.11.2026 18:15;iSpindel001;1234567;62,1;68,0;F;4,1;12,2;900;-66\n",
            utc, &format);
    ASSERT_TRUE(got.ok()) << got.error;
    EXPECT_EQ(format, "iSpindel or GravityMon");
    ASSERT_EQ(got.readings.size(), 2u);
    // Semicolons separate fields and commas mark decimals. Plato gravities convert, 12.4 °P to
    // about 1.050, and each row's TempUnits applies to its own temperature, so 68.0 F becomes 20.0
    // °C.
    EXPECT_NEAR(got.readings[0].gravity, 1.050, 0.0005) << "12.4 degrees Plato";
    EXPECT_NEAR(*got.readings[0].temperature, 20.1, 1e-9);
    EXPECT_NEAR(*got.readings[1].temperature, 20.0, 1e-9) << "this row says F";
    EXPECT_EQ(got.readings[0].source, "iSpindel001");
    EXPECT_EQ(got.readings[0].taken, utcseconds(2026, 11, 30, 18, 0, 0));
    ASSERT_EQ(got.notes.size(), 1u);
    EXPECT_EQ(got.notes[0], "The gravities are read as degrees Plato.");
}

TEST(ReadingsImport, GravityMonWithAFormatColumnAndCorrectedGravity)
{
    const ReadingsImport got
        = importtext("time,name,angle,gravity,corr-gravity,gravity-format,temperature,temp-units\n"
                     "2026-11-30T18:00:00Z,gmon,55.1,1.0501,1.0497,G,19.5,C\n"
                     "2026-11-30T18:05:00Z,gmon,55.0,12.3,12.2,P,19.5,C\n");
    ASSERT_TRUE(got.ok()) << got.error;
    // A corrected gravity is taken over the raw one. Each row's gravity-format marks it G, used as
    // is, or P, converted from Plato, so no note is needed.
    EXPECT_DOUBLE_EQ(got.readings[0].gravity, 1.0497) << "the corrected gravity";
    EXPECT_NEAR(got.readings[1].gravity, gravityofplato(12.2), 1e-12);
    EXPECT_TRUE(got.notes.empty());
}

TEST(ReadingsImport, RaptAndBrewfatherFoundByTheirHeadings)
{
    std::string format;
    const ReadingsImport rapt
        = importtext("Date,Device Name,Gravity,Gravity Velocity,Temperature (\u00b0C),Battery\n"
                     "2026-11-30 18:00:00,RAPT Pill Blue,1.0512,,19.8,98\n",
            berlin, &format);
    ASSERT_TRUE(rapt.ok()) << rapt.error;
    EXPECT_EQ(rapt.readings[0].source, "RAPT Pill Blue");
    // The format is recognised from the column headings, and RAPT's 18:00 in Berlin is 17:00 UTC.
    EXPECT_EQ(rapt.readings[0].taken, utcseconds(2026, 11, 30, 17, 0, 0));

    const ReadingsImport brewfather
        = importtext("\"Time\",\"Gravity (SG)\",\"Temperature (\u00b0F)\",\"Comment\"\n"
                     "1796083200000,1.048,66.2,\n"
                     "1796169600000,1.040,,dry hopped\n");
    ASSERT_TRUE(brewfather.ok()) << brewfather.error;
    // Brewfather times are milliseconds since the Unix epoch, so 1796083200000 becomes 1796083200
    // seconds. 66.2 °F is 19.0 °C, an empty temperature stays empty, and with no device column the
    // source is the file name passed in.
    EXPECT_EQ(brewfather.readings[0].taken, 1796083200);
    EXPECT_NEAR(*brewfather.readings[0].temperature, 19.0, 1e-9);
    EXPECT_FALSE(brewfather.readings[1].temperature);
    EXPECT_EQ(brewfather.readings[1].note, "dry hopped");
    EXPECT_EQ(brewfather.readings[1].source, "log.csv");
}

TEST(ReadingsImport, AnyTableOnceTheColumnsAreChosen)
{
    const DelimitedText table = readdelimited("When\tReading\tRemark\n2026-11-30 18:00\t1.050\tfirst\n");
    ReadingsLayout layout = guessreadingslayout(table.rows[0]);
    // Headings that name no known column make the read fail; setting the column indexes in the
    // layout by hand then reads the table.
    EXPECT_FALSE(readreadings(table, layout, utc, "x").ok()) << "nothing found by heading";
    layout.columns.time = 0;
    layout.columns.gravity = 1;
    layout.columns.note = 2;
    const ReadingsImport got = readreadings(table, layout, utc, "x");
    ASSERT_TRUE(got.ok()) << got.error;
    EXPECT_EQ(got.readings[0].note, "first");
}

TEST(ReadingsImport, EncodingsAndDayFirstDatesAreFoundFromTheFile)
{
    // UTF-16 with its mark, tabs, day-first dates that a 13th proves.
    const std::u16string text
        = u"\uFEFFTime\tSG\tNote\n01/12/2026 09:00\t1.030\tK\u00f6lsch\n13/12/2026 09:00\t1.010\t\n";
    std::string bytes;
    // Each UTF-16 unit is written low byte first, so the bytes after the byte-order mark are
    // little-endian.
    for (char16_t c : text) {
        bytes += static_cast<char>(c & 0xFF);
        bytes += static_cast<char>(c >> 8);
    }
    const ReadingsImport got = importtext(bytes);
    ASSERT_TRUE(got.ok()) << got.error;
    // Because 13/12 can only be day-first, 01/12 is read as 1 December.
    EXPECT_EQ(got.readings[0].taken, utcseconds(2026, 12, 1, 9, 0, 0));
    EXPECT_EQ(got.readings[0].note, "K\u00f6lsch");

    // The single byte 0xF6 is decoded as Windows-1252, where it is ö.
    const ReadingsImport ansi = importtext("Time,SG,Note\n2026-12-01 09:00,1.030,K\xF6lsch\n");
    ASSERT_TRUE(ansi.ok());
    EXPECT_EQ(ansi.readings[0].note, "K\u00f6lsch") << "Windows-1252";

    const ReadingsImport unproven = importtext("Time,SG\n01/12/2026 09:00,1.030\n");
    ASSERT_TRUE(unproven.ok());
    // With nothing to prove day-first, 01/12 is read month-first as 12 January, and a note says
    // so.
    EXPECT_EQ(unproven.readings[0].taken, utcseconds(2026, 1, 12, 9, 0, 0));
    EXPECT_EQ(unproven.notes.size(), 1u) << "month first, with a note";
}

TEST(ReadingsImport, ABadFileNamesTheLineAndGivesNoReadings)
{
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        { "Time,SG\n2026-11-30 18:00,1.050\n\n2026-11-30 19:00,abc\n",
            "Line 4: the gravity \"abc\" cannot be read." },
        { "Time,SG\n2026-11-30 18:00,1.050\n2026-02-30 19:00,1.049\n",
            "Line 3: the time \"2026-02-30 19:00\" cannot be read." },
        { "Time,SG\n2026-11-30 18:00,1.250\n",
            "Line 2: the gravity \"1.250\" is not a gravity from 0.980 to 1.200." },
        { "Time,SG,Temp\n2026-11-30 18:00,1.050,400\n", "Line 2: the temperature \"400\" is out of range." },
        { "Time,SG\n,1.050\n", "Line 2: there is no time." },
        { "Time,SG\n", "There are no readings in the file." },
        { "Time,SG,Note\n\"2026-11-30\n18:00\",1.050,\n2026-11-30 19:00,x,\n",
            "Line 2: the time \"2026-11-30\n18:00\" cannot be read." },
        { "Time,SG,Note\n2026-11-30 18:00,1.050,\"two\nlines\"\n2026-11-30 19:00,x,\n",
            "Line 4: the gravity \"x\" cannot be read." },
    };
    for (const Case& c : cases) {
        const ReadingsImport got = importtext(c.text);
        EXPECT_EQ(got.error, c.error) << c.text;
        // Any error discards every reading, including rows read before the bad line.
        EXPECT_TRUE(got.readings.empty());
    }
}

TEST(ReadingsImport, RowsWithoutAGravityArePassedOverWithANote)
{
    // An empty gravity skips the row instead of failing, and the note counts the skipped lines.
    const ReadingsImport got = importtext("Time,SG,Temp\n2026-11-30 18:00,,20\n2026-11-30 19:00,1.050,20\n");
    ASSERT_TRUE(got.ok());
    EXPECT_EQ(got.readings.size(), 1u);
    ASSERT_EQ(got.notes.size(), 1u);
    EXPECT_EQ(got.notes[0], "1 lines without a gravity are passed over.");
}

TEST(ReadingsExport, ReadsBackWithTheSameIds)
{
    Reading a { newreadingid(0), { 7, "2026-11-30" }, utcseconds(2026, 11, 30, 18, 0, 0), 1.0523, 19.25,
        "typed", "pitched, \"US-05\"" };
    Reading b { newreadingid(0), a.brew, a.taken + 3600, 1.0500, std::nullopt, "iSpindel001", "" };
    // The export ends rows with CRLF, so the heading is everything before the first '\r'.
    const std::string csv = readingscsv({ a, b });
    EXPECT_EQ(csv.substr(0, csv.find('\r')), "Time,SG,Temperature (\u00b0C),Source,Note,Id");
    const ReadingsImport got = importtext(csv, berlin);
    ASSERT_TRUE(got.ok()) << got.error;
    ASSERT_EQ(got.readings.size(), 2u);
    EXPECT_EQ(got.readings[0].id, a.id);
    // Times are written in UTC, so the Berlin zone used on import does not shift them.
    EXPECT_EQ(got.readings[0].taken, a.taken) << "UTC, whatever the zone";
    EXPECT_DOUBLE_EQ(got.readings[0].gravity, 1.0523);
    EXPECT_DOUBLE_EQ(*got.readings[0].temperature, 19.25);
    // The note with a comma and quotes reads back unchanged, and b's absent temperature stays
    // absent.
    EXPECT_EQ(got.readings[0].note, a.note);
    EXPECT_EQ(got.readings[1].source, "iSpindel001");
    // countpresent finds b among the readings read back, giving 1.
    EXPECT_EQ(countpresent(got.readings, { b }), 1u);
}

} // namespace
