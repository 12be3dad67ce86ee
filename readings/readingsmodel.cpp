/*
 * Shows a vector of readings as a table whose text follows a ReadingsLook: its date format, Plato
 * or specific gravity, and Celsius or Fahrenheit. Readings are kept in specific gravity and
 * Celsius and converted only for display, and back again on edit. An edit is parsed by readvalue
 * into a copy of the reading and passed to the change callback after the edit closes; setData
 * never alters readings_, which changes only through setreadings.
 */
#include "readings/readingsmodel.h"

#include "base/messages.h"
#include "platform/qtext.h"
#include "readings/fermentation.h"
#include "readings/systemzone.h"

namespace {

double tocelsius(double fahrenheit)
{
    return (fahrenheit - 32.0) * 5.0 / 9.0;
}

} // namespace

ReadingsModel::ReadingsModel(Messages& messages,
    std::function<void(const Reading& before, const Reading& after)> change, QObject* parent)
    : QAbstractTableModel(parent)
    , messages_(messages)
    , change_(std::move(change))
{
}

void ReadingsModel::setreadings(std::vector<Reading> readings)
{
    // A reset, since the number of rows may change.
    beginResetModel();
    readings_ = std::move(readings);
    endResetModel();
}

void ReadingsModel::setlook(const ReadingsLook& look)
{
    // Every cell's text and two headings depend on the look, so the whole view is reset.
    beginResetModel();
    look_ = look;
    endResetModel();
}

int ReadingsModel::rowCount(const QModelIndex& parent) const
{
    // A flat table: a valid parent has no children.
    return parent.isValid() ? 0 : int(readings_.size());
}

int ReadingsModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : columncount;
}

QString ReadingsModel::timetext(const Reading& reading) const
{
    // Stored times are UTC seconds; the cell shows the local date and time in the look's format.
    const TDateTime local = localdaycount(reading.taken);
    return toqs(formatdate(local, look_.fs) + " " + formattime(local, look_.fs));
}

QString ReadingsModel::gravitytext(double gravity) const
{
    return toqs(gravityfigure(gravity, look_.plato, look_.fs));
}

QString ReadingsModel::temperaturetext(const std::optional<double>& celsius) const
{
    if (!celsius)
        return {};
    // One decimal in the look's unit: 20 °C shows as 68.0 in a Fahrenheit look.
    return toqs(formatfixed(look_.metric ? *celsius : fahrenheitofcelsius(*celsius), 1, look_.fs));
}

QVariant ReadingsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const Reading& reading = readings_[std::size_t(index.row())];
    if (role == Qt::TextAlignmentRole)
        return index.column() == gravitycolumn || index.column() == temperaturecolumn
            ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
            : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    // The edit role gets the display text, so an editor opens with what is shown and setData can
    // compare against it.
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    switch (index.column()) {
    case timecolumn:
        return timetext(reading);
    case gravitycolumn:
        return gravitytext(reading.gravity);
    case temperaturecolumn:
        return temperaturetext(reading.temperature);
    case sourcecolumn:
        return toqs(reading.source);
    case notecolumn:
        return toqs(reading.note);
    default:
        return {};
    }
}

QVariant ReadingsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case timecolumn:
        return tr("Date and time");
    case gravitycolumn:
        return look_.plato ? tr("Gravity (°P)") : tr("Gravity");
    case temperaturecolumn:
        return look_.metric ? tr("Temperature (°C)") : tr("Temperature (°F)");
    case sourcecolumn:
        return tr("Source");
    case notecolumn:
        return tr("Note");
    default:
        return {};
    }
}

Qt::ItemFlags ReadingsModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    // Every column but the source can be edited.
    if (index.isValid() && index.column() != sourcecolumn)
        flags |= Qt::ItemIsEditable;
    return flags;
}

bool ReadingsModel::readvalue(int column, const QString& typed, Reading& reading, std::string& error) const
{
    // Works on the caller's copy of the reading and sets error on failure; the stored reading is
    // untouched.
    const std::string text = fromqs(typed.trimmed());
    double value = 0;
    switch (column) {
    case timecolumn: {
        TDateTime local = 0;
        if (!parsedate(text, look_.fs, local)) {
            error = "\"" + text + "\" is not a date and time.";
            return false;
        }
        reading.taken = utcofdaycount(local);
        return true;
    }
    case gravitycolumn:
        if (!parsereal(text, look_.fs, value)) {
            error = "\"" + text + "\" is not a gravity.";
            return false;
        }
        // Plato is converted before the range check, so the limits hold for specific gravity in
        // both looks.
        if (look_.plato)
            value = gravityofplato(value);
        if (value < lowestreadinggravity || value > highestreadinggravity) {
            error = "A gravity must be from 0.980 to 1.200.";
            return false;
        }
        reading.gravity = value;
        return true;
    case temperaturecolumn:
        // An empty temperature clears it instead of failing.
        if (text.empty()) {
            reading.temperature.reset();
            return true;
        }
        if (!parsereal(text, look_.fs, value)) {
            error = "\"" + text + "\" is not a temperature.";
            return false;
        }
        // Stored in Celsius: 68 typed in a Fahrenheit look is stored as 20.
        reading.temperature = look_.metric ? value : tocelsius(value);
        return true;
    case notecolumn:
        reading.note = text;
        return true;
    default:
        return false;
    }
}

bool ReadingsModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::EditRole || index.row() >= rowCount())
        return false;
    const Reading& before = readings_[std::size_t(index.row())];
    // The comparison is on text, so retyping the shown value is not a change.
    if (value.toString() == data(index, Qt::EditRole).toString())
        return false; // unchanged: nothing for the undo stack
    Reading after = before;
    std::string error;
    if (!readvalue(index.column(), value.toString(), after, error)) {
        messages_.showmsg(error);
        return false;
    }
    // Carried out after the edit has closed: the change reloads the table.
    QMetaObject::invokeMethod(
        this, [this, before = before, after] { change_(before, after); }, Qt::QueuedConnection);
    return true;
}
