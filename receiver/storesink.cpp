/*
 * Stores each incoming reading in the ReadingStore under its device's brew. currentdevice loads or
 * creates the device record, drops a brew that is gone or bottled, and falls back to the brew for
 * new devices, saving the device only when it changed. addreading then adds the reading and
 * reports whether it was stored, waits for a brew or failed. The BrewFinder is the sink's only
 * view of the data file's brews.
 */
#include "receiver/storesink.h"

#include "mainform/brewrows.h"

std::optional<BrewFacts> findbrew(const RecordList& brews, const BrewKey& key)
{
    for (const auto& rec : brews) {
        if (brewkeyof(*rec) == key) {
            const std::string name = brewname(*rec);
            // The label is the brew number, then a space and the name when there is one, e.g. "12
            // Pale ale", or just "12".
            return BrewFacts { std::to_string(rec->num) + (name.empty() ? "" : " " + name),
                rec->bottled != nodate };
        }
    }
    return std::nullopt;
}

StoreSink::StoreSink(ReadingStore& store, BrewFinder brews, std::optional<BrewKey> newdevicebrew)
    : store_(store)
    , brews_(std::move(brews))
    , newdevicebrew_(std::move(newdevicebrew))
{
}

StoreStatus StoreSink::currentdevice(
    const DeviceReading& reading, Device& device, std::optional<BrewFacts>& brew)
{
    std::optional<Device> known;
    if (StoreStatus status = store_.device(reading.device, known); !status.ok())
        return status;
    device = known.value_or(Device { reading.device, reading.deviceid, std::nullopt });
    // A known device counts as changed only when the reading brings a non-empty device id that
    // differs from the stored one; an empty id keeps the stored id.
    bool changed = !known || (!reading.deviceid.empty() && device.deviceid != reading.deviceid);
    device.deviceid = reading.deviceid.empty() ? device.deviceid : reading.deviceid;
    if (device.brew) {
        brew = brews_(*device.brew);
        if (!brew || brew->bottled) {
            device.brew.reset();
            brew.reset();
            changed = true;
        }
    }
    if (!device.brew && newdevicebrew_) {
        brew = brews_(*newdevicebrew_);
        if (brew && !brew->bottled) {
            device.brew = newdevicebrew_;
            changed = true;
        } else {
            brew.reset();
        }
    }
    return changed ? store_.savedevice(device) : StoreStatus {};
}

SinkOutcome StoreSink::addreading(const DeviceReading& reading, std::chrono::system_clock::time_point arrived)
{
    Device device;
    std::optional<BrewFacts> brew;
    if (StoreStatus status = currentdevice(reading, device, brew); !status.ok())
        return { SinkOutcome::Fate::failed, {}, {}, status.error };
    Reading stored;
    stored.brew = device.brew.value_or(unassignedbrew);
    // The reading's time is its arrival in whole seconds since the epoch, which is also passed to
    // newreadingid.
    stored.taken = std::chrono::duration_cast<std::chrono::seconds>(arrived.time_since_epoch()).count();
    stored.id = newreadingid(stored.taken);
    stored.gravity = reading.gravity;
    stored.temperature = reading.temperature;
    stored.source = reading.device;
    if (StoreStatus status = store_.add(stored); !status.ok())
        return { SinkOutcome::Fate::failed, {}, {}, status.error };
    // Without a live brew the reading stays under unassignedbrew and is reported as waiting.
    if (!brew)
        return { SinkOutcome::Fate::waiting, {}, unassignedbrew, {} };
    return { SinkOutcome::Fate::stored, brew->label, stored.brew, {} };
}

std::string StoreSink::assignedbrew(const std::string& name)
{
    std::optional<Device> device;
    // A store error, an unknown device or a device with no brew gives an empty string, as does a
    // brew that is gone or bottled.
    if (!store_.device(name, device).ok() || !device || !device->brew)
        return {};
    const std::optional<BrewFacts> brew = brews_(*device->brew);
    return brew && !brew->bottled ? brew->label : std::string();
}
