// The exchange's menu items in the main window: File > "Import brews..." and
// Reports > "Export as BeerXML file...".
#pragma once

#include <QObject>

#include <string>

#include "base/formatsettings.h"

class Messages;
class QAction;
class TForm1;

class InterchangeCommands : public QObject {
    Q_OBJECT
public:
    // Adds the items to the window's menus; lives as long as the window.
    InterchangeCommands(TForm1& window, Messages& messages, const FormatSettings& fs);

    QAction* Importbrews1 = nullptr;
    QAction* beerxmlitem = nullptr;

    void Importbrews1Click();
    void beerxmlitemClick();

private:
    void importfile(const std::string& path);

    TForm1& window_;
    Messages& messages_;
    const FormatSettings& fs_;
};
