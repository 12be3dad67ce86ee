// The fermentation log in the main window: Edit > "Fermentation readings..."
// (Ctrl+R, also in the list's and the Cellar's pop-up menus, and a button in
// the brew editor) opens the Readings window of the selected brew; File >
// "Import readings..." reads a hydrometer app's or logger's file into a brew.
// A brew whose batch number or date down is changed takes its readings along,
// and the Cellar's fermenting brews show what their readings say. The data file's
// snapshots keep the readings too.
#pragma once

#include <QObject>

#include <cstdint>
#include <functional>
#include <vector>

#include "base/formatsettings.h"
#include "readings/reading.h"
#include "records/recordlist.h"

class Clock;
class Messages;
class QAction;
class ReadingsDocument;
class ReadingsForm;
class TForm1;
class WindowReceiver;
struct tbaccrec;

// "Brew 42: Pale ale", by the batch name, else the kit.
QString brewtitle(const tbaccrec& rec);

class ReadingsCommands : public QObject {
    Q_OBJECT
public:
    // Adds the items to the window's menus; lives as long as the window.
    ReadingsCommands(TForm1& window, Messages& messages, const FormatSettings& fs, const Clock& clock);

    QAction* Fermentationreadings1 = nullptr;
    QAction* Importreadings1 = nullptr;
    ReadingsDocument& document() { return *document_; }
    // The Readings window, once opened.
    ReadingsForm* form() const { return form_; }

    void Fermentationreadings1Click();
    void Importreadings1Click();
    // Opens the Readings window on a brew of the list.
    void openreadings(const tbaccrec& rec);
    // Opens a Readings window of its own over the brew editor `editor`, on
    // the brew being edited (`rec`, as the list holds it); its stable gravity
    // goes to `usefinalgravity`, for the editor's field.
    void openover(QWidget* editor, const tbaccrec& rec, std::function<void(int)> usefinalgravity);
    // The receiver through which the windows assign devices.
    void setreceiver(WindowReceiver* receiver);
    // Imports a readings file through the preview.
    void importfrom(const std::string& path);

private:
    BrewId selectedbrew() const;
    void usefinalgravity(const BrewKey& brew, int finalgrav);
    void followbrews();
    void applysettings();
    void applylook(ReadingsForm& form);

    TForm1& window_;
    Messages& messages_;
    const FormatSettings& fs_;
    const Clock& clock_;
    ReadingsDocument* document_ = nullptr;
    ReadingsForm* form_ = nullptr;
    WindowReceiver* receiver_ = nullptr;
    // Each brew's batch number and date down at the last change, by id: what
    // its readings' key is made of, kept without making the key's text.
    struct KeyParts {
        BrewId id;
        std::int32_t num;
        TDateTime down;
    };
    std::vector<KeyParts> keys_;
};
