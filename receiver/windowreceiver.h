// The receiver while the window is open: on when the brewer turned it on in
// Options, into the readings database beside the window's data file, with a
// panel in the status bar that says where it listens and what it heard last,
// or what stops it.
#pragma once

#include <QObject>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "readings/devicechoice.h"
#include "readings/readingstore.h"
#include "receiver/receiversettings.h"
#include "records/recordlist.h"

class Messages;
class QLabel;
class QTimer;
class ReadingsReceiver;
class RefusalLog;
class SettingsStore;
class StoreSink;
struct DeviceReading;
struct SinkOutcome;

struct ReceiverWorld {
    std::function<std::string()> datafilename; // the window's data file
    std::function<const RecordList&()> brews; // the window's brews
    SettingsStore& settings;
};

class WindowReceiver : public QObject {
    Q_OBJECT
public:
    // Starts receiving when the stored settings say so.
    WindowReceiver(ReceiverWorld world, QObject* parent = nullptr);
    ~WindowReceiver() override;

    // The status bar's panel, made once, owned by `parent`.
    QLabel* createpanel(QWidget* parent);
    QLabel* panel() const { return panel_; }

    const ReceiverSettings& settings() const { return settings_; }
    // Turns the receiver on or off, or moves it, as `settings` say, and
    // stores them (a token is made the first time).
    void apply(ReceiverSettings settings);
    bool running() const;
    quint16 port() const;
    QString problem() const { return problem_; } // why it is not receiving although on
    const RefusalLog* refusals() const; // none while off

    // The devices the readings database knows, and the brews still in the
    // fermenter that one can be assigned to.
    std::vector<Device> devices(QString* error);
    std::vector<std::pair<BrewKey, QString>> fermentingbrews() const;
    QString brewlabel(const BrewKey& key) const;
    // Whether the brew is in the data file and not yet bottled.
    bool fermenting(const BrewKey& key) const;
    // The devices as the Readings window of `brew` offers them.
    std::vector<DeviceChoice> devicechoices(const BrewKey& brew, QString* error);
    // The devices whose readings wait for a brew, first come first.
    const std::vector<std::string>& waitingdevices() const { return waiting_; }
    // Assigns the device to a brew (none: it waits); its waiting readings go along.
    QString assign(const std::string& device, const std::optional<BrewKey>& brew);
    // The same, saying through `messages` when it fails; false then.
    bool assign(const std::string& device, const std::optional<BrewKey>& brew, Messages& messages);

signals:
    // Readings of `brew` were stored, or moved there by an assignment
    // (unassignedbrew: kept until their device is assigned).
    void readingstored(const BrewKey& brew);
    // The status bar's panel was clicked while devices wait for a brew.
    void waitingclicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The label of a brew in the data file and not yet bottled; nothing for another.
    std::optional<std::string> fermentinglabel(const BrewKey& key) const;
    ReceiverWorld world_;
    ReceiverSettings settings_;
    std::unique_ptr<ReadingStore> store_;
    std::unique_ptr<StoreSink> sink_;
    std::unique_ptr<ReadingsReceiver> receiver_;
    QString problem_;
    QString lastdevice_;
    std::chrono::steady_clock::time_point lastarrival_;
    std::vector<std::string> waiting_;
    QLabel* panel_ = nullptr;
    QTimer* tick_ = nullptr;

    void start();
    void stop();
    bool openstore();
    void followdatafile();
    void readingarrived(const DeviceReading& reading, const SinkOutcome& outcome);
    void readwaiting();
    void showstatus();
};
