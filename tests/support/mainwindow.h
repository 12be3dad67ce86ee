// A main window started in a temporary folder of its own, with the message
// fake, a fixed clock, a settings file and a data file built by the test.
#pragma once

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

#include "addacc/taddform.h"
#include "base/calendar.h"
#include "base/clock.h"
#include "mainform/brewstab.h"
#include "mainform/tform1.h"
#include "mainform/tsortgrid.h"
#include "platform/qtsettingsstore.h"
#include "records/datafile.h"
#include "tests/support/fakemessages.h"
#include "tests/support/tempfolder.h"

class MainWindowTest : public ::testing::Test {
protected:
    TempFolder temp;
    FakeMessages messages;
    FixedClock clock { encodedate(2025, 1, 15) + 0.5 };
    std::unique_ptr<QtSettingsStore> store;
    std::unique_ptr<TForm1> form;

    void SetUp() override { store = std::make_unique<QtSettingsStore>(settingsfile()); }
    void TearDown() override
    {
        form.reset();
        store.reset();
    }

    QString settingsfile() const { return QString::fromStdString(temp.file("Malvora.conf")); }
    std::string datafile() const { return temp.file("appdata") + "/Orvanti/Malvora/malvora.dat"; }

    StartPaths paths() const
    {
        StartPaths p;
        p.programfile = temp.file("program") + "/malvora";
        p.programdir = temp.file("program") + "/";
        p.appdatafolder = temp.file("appdata");
        return p;
    }

    // Writes a data file of these brews and shopping list.
    void writedatafile(const std::vector<BrewFields>& brews, const std::string& shopping = {})
    {
        std::filesystem::create_directories(std::filesystem::path(datafile()).parent_path());
        RecordList list;
        for (const BrewFields& f : brews)
            createnewrec(list, f);
        ASSERT_TRUE(DataFile(datafile()).save(list, shopping, false).status.isok());
    }

    // Sets values in the settings file before the window starts.
    void storesettings(const std::vector<std::pair<const char*, QVariant>>& values)
    {
        QSettings file(settingsfile(), QSettings::IniFormat);
        for (const auto& [name, value] : values)
            file.setValue(name, value);
        file.sync();
    }

    TForm1& start(bool show = true)
    {
        form = std::make_unique<TForm1>(MainServices { messages, clock, *store, FormatSettings {}, paths() });
        if (show) {
            form->show();
            QApplication::setActiveWindow(form.get());
            QApplication::processEvents();
        }
        return *form;
    }

    // Closes the window as the user would; the settings store is read back
    // from its file afterwards.
    void closeform()
    {
        form->close();
        form.reset();
        store = std::make_unique<QtSettingsStore>(settingsfile());
    }

    // Runs `act` on the modal window of type `Window` that a command opens,
    // once it shows; a window left open is hidden after three seconds, so that
    // a failing test cannot hang.
    template <class Window> void onmodal(std::function<void(Window&)> act)
    {
        QTimer::singleShot(0, [act] {
            auto* window = qobject_cast<Window*>(QApplication::activeModalWidget());
            ASSERT_NE(window, nullptr);
            act(*window);
        });
        modalsafety.setSingleShot(true);
        modalsafety.callOnTimeout([] {
            if (QWidget* modal = QApplication::activeModalWidget())
                modal->hide();
        });
        modalsafety.start(3000);
    }
    QTimer modalsafety; // stops with the test

    static void waitfor(const std::function<bool()>& done, int ms = 2000)
    {
        QElapsedTimer timer;
        timer.start();
        while (!done() && timer.elapsed() < ms)
            QApplication::processEvents(QEventLoop::AllEvents, 20);
    }

    static void presskey(QWidget* target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QKeyEvent press(QEvent::KeyPress, key, modifiers);
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, key, modifiers);
        QApplication::sendEvent(target, &release);
    }

    // The window's parts, found by their object names.
    template <class T = QWidget> T* part(const char* name = "") const
    {
        T* found = form->findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    TSortGrid* grid() const { return part<TSortGrid>("grid"); }
    BrewsTab* brewstab() const { return part<BrewsTab>(); }
    QAction* action(const char* name) const { return part<QAction>(name); }
    QMenu* menu(const char* name) const { return part<QMenu>(name); }
    QWidget* sheet(const char* name) const { return part<QWidget>(name); }
    QTabWidget* tabs() const { return part<QTabWidget>("pc"); }
    QLineEdit* searchedit() const { return part<QLineEdit>("searchedit"); }
    QPushButton* searchbutton() const { return part<QPushButton>("searchbutton"); }
    QPlainTextEdit* shoppingmemo() const { return part<QPlainTextEdit>("shoppingmemo"); }

    // A double click on the list: on data row `row`, or below the last row
    // when `row` is 0.
    void doubleclickrow(int row) const
    {
        QWidget* viewport = grid()->viewport();
        const QPoint at(30, row > 0 ? grid()->rowViewportPosition(row - 1) + 3 : viewport->height() - 2);
        QMouseEvent click(QEvent::MouseButtonDblClick, at, viewport->mapToGlobal(at), Qt::LeftButton,
            Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &click);
    }

    int editorsopened = 0;
    QTimer editorsafety; // stops with the test

    // Acts on the editor once the command has shown it; an editor left open
    // is closed after a while, so that a failing test cannot hang.
    void oneditor(std::function<void(Taddform&)> act)
    {
        QTimer::singleShot(0, [this, act] {
            auto* editor = qobject_cast<Taddform*>(QApplication::activeModalWidget());
            ASSERT_NE(editor, nullptr);
            ++editorsopened;
            act(*editor);
        });
        editorsafety.setSingleShot(true);
        editorsafety.callOnTimeout([] {
            if (QWidget* modal = QApplication::activeModalWidget())
                modal->hide();
        });
        editorsafety.start(3000);
    }

    // The "No." column of every data row, top down.
    std::vector<QString> numbercolumn() const
    {
        std::vector<QString> out;
        for (int row = 1; row < grid()->RowCount(); ++row)
            out.push_back(grid()->Cells(0, row));
        return out;
    }

    // True when row r of the list shows the record at list position r - 1.
    bool rowsfollowlist() const
    {
        if (grid()->RowCount() - 1 != int(form->records().size()))
            return false;
        for (int row = 1; row < grid()->RowCount(); ++row) {
            const auto& rec = *form->records()[row - 1];
            const QString num = rec.num > 0 ? QString::number(rec.num) : QString();
            if (grid()->Cells(0, row) != num || grid()->Cells(10, row) != QString::number(row))
                return false;
        }
        return true;
    }
};

// Closes, unanswered, whatever modal window a command opens while it lives,
// for tests that trigger commands without working in their windows.
class ModalCloser {
public:
    ModalCloser()
    {
        timer_.callOnTimeout([] {
            if (QWidget* modal = QApplication::activeModalWidget())
                modal->hide();
        });
        timer_.start(20);
    }

private:
    QTimer timer_;
};

// Counts the times an action is triggered.
struct TriggerCount {
    int count = 0;
    explicit TriggerCount(QAction* action)
    {
        QObject::connect(action, &QAction::triggered, [this] { ++count; });
    }
};

inline BrewFields brew(int num, const std::string& name, TDateTime down = nodate, double alc = notgivenreal)
{
    BrewFields f;
    f.num = num;
    f.kit = name + " kit";
    f.batchname = name;
    f.down = down;
    f.alc = alc;
    return f;
}
