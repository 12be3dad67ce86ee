/*
 * Checks the reading receiver's parts without a network. Device payloads are parsed into specific
 * gravity and Celsius, over a flat JSON reader and a form decoder. checkreadingrequest turns a
 * whole request into an HTTP status and, only on 200, a reading. Beside it are a per-source rate
 * limit, a log of refusals and the status line shown to the user. Payloads and the token come from
 * payloads.h, so these tests parse the same bodies the program test posts.
 */
#include <gtest/gtest.h>

#include <string>

#include "receiver/devicereading.h"
#include "receiver/flatjson.h"
#include "receiver/formdata.h"
#include "receiver/payloads.h"
#include "receiver/ratelimit.h"
#include "receiver/readingrequest.h"
#include "receiver/receiverstatus.h"
#include "receiver/refusallog.h"

namespace {

// A POST to the readings path with a JSON content type and no query, so any token must come from
// the body.
ReadingRequest jsonpost(std::string_view body)
{
    return { "POST", "/api/readings", "", "application/json", body };
}

TEST(DeviceReading, EachDeviceFormatGivesSpecificGravityAndCelsius)
{
    const ReadingParse ispindel = readispindeljson(ispindelpayload);
    ASSERT_TRUE(ispindel.reading) << ispindel.problem;
    EXPECT_EQ(ispindel.reading->device, "iSpindel001");
    EXPECT_EQ(ispindel.reading->deviceid, "1234567");
    EXPECT_DOUBLE_EQ(ispindel.reading->gravity, 1.0512);
    EXPECT_DOUBLE_EQ(*ispindel.reading->temperature, 19.75);
    EXPECT_DOUBLE_EQ(*ispindel.reading->battery, 4.081);
    EXPECT_EQ(ispindel.token, testtoken);

    // corr-gravity wins, in °P; °F converted.
    const ReadingParse gravitymon = readispindeljson(gravitymonpayload);
    ASSERT_TRUE(gravitymon.reading) << gravitymon.problem;
    EXPECT_EQ(gravitymon.reading->deviceid, "e3a4b2");
    // corr-gravity 12.4 °P is used instead of gravity 12.61 and comes to about 1.0500 SG, and 67.1
    // °F is (67.1 − 32) × 5/9 = 19.5 °C.
    EXPECT_NEAR(gravitymon.reading->gravity, 1.0500, 0.0002);
    EXPECT_NEAR(*gravitymon.reading->temperature, 19.5, 1e-9);

    const ReadingParse tilt = readtiltform(tiltpayload);
    ASSERT_TRUE(tilt.reading) << tilt.problem;
    // A Tilt's name is built from its Color field; 68 °F is exactly 20 °C.
    EXPECT_EQ(tilt.reading->device, "Tilt RED");
    EXPECT_DOUBLE_EQ(tilt.reading->gravity, 1.050);
    EXPECT_NEAR(*tilt.reading->temperature, 20.0, 1e-9);
}

TEST(DeviceReading, AValueAboveTheGravityRangeIsPlato)
{
    // Without gravity-format, a value above the SG range is °Plato.
    const ReadingParse parse = readispindeljson(R"({"name":"a","gravity":12.4})");
    ASSERT_TRUE(parse.reading);
    // 12.4 with no format converts just as GravityMon's corrected value did.
    EXPECT_NEAR(parse.reading->gravity, 1.0500, 0.0002);
}

TEST(DeviceReading, RangesAndUnitsAtTheirEdges)
{
    struct Case {
        const char* body;
        bool accepted;
    };
    // SG is accepted from 0.980 to 1.200 and °Plato from 0 to 40. 40.1 with no format is above
    // both ranges, and an unknown format such as G is refused. Temperature runs from -10 to 110
    // °C, which is 14 to 230 °F; 293.15 K is 20 °C, and an unknown unit is refused.
    const Case cases[] = {
        { R"({"name":"a","gravity":0.980})", true },
        { R"({"name":"a","gravity":0.979})", false },
        { R"({"name":"a","gravity":1.200})", true },
        { R"({"name":"a","gravity":40,"gravity-format":"P"})", true },
        { R"({"name":"a","gravity":40.1,"gravity-format":"P"})", false },
        { R"({"name":"a","gravity":-0.1,"gravity-format":"P"})", false },
        { R"({"name":"a","gravity":"1.050"})", true },
        { R"({"name":"a","gravity":1.5,"gravity-format":"G"})", false },
        { R"({"name":"a","gravity":40.1})", false },
        { R"({"name":"a","gravity":1.05,"temperature":-10})", true },
        { R"({"name":"a","gravity":1.05,"temperature":-10.1})", false },
        { R"({"name":"a","gravity":1.05,"temperature":110})", true },
        { R"({"name":"a","gravity":1.05,"temperature":230,"temp_units":"F"})", true },
        { R"({"name":"a","gravity":1.05,"temperature":231,"temp_units":"F"})", false },
        { R"({"name":"a","gravity":1.05,"temperature":14,"temp_units":"F"})", true },
        { R"({"name":"a","gravity":1.05,"temperature":293.15,"temp_units":"K"})", true },
        { R"({"name":"a","gravity":1.05,"temperature":20,"temp_units":"X"})", false },
        { R"({"name":"a","gravity":1.05,"temperature":"warm"})", true }, // no temperature
        { R"({"name":"","gravity":1.05})", false },
        { R"({"gravity":1.05})", false },
        { R"({"name":"a"})", false },
        { R"({"name":"a","gravity":1e400})", false },
        { R"({"name":"a","gravity":1.05,"extra":{"x":[1,2,{"y":null}]}})", true },
        { R"([1,2])", false },
        { R"({"name":"a","gravity":1.05} trailing)", false },
    };
    // A numeric string counts as a number. A non-numeric temperature is dropped but the reading
    // kept. A missing or empty name, a missing gravity, an overflowing number, an array or
    // trailing text is refused. Nested members that are not needed are skipped.
    for (const Case& c : cases)
        EXPECT_EQ(readispindeljson(c.body).reading.has_value(), c.accepted) << c.body;

    // Tilt forms are held to the same limits, and without Color there is no name, so the reading
    // is refused.
    EXPECT_FALSE(readtiltform("SG=1.050&Temp=231&Color=RED").reading);
    EXPECT_FALSE(readtiltform("SG=1.5&Color=RED").reading);
    EXPECT_FALSE(readtiltform("SG=1.050&Temp=68").reading);
    EXPECT_TRUE(readtiltform("SG=1.050&Color=RED").reading);
}

TEST(FlatJson, ReadsStringsWithEscapesAndRefusesBrokenText)
{
    const auto json = readflatjson(R"( {"a":"x\"y\\\u00e9\ud83c\udf7a","b":true,"c":null,"d":-1.5e1} )");
    ASSERT_TRUE(json);
    EXPECT_EQ(std::get<std::string>(json->members.at("a")), "x\"y\\\xC3\xA9\xF0\x9F\x8D\xBA");
    // true is held as std::monostate; no bool is kept.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(json->members.at("b")));
    EXPECT_DOUBLE_EQ(std::get<double>(json->members.at("d")), -15);
    // Refused: empty text, an unclosed object, a missing value, a trailing comma, a missing colon,
    // an unknown escape, an unterminated string, a leading plus, two decimal points and a raw
    // control character.
    for (const char* broken : { "", "{", R"({"a":})", R"({"a":1,})", R"({"a" 1})", R"({"a":"\x"})",
             R"({"a":"b)", R"({"a":+1})", R"({"a":1.2.3})", "{\"a\":\"\x01\"}" })
        EXPECT_FALSE(readflatjson(broken)) << broken;
    // An object holding 40 nested arrays is refused, so nesting is bounded.
    std::string deep(40, '[');
    EXPECT_FALSE(readflatjson("{\"a\":" + deep + std::string(40, ']') + "}"));
}

