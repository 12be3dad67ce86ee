// The receiver into a real readings database in a temporary folder: devices
// new, assigned, and let go when their brew is bottled.
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include "readings/readingstore.h"
#include "receiver/payloads.h"
#include "receiver/readingsreceiver.h"
#include "receiver/storesink.h"
#include "support/tempfolder.h"

namespace {

constexpr TDateTime novemberfirst = 46327.0; // 2026-11-01

class StoreSinkTest : public ::testing::Test {
protected:
    TempFolder folder;
    RecordList brews;
    std::unique_ptr<ReadingStore> store;
    const std::chrono::system_clock::time_point arrived { std::chrono::seconds(1796000000) };

    void SetUp() override
    {
        BrewFields pale;
        pale.num = 12;
        pale.down = novemberfirst;
        pale.batchname = "Pale ale";
        createnewrec(brews, pale);
        BrewFields stout;
        stout.num = 13;
        stout.down = novemberfirst + 3;
        createnewrec(brews, stout);
        StoreOpening opening = openreadingstore(folder.file("malvora.readings.sqlite"), 0);
        ASSERT_TRUE(opening.store) << opening.error;
        store = std::move(opening.store);
    }

    BrewFinder finder()
    {
        return [this](const BrewKey& key) { return findbrew(brews, key); };
    }

    DeviceReading reading(const std::string& device, double gravity)
    {
        DeviceReading r;
        r.device = device;
        r.deviceid = "42";
        r.gravity = gravity;
        r.temperature = 19.5;
        return r;
    }

    std::size_t count(const BrewKey& brew)
    {
        std::vector<Reading> readings;
        EXPECT_TRUE(store->readings(brew, readings).ok());
        return readings.size();
    }
};

TEST_F(StoreSinkTest, ANewDeviceWaitsThenItsReadingsFollowItsAssignment)
{
    StoreSink sink(*store, finder());
    const SinkOutcome first = sink.addreading(reading("iSpindel001", 1.046), arrived);
    EXPECT_EQ(first.fate, SinkOutcome::Fate::waiting);
    const auto later = arrived + std::chrono::minutes(15);
    EXPECT_EQ(sink.addreading(reading("iSpindel001", 1.044), later).fate, SinkOutcome::Fate::waiting);
    EXPECT_EQ(count(unassignedbrew), 2u);
    EXPECT_EQ(sink.assignedbrew("iSpindel001"), "");

    const BrewKey pale = brewkeyof(*brews[0]);
    ASSERT_TRUE(store->savedevice({ "iSpindel001", "42", pale }).ok());
    EXPECT_EQ(count(pale), 2u);
    EXPECT_EQ(count(unassignedbrew), 0u);
    const SinkOutcome third
        = sink.addreading(reading("iSpindel001", 1.040), later + std::chrono::minutes(15));
    EXPECT_EQ(third.fate, SinkOutcome::Fate::stored);
    EXPECT_EQ(third.brew, "12 Pale ale");
    EXPECT_EQ(sink.assignedbrew("iSpindel001"), "12 Pale ale");
    std::vector<Reading> stored;
    ASSERT_TRUE(store->readings(pale, stored).ok());
    ASSERT_EQ(stored.size(), 3u);
    EXPECT_EQ(stored.back().source, "iSpindel001");
    EXPECT_EQ(stored.back().taken, 1796000000 + 30 * 60);
    EXPECT_DOUBLE_EQ(stored.back().gravity, 1.040);
}

TEST_F(StoreSinkTest, ABottledBrewStopsFillingAndTheDeviceAsksAgain)
{
    const BrewKey pale = brewkeyof(*brews[0]);
    StoreSink sink(*store, finder(), pale); // as with --brew 12
    EXPECT_EQ(sink.addreading(reading("iSpindel001", 1.046), arrived).fate, SinkOutcome::Fate::stored);
    EXPECT_EQ(count(pale), 1u);

    brews[0]->bottled = novemberfirst + 14;
    EXPECT_EQ(sink.addreading(reading("iSpindel001", 1.010), arrived).fate, SinkOutcome::Fate::waiting);
    EXPECT_EQ(count(pale), 1u);
    EXPECT_EQ(count(unassignedbrew), 1u);
    std::optional<Device> device;
    ASSERT_TRUE(store->device("iSpindel001", device).ok());
    ASSERT_TRUE(device);
    EXPECT_FALSE(device->brew);

    // A brew deleted from the data file lets its device go too.
    ASSERT_TRUE(store->savedevice({ "iSpindel001", "42", brewkeyof(*brews[1]) }).ok());
    brews.remove(brews.back().id());
    EXPECT_EQ(sink.addreading(reading("iSpindel001", 1.010), arrived).fate, SinkOutcome::Fate::waiting);
}

TEST_F(StoreSinkTest, OverHttpIntoTheDatabase)
{
    StoreSink sink(*store, finder(), brewkeyof(*brews[1]));
    ReadingsReceiver receiver(sink, QString::fromLatin1(testtoken));
    ASSERT_TRUE(receiver.start(0, QHostAddress::LocalHost));
    QSignalSpy arrived(&receiver, &ReadingsReceiver::readingarrived);
    QNetworkAccessManager network;
    QNetworkRequest request(QUrl(QStringLiteral("http://127.0.0.1:%1/api/readings").arg(receiver.port())));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("application/json"));
    std::unique_ptr<QNetworkReply> reply(network.post(request, QByteArray(gravitymonpayload)));
    ASSERT_TRUE(arrived.wait(5000));
    std::vector<Reading> stored;
    ASSERT_TRUE(store->readings(brewkeyof(*brews[1]), stored).ok());
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].source, "gravmon");
    EXPECT_NEAR(stored[0].gravity, 1.050, 0.0002);
    EXPECT_NEAR(*stored[0].temperature, 19.5, 1e-9);
}

} // namespace
