/*
 * Runs the receiver without a window. runreceivecommand() settles the port and token from the
 * settings and the options, then loads the data file's brews. It opens the readings database named
 * after the data file and joins a StoreSink and a ReadingsReceiver before entering the Qt event
 * loop. Brew lookups go through DataFileBrews, which rereads the file only when its modification
 * time changes. Each reading and refusal becomes one line on out; a failure before the loop goes
 * to err with exit status 1.
 */
#include "receiver/receivecommand.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>

#include <charconv>

#include "base/settingsstore.h"
#include "interchange/commandline.h"
#include "platform/terminationsignals.h"
#include "readings/readingstore.h"
#include "receiver/readingsreceiver.h"
#include "receiver/receiversettings.h"
#include "receiver/storesink.h"

namespace {

constexpr const char* receive = "receive-readings";
constexpr const char* port = "port";
constexpr const char* brew = "brew";
constexpr const char* data = "data";

// The data file's brews, read again when the file has changed since (the
// window may have bottled a brew meanwhile).
class DataFileBrews {
public:
    DataFileBrews(std::string path, RecordList brews, std::ostream& err)
        : path_(std::move(path))
        , brews_(std::move(brews))
        , changed_(QFileInfo(QString::fromStdString(path_)).lastModified())
        , err_(err)
    {
    }

    const RecordList& brews()
    {
        // The modification time is checked on every call. If the reread fails, the old list is
        // kept and changed_ is left unchanged, so the next call tries again.
        const QDateTime changed = QFileInfo(QString::fromStdString(path_)).lastModified();
        if (changed != changed_) {
            if (auto brews = readbrewsonly(path_, false, err_)) {
                brews_ = std::move(*brews);
                changed_ = changed;
            }
        }
        return brews_;
    }

private:
    std::string path_;
    RecordList brews_;
    QDateTime changed_;
    std::ostream& err_;
};

// The brew with batch number `num` that is still in the fermenter, else the
// one brewed last.
std::optional<BrewKey> brewnumbered(const RecordList& brews, std::int32_t num)
{
    const tbaccrec* found = nullptr;
    for (const auto& rec : brews) {
        if (rec->num != num)
            continue;
        // A fermenting brew beats a bottled one, and between two alike the later down date wins.
        // Example: batch 12 brewed twice, once bottled and once not, gives the unbottled one
        // whatever its date.
        const bool fermenting = rec->bottled == nodate;
        const bool foundfermenting = found && found->bottled == nodate;
        if (!found || (fermenting && !foundfermenting)
            || (fermenting == foundfermenting && rec->down > found->down))
            found = rec.get();
    }
    return found ? std::optional(brewkeyof(*found)) : std::nullopt;
}

std::string timestamp()
{
    return QDateTime::currentDateTime().toString(Qt::ISODate).toStdString();
}

// With a point whatever the locale, so that a log reads the same everywhere.
std::string fixed(double value, int decimals)
{
    char text[32];
    // Example: 1.0123456 with 4 decimals gives "1.0123"; a value that does not fit in 32
    // characters gives "?".
    const auto [end, error]
        = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
    return error == std::errc() ? std::string(text, end) : std::string("?");
}

std::string readingline(const DeviceReading& reading, const SinkOutcome& outcome)
{
    // Example: "<time> tilt-red 1.0480 18.5 °C -> 12 Pale ale". The temperature is left out when
    // the device sent none.
    std::string line = timestamp() + " " + reading.device + " " + fixed(reading.gravity, 4);
    if (reading.temperature)
        line += " " + fixed(*reading.temperature, 1) + " °C";
    switch (outcome.fate) {
    case SinkOutcome::Fate::stored:
        return line + " -> " + outcome.brew;
    case SinkOutcome::Fate::waiting:
        return line + " kept until " + reading.device + " is assigned to a brew";
    case SinkOutcome::Fate::failed:
        break;
    }
    return line + " NOT STORED: " + outcome.message;
}

std::string printableaddress(quint16 listening)
{
    const QStringList addresses = reachableaddresses();
    // With no reachable address, the loopback address is printed, which only this computer can
    // use.
    const QString host = addresses.isEmpty() ? QStringLiteral("127.0.0.1") : addresses.first();
    return readingsurl(host, listening).toStdString();
}

} // namespace