TEST(FormData, DecodesFieldsAndKeepsBrokenEscapes)
{
    // + becomes a space and %41 becomes A. Broken escapes (%2, %zz, a trailing %) are kept as
    // written. A key without = has an empty value, an empty pair is skipped, and the first of two
    // a fields wins.
    const auto fields = readformfields("a=1&b=two+words&c=%41%2&d&&a=2&e=%zz%");
    EXPECT_EQ(fields.at("a"), "1");
    EXPECT_EQ(fields.at("b"), "two words");
    EXPECT_EQ(fields.at("c"), "A%2");
    EXPECT_EQ(fields.at("d"), "");
    EXPECT_EQ(fields.at("e"), "%zz%");
}

TEST(ReadingRequest, EachRefusalHasItsStatus)
{
    // big is one byte over maxbodysize (413), while fits is padded to exactly maxbodysize and
    // still accepted.
    const std::string big(maxbodysize + 1, ' ');
    const std::string fits
        = std::string(ispindelpayload) + std::string(maxbodysize - std::string(ispindelpayload).size(), ' ');
    struct Case {
        ReadingRequest request;
        int status;
    };
    // Stages: a wrong path gives 404, a method other than POST 405, a size over the limit 413, and
    // a missing or other content type 415. A missing, wrong or short token gives 403; a body
    // without a readable token counts as one. A value out of range after a good token gives 422. A
    // query token is accepted for Tilt forms and JSON alike, and the content type is matched
    // without case, ignoring parameters.
    const Case cases[] = {
        { jsonpost(ispindelpayload), 200 },
        { jsonpost(fits), 200 },
        { { "POST", "/api/reading", "", "application/json", ispindelpayload }, 404 },
        { { "POST", "/", "", "application/json", ispindelpayload }, 404 },
        { { "GET", "/api/readings", "", "", "" }, 405 },
        { { "PUT", "/api/readings", "", "application/json", ispindelpayload }, 405 },
        { jsonpost(big), 413 },
        { { "POST", "/api/readings", "", "text/plain", ispindelpayload }, 415 },
        { { "POST", "/api/readings", "", "", ispindelpayload }, 415 },
        { { "POST", "/api/readings", "", "Application/JSON; charset=utf-8", ispindelpayload }, 200 },
        { jsonpost(R"({"name":"a","gravity":1.05})"), 403 },
        { jsonpost(R"({"name":"a","gravity":1.05,"token":"k7m2qx9wr4tp8vhb"})"), 403 },
        { jsonpost(R"({"name":"a","gravity":1.05,"token":"k7m2qx9wr4tp8vh"})"), 403 },
        { jsonpost(R"({"name":"a","gravity":45,"token":"k7m2qx9wr4tp8vha"})"), 422 },
        { jsonpost("not json"), 403 },
        { { "POST", "/api/readings", "token=k7m2qx9wr4tp8vha", "application/x-www-form-urlencoded",
              tiltpayload },
            200 },
        { { "POST", "/api/readings", "", "application/x-www-form-urlencoded", tiltpayload }, 403 },
        { { "POST", "/api/readings", "token=k7m2qx9wr4tp8vha", "application/x-www-form-urlencoded",
              "SG=2&Color=RED" },
            422 },
        { { "POST", "/api/readings", "token=k7m2qx9wr4tp8vha", "application/json", "not json" }, 422 },
    };
    for (const Case& c : cases) {
        const RequestVerdict verdict = checkreadingrequest(c.request, testtoken);
        EXPECT_EQ(verdict.status, c.status)
            << c.request.method << " " << c.request.path << " " << c.request.body;
        // Only a 200 carries a reading, and only a refusal carries a reason.
        EXPECT_EQ(verdict.reading.has_value(), c.status == 200);
        EXPECT_EQ(verdict.reason.empty(), c.status == 200) << verdict.reason;
    }
}

