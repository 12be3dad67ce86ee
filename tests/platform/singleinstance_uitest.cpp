#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>

#include <atomic>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

#include "platform/singleinstance.h"

namespace {

void waitfor(const std::function<bool()>& done, int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
}

// A first copy running in a runtime folder of the test's own, counting the
// times it is asked to come to the front.
class SingleInstanceTest : public ::testing::Test {
protected:
    QTemporaryDir runtime;
    SingleInstance first { runtime.path() };
    int activations = 0;

    void SetUp() override
    {
        ASSERT_EQ(first.start(), SingleInstance::Start::first);
        QObject::connect(&first, &SingleInstance::activate, [this] { ++activations; });
    }
    QString socket() const { return runtime.path() + "/malvora.socket"; }
};

// The real program started as a second copy: it finds the lock taken, tells
// this copy to come forward and ends at once with code 0.
TEST_F(SingleInstanceTest, SecondProgramSignalsTheFirstAndEnds)
{

    QProcess second;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_RUNTIME_DIR", runtime.path());
    env.insert("QT_QPA_PLATFORM", "offscreen");
    second.setProcessEnvironment(env);
    second.start(MALVORA_PROGRAM_DIR "/malvora", {});
    ASSERT_TRUE(second.waitForStarted());
    waitfor([&] { return second.state() == QProcess::NotRunning && activations > 0; }, 10000);
    EXPECT_EQ(second.state(), QProcess::NotRunning);
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(activations, 1);
}

TEST_F(SingleInstanceTest, SecondCopyInTheSameFolderIsRefused)
{
    SingleInstance second(runtime.path());
    EXPECT_EQ(second.start(), SingleInstance::Start::othertold);
}

TEST(SingleInstance, LockOfACopyThatDiedIsTakenOver)
{
    QTemporaryDir runtime;
    QProcess gone;
    gone.start("sleep", { "30" });
    ASSERT_TRUE(gone.waitForStarted());
    const qint64 deadpid = gone.processId();
    gone.kill();
    ASSERT_TRUE(gone.waitForFinished());
    QFile lock(runtime.path() + "/malvora.lock");
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    lock.write(QByteArray::number(deadpid) + "\n" + QCoreApplication::applicationName().toUtf8() + "\n"
        + QSysInfo::machineHostName().toUtf8() + "\n");
    lock.close();

    SingleInstance next(runtime.path());
    EXPECT_EQ(next.start(), SingleInstance::Start::first);
}

// The memory this process holds, in bytes.
long residentbytes()
{
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(f);
    }
    return resident * sysconf(_SC_PAGESIZE);
}

// Writes `start` and then `bytes` bytes of `fill` to the socket from another thread, so that
// this thread's event loop can serve the program's side. Ends early when the
// program closes the connection.
class RawClient {
public:
    RawClient(const QString& path, const std::string& start, std::size_t bytes, char fill)
    {
        thread_ = std::thread([this, path = path.toStdString(), start, bytes, fill] {
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address {};
            address.sun_family = AF_UNIX;
            std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path.c_str());
            if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
                std::string block(1 << 16, fill);
                block.replace(0, start.size(), start);
                while (sent_ < bytes) {
                    const ssize_t n
                        = ::send(fd, block.data(), std::min(block.size(), bytes - sent_), MSG_NOSIGNAL);
                    if (n <= 0)
                        break;
                    sent_ += std::size_t(n);
                }
            }
            ::close(fd);
            done_ = true;
        });
    }
    ~RawClient() { thread_.join(); }
    bool done() const { return done_; }
    std::size_t sent() const { return sent_; }

private:
    std::atomic<bool> done_ = false;
    std::atomic<std::size_t> sent_ = 0;
    std::thread thread_;
};

// A client that keeps sending, the word first or not, is cut off at once: neither
// its bytes nor the running copy's memory pile up, and nothing is activated.
TEST_F(SingleInstanceTest, EndlessClientIsCutOffAndBuffersNothing)
{

    const long before = residentbytes();
    constexpr std::size_t flood = std::size_t(256) << 20;
    for (const std::string start : { "MALVORA", "" }) {
        RawClient client(socket(), start, flood, 'x');
        waitfor([&] { return client.done(); }, 20000);
        EXPECT_TRUE(client.done());
        EXPECT_LT(client.sent(), flood / 2) << "after \"" << start << "\"";
    }
    EXPECT_LT(residentbytes() - before, 32L << 20);
    EXPECT_EQ(activations, 0);
}

// Clients that connect and say nothing are limited in number and in time; a
// later copy is heard once they are gone.
TEST_F(SingleInstanceTest, SilentClientsAreDroppedAndTheWordStillComesThrough)
{

    std::vector<std::unique_ptr<QLocalSocket>> idle;
    for (int i = 0; i < 3 * SingleInstance::maxclients; ++i) {
        idle.push_back(std::make_unique<QLocalSocket>());
        idle.back()->connectToServer(socket());
    }
    waitfor(
        [&] {
            return std::all_of(idle.begin(), idle.end(),
                [](const auto& s) { return s->state() == QLocalSocket::UnconnectedState; });
        },
        SingleInstance::clienttimeoutms + 3000);
    for (const auto& socket : idle)
        EXPECT_EQ(socket->state(), QLocalSocket::UnconnectedState);

    SingleInstance second(runtime.path());
    EXPECT_EQ(second.start(), SingleInstance::Start::othertold);
    waitfor([&] { return activations > 0; }, 3000);
    EXPECT_EQ(activations, 1);
}

TEST(SingleInstance, FolderThatCannotBeMadeIsAReasonNotASilentEnd)
{
    QTemporaryDir temp;
    QFile blocker(temp.path() + "/file");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    SingleInstance instance(temp.path() + "/file/run");
    EXPECT_EQ(instance.start(), SingleInstance::Start::failed);
    EXPECT_FALSE(instance.problem().isEmpty());
}

} // namespace