// --brew and --data are the readings' and the exchange's options, added
// beside these.
void addreceiveroptions(QCommandLineParser& parser)
{
    parser.addOption({ receive,
        QStringLiteral("Receive readings from wireless hydrometers without a window, until stopped.") });
    parser.addOption(
        { port, QStringLiteral("The port to receive readings on (the one in Options, else 8080)."),
            QStringLiteral("N") });
}

bool receiveoptionset(const QCommandLineParser& parser)
{
    return parser.isSet(receive);
}

int runreceivecommand(
    const QCommandLineParser& parser, const ReceiveWorld& world, std::ostream& out, std::ostream& err)
{
    ReceiverSettings settings = readreceiversettings(world.settings);
    // --port applies to this run only; it is never written to the settings.
    if (parser.isSet(port)) {
        bool ok = false;
        settings.port = parser.value(port).toInt(&ok);
        if (!ok || settings.port < 1 || settings.port > 65535) {
            err << "--port needs a port number from 1 to 65535.\n";
            return 1;
        }
    }
    // A missing token is made once and saved, so the window and later runs share it. The settings
    // are read again so that only the token is written, not this run's --port.
    if (settings.token.empty()) {
        settings.token = newreceivertoken().toStdString();
        ReceiverSettings stored = readreceiversettings(world.settings);
        stored.token = settings.token;
        writereceiversettings(world.settings, stored);
        world.settings.sync();
    }
    const std::string datapath = parser.isSet(data) ? parser.value(data).toStdString() : world.datafilename();
    // A data file that cannot be read ends the command before any port is opened.
    auto loaded = readbrewsonly(datapath, false, err);
    if (!loaded)
        return 1;
    DataFileBrews brews(datapath, std::move(*loaded), err);
    std::optional<BrewKey> newdevicebrew;
    if (parser.isSet(brew)) {
        bool ok = false;
        const int num = parser.value(brew).toInt(&ok);
        // A --brew that is not a number fails the same way as a number that no brew has.
        newdevicebrew = ok ? brewnumbered(brews.brews(), num) : std::nullopt;
        if (!newdevicebrew) {
            err << "There is no brew with batch number " << parser.value(brew).toStdString() << " in \""
                << datapath << "\".\n";
            return 1;
        }
    }
    const auto now = std::chrono::duration_cast<std::chrono::seconds>(
        std::chrono::system_clock::now().time_since_epoch());
    StoreOpening opening = openreadingstore(readingsdatabasename(datapath), now.count());
    // A notice is printed but does not stop the command; only a missing store does.
    if (!opening.notice.empty())
        err << opening.notice << '\n';
    if (!opening.store) {
        err << opening.error << '\n';
        return 1;
    }
    // brews is captured by reference, so each lookup sees the file as it is now; it lives until
    // the function returns, which is after the event loop.
    StoreSink sink(
        *opening.store, [&brews](const BrewKey& key) { return findbrew(brews.brews(), key); }, newdevicebrew);
    ReadingsReceiver receiver(sink, QString::fromStdString(settings.token));
    if (!receiver.start(quint16(settings.port))) {
        err << receiver.problem().toStdString() << '\n';
        return 1;
    }
    // std::endl flushes each line, so a pipe or a log sees it at once.
    out << "Receiving readings on " << printableaddress(receiver.port()) << "?token=" << settings.token
        << std::endl;
    QObject::connect(&receiver, &ReadingsReceiver::readingarrived,
        [&out](const DeviceReading& reading, const SinkOutcome& outcome) {
            out << readingline(reading, outcome) << std::endl;
        });
    QObject::connect(&receiver, &ReadingsReceiver::refused, [&out](const Refusal& refusal) {
        out << timestamp() << " refused: " << describerefusal(refusal) << std::endl;
    });
    // A termination request quits the event loop. exec() then returns, and the closing line is
    // printed while the receiver and the store are still alive.
    TerminationSignals termination;
    QObject::connect(&termination, &TerminationSignals::terminationrequested, QCoreApplication::instance(),
        &QCoreApplication::quit);
    QCoreApplication::exec();
    out << "Stopped receiving readings." << std::endl;
    return 0;
}
