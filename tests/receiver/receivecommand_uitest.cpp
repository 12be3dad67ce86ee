// malvora --receive-readings as a program of its own: the address on its
// first line, a line per reading or refusal, and a clean stop on SIGTERM and
// SIGINT.
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QTimer>
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>

#include "base/messages.h"
#include "readings/readingstore.h"
#include "receiver/payloads.h"
#include "records/datafile.h"
#include "support/fakemessages.h"
#include "support/freeport.h"
#include "support/tempfolder.h"

namespace {

// Parameterised by the signal that stops the program, so the whole run is checked once with
// SIGTERM and once with SIGINT.
class ReceiveCommandTest : public ::testing::TestWithParam<int> {
protected:
    TempFolder temp;

    std::string datafile() const { return temp.file("brews.dat"); }

    // Saves a data file holding one brew, number 7 named Best bitter, whose down date is stored as
    // a day number.
    void writedatafile()
    {
        RecordList list;
        BrewFields brew;
        brew.num = 7;
        brew.down = 46327.0;
        brew.batchname = "Best bitter";
        createnewrec(list, brew);
        FakeMessages quiet;
        ASSERT_TRUE(DataFile(datafile()).save(list, "", false).status.isok());
    }

    // Drops DISPLAY and points home, config, data and runtime folders into the temp folder, so the
    // program runs with no screen and none of the machine's own settings.
    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("DISPLAY");
        env.insert("HOME", QString::fromStdString(temp.file("home")));
        env.insert("XDG_CONFIG_HOME", QString::fromStdString(temp.file("config")));
        env.insert("XDG_DATA_HOME", QString::fromStdString(temp.file("data")));
        env.insert("XDG_RUNTIME_DIR", QString::fromStdString(temp.file("run")));
        return env;
    }

    // Waits up to 200 × 50 ms, about ten seconds, for a whole line. On timeout it returns whatever
    // readLine gives, possibly nothing, so the following assertion fails instead of the test
    // hanging.
    static QByteArray waitforline(QProcess& program)
    {
        for (int i = 0; i < 200 && !program.canReadLine(); ++i)
            program.waitForReadyRead(50);
        return program.readLine().trimmed();
    }

    // Returns the HTTP status, or 0 when no reply came within five seconds, since the status
    // attribute is then unset and toInt gives 0.
    static int post(int port, const QString& query, const QByteArray& body)
    {
        QNetworkAccessManager network;
        QNetworkRequest request(
            QUrl(QStringLiteral("http://127.0.0.1:%1/api/readings%2").arg(port).arg(query)));
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("application/json"));
        std::unique_ptr<QNetworkReply> reply(network.post(request, body));
        QEventLoop loop;
        QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
        QTimer::singleShot(5000, &loop, &QEventLoop::quit);
        loop.exec();
        return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    }
};

TEST_P(ReceiveCommandTest, ReceivesIntoTheBrewLogsEachLineAndStopsCleanly)
{
    writedatafile();
    const int port = freeport();
    QProcess program;
    program.setProcessEnvironment(environment());
    program.start(MALVORA_PROGRAM_DIR "/malvora",
        { "--receive-readings", "--port", QString::number(port), "--brew", "7", "--data",
            QString::fromStdString(datafile()) });
    ASSERT_TRUE(program.waitForStarted());
    const QByteArray first = waitforline(program);
    ASSERT_TRUE(first.startsWith("Receiving readings on http://"))
        << first.toStdString() << "\n"
        << program.readAllStandardError().toStdString();
    ASSERT_TRUE(first.contains(QByteArray(":") + QByteArray::number(port) + "/api/readings?token="))
        << first.toStdString();
    // The token is everything after ?token= on the first line; 7 is that marker's length.
    const QByteArray token = first.mid(first.indexOf("?token=") + 7);
    ASSERT_EQ(token.size(), 16);

    QByteArray payload = ispindelpayload;
    // The payload's own token is replaced by the one the program printed, so this post is accepted
    // while the unchanged payload below is refused with 403.
    payload.replace(testtoken, token);
    EXPECT_EQ(post(port, {}, payload), 200);
    const QByteArray stored = waitforline(program);
    // The logged line shows the device, the gravity, the temperature to one decimal (19.75 printed
    // as 19.8), the unit and the brew the reading went to.
    EXPECT_TRUE(stored.contains("iSpindel001 1.0512 19.8 °C -> 7 Best bitter")) << stored.toStdString();
    EXPECT_EQ(post(port, {}, ispindelpayload), 403);
    const QByteArray refused = waitforline(program);
    EXPECT_TRUE(refused.contains("refused: 403 wrong token from 127.0.0.1")) << refused.toStdString();

    ::kill(pid_t(program.processId()), GetParam());
    ASSERT_TRUE(program.waitForFinished(10000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_TRUE(program.readAllStandardOutput().contains("Stopped receiving readings."));

    // After the stop, the store beside the data file holds one device, assigned to brew 7 as named
    // by --brew.
    StoreOpening opening = openreadingstore(readingsdatabasename(datafile()), 0);
    ASSERT_TRUE(opening.store) << opening.error;
    std::vector<Device> devices;
    ASSERT_TRUE(opening.store->devices(devices).ok());
    ASSERT_EQ(devices.size(), 1u);
    ASSERT_TRUE(devices[0].brew);
    EXPECT_EQ(devices[0].brew->num, 7);
}

INSTANTIATE_TEST_SUITE_P(Signals, ReceiveCommandTest, ::testing::Values(SIGTERM, SIGINT),
    [](const auto& info) { return info.param == SIGTERM ? std::string("term") : std::string("int"); });

// Brew 99 is not in the empty data file, so the program ends with exit code 1 and says so on
// standard error.
TEST(ReceiveCommand, ANamedBrewThatIsNotThereEndsWithOne)
{
    TempFolder temp;
    RecordList list;
    FakeMessages quiet;
    ASSERT_TRUE(DataFile(temp.file("b.dat")).save(list, "", false).status.isok());
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_CONFIG_HOME", QString::fromStdString(temp.file("config")));
    program.setProcessEnvironment(env);
    program.start(MALVORA_PROGRAM_DIR "/malvora",
        { "--receive-readings", "--port", "1", "--brew", "99", "--data",
            QString::fromStdString(temp.file("b.dat")) });
    ASSERT_TRUE(program.waitForFinished(10000));
    EXPECT_EQ(program.exitCode(), 1);
    EXPECT_TRUE(program.readAllStandardError().contains("There is no brew with batch number 99"));
}

} // namespace
