// The menu that the status bar offers while devices wait for a brew: for
// each waiting device, the brews in the fermenter it can fill.
#pragma once

#include <QString>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "readings/reading.h"

class QMenu;
class QWidget;

// Called with the device and the brew the user chose for it.
using AssignChoice = std::function<void(const std::string& device, const BrewKey& brew)>;

// One device has its brews under a heading; two or more have a submenu each.
// `brews` are the brews in the fermenter with their labels ("12 Stout").
QMenu* assignmenu(const std::vector<std::string>& devices,
    const std::vector<std::pair<BrewKey, QString>>& brews, const AssignChoice& choose, QWidget* parent);
