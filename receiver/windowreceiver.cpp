/*
 * Runs the readings receiver inside the window. It owns the ReadingStore opened beside the current
 * data file, a StoreSink over it and the ReadingsReceiver; start() rebuilds the sink and receiver,
 * and stop() drops them. A 30-second timer follows the data file and refreshes the waiting
 * devices, and each arriving reading updates the last device, the problem text and the waiting
 * list before the status-bar label is redrawn. The class also answers questions about devices and
 * fermenting brews and assigns devices to brews in the store.
 */
#include "receiver/windowreceiver.h"

#include <QLabel>
#include <QMouseEvent>
#include <QTimer>

#include "base/messages.h"
#include "receiver/readingsreceiver.h"
#include "receiver/receiverstatus.h"
#include "receiver/storesink.h"

// settings_ is read from world_.settings, which works because world_ is declared, and so built,
// before settings_.
WindowReceiver::WindowReceiver(ReceiverWorld world, QObject* parent)
    : QObject(parent)
    , world_(std::move(world))
    , settings_(readreceiversettings(world_.settings))
{
    tick_ = new QTimer(this);
    // The timer runs only while a receiver listens: start() starts it after a successful listen,
    // and stop() stops it.
    tick_->setInterval(30 * 1000);
    connect(tick_, &QTimer::timeout, this, &WindowReceiver::followdatafile);
    if (settings_.on)
        start();
}

WindowReceiver::~WindowReceiver() = default;

QLabel* WindowReceiver::createpanel(QWidget* parent)
{
    panel_ = new QLabel(parent);
    panel_->setObjectName("receiverpanel");
    panel_->installEventFilter(this);
    showstatus();
    return panel_;
}

