// The Readings window of one brew: the table of its readings, their chart,
// the figures so far, the verdict on whether it is ready to bottle, and the
// wireless hydrometer that fills it. Every change to readings goes on the
// main window's undo stack; the window follows the readings document, so an
// undo anywhere shows here.
#pragma once

#include <QMainWindow>

#include <functional>
#include <string>

#include "readings/devicechoice.h"
#include "readings/readingschart.h"
#include "readings/readingsmodel.h"
#include "statistics/chartfile.h"

class Clock;
class Messages;
class QComboBox;
class QLabel;
class QPushButton;
class QTableView;
class QUndoStack;
class ReadingsDocument;
class WindowReceiver;

// The brew a Readings window shows.
struct ReadingsBrew {
    BrewKey key;
    QString title; // "Brew 42: Pale ale"
    int origgrav = -1; // whole points, -1 when not recorded
    int finalgrav = -1;
    std::optional<UtcSeconds> down;
};

// How far the window's Undo and Redo reach on the shared stack.
enum class UndoReach {
    everything,
    readingsonly, // over the brew editor, which holds a brew of the list
};

class ReadingsForm : public QMainWindow {
    Q_OBJECT
public:
    ReadingsForm(ReadingsDocument& document, QUndoStack& undostack, Messages& messages, const Clock& clock,
        QWidget* parent = nullptr, UndoReach reach = UndoReach::everything);

    void setbrew(const ReadingsBrew& brew);
    const ReadingsBrew& brew() const { return brew_; }
    void setlook(const ReadingsLook& look, int stabledays);
    // Reads the brew's readings again and shows them.
    void reload();
    // The devices are offered through `receiver`; none hides the choice.
    void setreceiver(WindowReceiver* receiver);

    // Puts a final gravity (whole points) into the brew; the main window sets it.
    std::function<void(int finalgrav)> usefinalgravity;
    // Asks for the file the chart is saved to; tests replace it.
    std::function<ChartFile(QWidget* owner, const QString& proposed)> choosechartname;

    QTableView* readingsgrid = nullptr;
    ReadingsChart* chart = nullptr;
    QLabel* verdictlabel = nullptr;
    QLabel* attenuationlabel = nullptr;
    QLabel* alcohollabel = nullptr;
    QLabel* change24label = nullptr;
    QLabel* change48label = nullptr;
    QPushButton* addbutton = nullptr;
    QPushButton* deletebutton = nullptr;
    QPushButton* usefgbutton = nullptr;
    QLabel* devicelabel = nullptr;
    QComboBox* devicecombo = nullptr; // "(none)", then each device known
    QAction* Savechartas1 = nullptr;
    QAction* Close1 = nullptr;

    ReadingsModel& model() { return *model_; }
    bool savechart(const QString& path);

public slots:
    void addbuttonClick();
    void deletebuttonClick();
    void usefgbuttonClick();
    void Savechartas1Click();
    void devicecomboChange(int index);

protected:
    void changeEvent(QEvent* event) override;

private:
    void createcontrols();
    void createmenus(UndoReach reach);
    void addundo(QMenu* editmenu, UndoReach reach);
    void drawchart();
    void filldevices();
    void showfigures();
    void documentchanged(const BrewKey& brew);

    ReadingsDocument& document_;
    QUndoStack& undostack_;
    Messages& messages_;
    const Clock& clock_;
    ReadingsModel* model_ = nullptr;
    WindowReceiver* receiver_ = nullptr;
    std::vector<DeviceChoice> devices_; // as listed after "(none)"
    ReadingsBrew brew_;
    bool hasbrew_ = false;
    bool dark_ = false; // the chart's colours are the dark ones
    int stabledays_ = 3;
    double stablegravity_ = 0;
};