TEST(ReadingRequest, AnEmptyTokenAcceptsNothing)
{
    // An empty expected token refuses even a matching empty token. sametoken compares length as
    // well as content.
    EXPECT_EQ(checkreadingrequest(jsonpost(R"({"name":"a","gravity":1.05,"token":""})"), "").status, 403);
    EXPECT_TRUE(sametoken("abc", "abc"));
    EXPECT_FALSE(sametoken("abc", "abd"));
    EXPECT_FALSE(sametoken("abc", "abcd"));
}

// 60 requests in 30 s are allowed, and the 61st within the minute is refused. The flood that
// follows keeps refusing, because refused requests count too. The last call, at 111.0 s, comes
// 60.1 s after the last refused one at 50.9 s.
TEST(RateLimit, SixtyAMinuteThenRefusedUntilTheMinuteHasPassed)
{
    RateLimit limit;
    for (int i = 0; i < 60; ++i)
        EXPECT_TRUE(limit.allow("10.0.0.5", i * 0.5)) << i;
    EXPECT_FALSE(limit.allow("10.0.0.5", 30.0));
    EXPECT_TRUE(limit.allow("10.0.0.6", 30.0)); // another source is its own
    // Refused requests count: a steady flood stays refused.
    for (int i = 0; i < 200; ++i)
        EXPECT_FALSE(limit.allow("10.0.0.5", 31.0 + i * 0.1));
    // Once a whole minute is quiet, it is heard again.
    EXPECT_TRUE(limit.allow("10.0.0.5", 31.0 + 19.9 + 60.1));
}