bool WindowReceiver::eventFilter(QObject* watched, QEvent* event)
{
    // A left click becomes waitingclicked only while devices wait; every other event goes on to
    // the base filter.
    if (watched == panel_ && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && !waiting_.empty()) {
        emit waitingclicked();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void WindowReceiver::apply(ReceiverSettings settings)
{
    // An empty token keeps the current one, or gets a fresh one when there is none, so apply does
    // not clear the token.
    if (settings.token.empty())
        settings.token = settings_.token.empty() ? newreceivertoken().toStdString() : settings_.token;
    // This is computed before settings_ is overwritten because it compares against the old values:
    // changing only the port from 8080 to 8081 while running restarts, but unchanged settings
    // leave a running receiver alone.
    const bool restart
        = settings.on && (!running() || settings.port != settings_.port || settings.token != settings_.token);
    settings_ = settings;
    writereceiversettings(world_.settings, settings_);
    world_.settings.sync();
    // Turning the receiver off stops it without starting it again.
    if (!settings_.on || restart)
        stop();
    if (restart)
        start();
    showstatus();
}

bool WindowReceiver::running() const
{
    return receiver_ && receiver_->running();
}

quint16 WindowReceiver::port() const
{
    return running() ? receiver_->port() : 0;
}

const RefusalLog* WindowReceiver::refusals() const
{
    return receiver_ ? &receiver_->refusals() : nullptr;
}

// Another data file opened in the window has readings of its own.
void WindowReceiver::followdatafile()
{
    // Restarts when there is no store or the store belongs to another data file than the one now
    // open.
    if (settings_.on && (!store_ || store_->path() != readingsdatabasename(world_.datafilename())))
        start();
    readwaiting();
    showstatus();
}

bool WindowReceiver::openstore()
{
    const std::string datafile = world_.datafilename();
    if (datafile.empty()) {
        problem_ = tr("there is no data file yet");
        return false;
    }
    if (store_ && store_->path() == readingsdatabasename(datafile))
        return true;
    // start() calls stop() before this, so this branch runs only when devices() or assign() open a
    // store while the receiver runs. A zero-delay timer defers start() to the event loop.
    if (receiver_) {
        // It writes into the store about to be closed: it starts again over
        // the new one once this call is done.
        stop();
        QTimer::singleShot(0, this, &WindowReceiver::start);
    }
    // The old store is released before the new one opens, and a failure leaves store_ null so the
    // next call tries again.
    store_.reset();
    const auto now = std::chrono::duration_cast<std::chrono::seconds>(
        std::chrono::system_clock::now().time_since_epoch());
    StoreOpening opening = openreadingstore(readingsdatabasename(datafile), now.count());
    if (!opening.store) {
        problem_ = QString::fromStdString(opening.error);
        return false;
    }
    store_ = std::move(opening.store);
    return true;
}

void WindowReceiver::start()
{
    stop();
    // The token is made and stored before the first listen, so the settings hold the token the
    // receiver checks.
    if (settings_.token.empty()) {
        settings_.token = newreceivertoken().toStdString();
        writereceiversettings(world_.settings, settings_);
        world_.settings.sync();
    }
    if (!openstore()) {
        showstatus();
        return;
    }
    // The waiting list comes from the newly opened store before any reading arrives.
    readwaiting();
    sink_ = std::make_unique<StoreSink>(
        *store_, [this](const BrewKey& key) { return findbrew(world_.brews(), key); });
    receiver_ = std::make_unique<ReadingsReceiver>(*sink_, QString::fromStdString(settings_.token));
    // On a failed listen the receiver's reason is kept and the receiver dropped, so running() is
    // false while the store stays open.
    if (!receiver_->start(quint16(settings_.port))) {
        problem_ = receiver_->problem();
        receiver_.reset();
    } else {
        connect(receiver_.get(), &ReadingsReceiver::readingarrived, this, &WindowReceiver::readingarrived);
        tick_->start();
    }
    showstatus();
}

void WindowReceiver::stop()
{
    tick_->stop();
    // The receiver was built over *sink_, so it is released first.
    receiver_.reset();
    sink_.reset();
    // A start() that then fails sets the problem again.
    problem_.clear();
}

void WindowReceiver::readingarrived(const DeviceReading& reading, const SinkOutcome& outcome)
{
    lastdevice_ = QString::fromStdString(reading.device);
    // steady_clock keeps the shown age unaffected by changes to the system clock.
    lastarrival_ = std::chrono::steady_clock::now();
    if (outcome.fate == SinkOutcome::Fate::failed) {
        problem_ = tr("a reading from %1 was not stored: %2")
                       .arg(lastdevice_, QString::fromStdString(outcome.message));
    } else {
        problem_.clear();
        // Only a stored or waiting reading clears the problem and re-reads the waiting list; a
        // failed one keeps the previous list.
        readwaiting();
        emit readingstored(outcome.brewkey);
    }
    showstatus();
}

// From the database, so that devices heard before the program started, or by
// the receiver running on its own, are asked about too.
void WindowReceiver::readwaiting()
{
    if (!store_) {
        waiting_.clear();
        return;
    }
    // A read error becomes the panel's problem text.
    if (const StoreStatus status = store_->waitingdevices(waiting_); !status.ok())
        problem_ = QString::fromStdString(status.error);
}

void WindowReceiver::showstatus()
{
    if (!panel_)
        return;
    ReceiverState state;
    state.on = settings_.on;
    state.problem = problem_.toStdString();
    const QStringList hosts = reachableaddresses();
    // With no reachable address the panel shows 127.0.0.1.
    state.host = hosts.isEmpty() ? "127.0.0.1" : hosts.first().toStdString();
    // The panel shows the configured port, not the listening port that port() reports.
    state.port = settings_.port;
    state.lastdevice = lastdevice_.toStdString();
    // Before the first reading lastarrival_ is the clock's epoch, but receiverstatus shows the age
    // only once lastdevice_ is non-empty.
    state.secondsago
        = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - lastarrival_)
              .count();
    state.waitingdevices = waiting_;
    panel_->setText(QString::fromStdString(receiverstatus(state)));
    panel_->setVisible(settings_.on);
    // The hand cursor and hint appear only when the line lists waiting devices, which means on and
    // with no problem, as in receiverstatus.
    const bool asking = settings_.on && problem_.isEmpty() && !waiting_.empty();
    panel_->setCursor(asking ? Qt::PointingHandCursor : Qt::ArrowCursor);
    panel_->setToolTip(asking ? tr("Click to assign to a brew in the fermenter") : QString());
}

std::vector<Device> WindowReceiver::devices(QString* error)
{
    std::vector<Device> all;
    // Opens the store on demand, so this works while the receiver is off. `error` must point to a
    // string whenever a failure can occur.
    if (!openstore()) {
        *error = problem_;
        return all;
    }
    if (const StoreStatus status = store_->devices(all); !status.ok())
        *error = QString::fromStdString(status.error);
    return all;
}

std::vector<std::pair<BrewKey, QString>> WindowReceiver::fermentingbrews() const
{
    std::vector<std::pair<BrewKey, QString>> brews;
    for (const auto& rec : world_.brews()) {
        // Bottled brews are skipped; nodate marks a brew that is not yet bottled.
        if (rec->bottled != nodate)
            continue;
        const BrewKey key = brewkeyof(*rec);
        brews.emplace_back(key, brewlabel(key));
    }
    return brews;
}

QString WindowReceiver::brewlabel(const BrewKey& key) const
{
    const std::optional<BrewFacts> brew = findbrew(world_.brews(), key);
    return brew ? QString::fromStdString(brew->label) : QString();
}

bool WindowReceiver::fermenting(const BrewKey& key) const
{
    return fermentinglabel(key).has_value();
}

std::optional<std::string> WindowReceiver::fermentinglabel(const BrewKey& key) const
{
    const std::optional<BrewFacts> brew = findbrew(world_.brews(), key);
    if (!brew || brew->bottled)
        return std::nullopt;
    return brew->label;
}

std::vector<DeviceChoice> WindowReceiver::devicechoices(const BrewKey& brew, QString* error)
{
    // fermentinglabel gives a label only for brews still in the fermenter, and nothing for others.
    return ::devicechoices(devices(error), brew, [this](const BrewKey& key) { return fermentinglabel(key); });
}

QString WindowReceiver::assign(const std::string& name, const std::optional<BrewKey>& brew)
{
    if (!openstore())
        return problem_;
    std::optional<Device> device;
    if (const StoreStatus status = store_->device(name, device); !status.ok())
        return QString::fromStdString(status.error);
    // An unknown name is created with an empty device id, so a device can be assigned before any
    // reading arrives from it.
    Device changed = device.value_or(Device { name, {}, std::nullopt });
    changed.brew = brew;
    if (const StoreStatus status = store_->savedevice(changed); !status.ok())
        return QString::fromStdString(status.error);
    readwaiting();
    showstatus();
    // The signal names the brew the readings moved to, or unassignedbrew when `brew` is empty.
    emit readingstored(brew.value_or(unassignedbrew));
    return {};
}

bool WindowReceiver::assign(const std::string& device, const std::optional<BrewKey>& brew, Messages& messages)
{
    // An empty problem string means the assignment was saved.
    const QString problem = assign(device, brew);
    if (!problem.isEmpty())
        messages.showmsg(
            "The device " + device + " could not be assigned to the brew.", problem.toStdString());
    return problem.isEmpty();
}
