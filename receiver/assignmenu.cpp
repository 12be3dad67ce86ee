/*
 * Builds the assign menu. With one device, a disabled heading is followed by the brew actions;
 * with more, each device gets a submenu. Every action calls `choose` with its device and brew key.
 */
#include "receiver/assignmenu.h"

#include <QMenu>

namespace {

// A name as a menu shows it: an "&" in it is no Alt letter.
QString menutext(QString text)
{
    return text.replace('&', QStringLiteral("&&"));
}

void addbrews(QMenu* menu, const std::string& device, const std::vector<std::pair<BrewKey, QString>>& brews,
    const AssignChoice& choose)
{
    if (brews.empty()) {
        // An empty brew list still shows a disabled line, so a heading or submenu is never left
        // empty.
        menu->addAction(QMenu::tr("No brew is in the fermenter"))->setEnabled(false);
        return;
    }
    for (const auto& [key, label] : brews)
        QObject::connect(menu->addAction(menutext(label)), &QAction::triggered, menu,
            [choose, device, key = key] { choose(device, key); });
}

} // namespace

QMenu* assignmenu(const std::vector<std::string>& devices,
    const std::vector<std::pair<BrewKey, QString>>& brews, const AssignChoice& choose, QWidget* parent)
{
    auto* menu = new QMenu(parent);
    menu->setObjectName("assignmenu");
    for (const std::string& device : devices) {
        const QString heading = QMenu::tr("Assign %1 to").arg(menutext(QString::fromStdString(device)));
        if (devices.size() == 1) {
            menu->addAction(heading + ':')->setEnabled(false);
            addbrews(menu, device, brews, choose);
        } else {
            addbrews(menu->addMenu(heading), device, brews, choose);
        }
    }
    return menu;
}