TEST(RateLimit, MemoryIsBoundedAcrossManySources)
{
    RateLimit limit;
    for (int i = 0; i < 5000; ++i)
        limit.allow("10.0." + std::to_string(i / 256) + "." + std::to_string(i % 256), i);
    // 5000 sources pass through, but the count stops at maxsources.
    EXPECT_EQ(limit.sourcecount(), RateLimit::maxsources);
    // The most recent sources are the ones remembered.
    for (int i = 0; i < 60; ++i)
        limit.allow("10.0.19.135", 5000);
    EXPECT_FALSE(limit.allow("10.0.19.135", 5000));
}

TEST(RefusalLog, CountsAllAndKeepsTheLastTen)
{
    RefusalLog log;
    for (int i = 0; i < 25; ++i)
        log.add({ {}, "10.0.0." + std::to_string(i), 403, "wrong token" });
    // All 25 are counted, but only the last ten are kept, oldest first: sources 15 to 24.
    EXPECT_EQ(log.count(), 25u);
    ASSERT_EQ(log.latest().size(), 10u);
    EXPECT_EQ(log.latest().front().source, "10.0.0.15");
    EXPECT_EQ(describerefusal(log.latest().back()), "403 wrong token from 10.0.0.24");
}

TEST(ReceiverStatus, SaysWhereWhatLastAndWhatStopsIt)
{
    ReceiverState state { true, "", "192.168.1.20", 8080, "iSpindel001", 180, {} };
    // 180 seconds since the last reading reads as 3 min ago.
    EXPECT_EQ(receiverstatus(state), "Receiving readings on 192.168.1.20:8080 \u00b7 iSpindel001 3 min ago");
    state.lastdevice.clear();
    EXPECT_EQ(receiverstatus(state), "Receiving readings on 192.168.1.20:8080");
    const std::pair<std::vector<std::string>, const char*> waiting[]
        = { { { "Tilt RED" }, "New device Tilt RED: assign it to a brew" },
              { { "iSpindel001", "Tilt RED" }, "New devices iSpindel001, Tilt RED: assign them to a brew" },
              { { "A", "B", "C" }, "New devices A, B, C: assign them to a brew" },
              { { "A", "B", "C", "D", "E" }, "New devices A, B, C and 2 more: assign them to a brew" } };
    // Up to three waiting devices are named; beyond that the first three are named with the rest
    // counted.
    for (const auto& [devices, text] : waiting) {
        state.waitingdevices = devices;
        EXPECT_EQ(receiverstatus(state), text);
    }
    // A problem replaces the whole line, waiting devices included, and a receiver that is off
    // shows nothing.
    state.problem = "port 8080 is taken";
    EXPECT_EQ(receiverstatus(state), "Not receiving readings: port 8080 is taken");
    state.on = false;
    EXPECT_EQ(receiverstatus(state), "");
    // Under 60 s is just now, minutes run below an hour, hours below 48 h, and days from 48 h.
    const std::pair<std::int64_t, const char*> ages[]
        = { { 0, "just now" }, { 59, "just now" }, { 60, "1 min ago" }, { 3599, "59 min ago" },
              { 3600, "1 h ago" }, { 2 * 86400 - 1, "47 h ago" }, { 2 * 86400, "2 days ago" } };
    for (const auto& [seconds, text] : ages)
        EXPECT_EQ(ageof(seconds), text) << seconds;
}

} // namespace
