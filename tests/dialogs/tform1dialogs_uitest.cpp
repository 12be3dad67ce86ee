// The dialogs and the conversions tab as the main window uses them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

#include "base/clock.h"
#include "brewlog/brewlog.h"
#include "conversions/conversionstab.h"
#include "dialogs/taboutform.h"
#include "dialogs/toptionsform.h"
#include "dialogs/tpropertiesform.h"
#include "mainform/brewstab.h"
#include "mainform/tform1.h"
#include "platform/qtext.h"
#include "tests/support/fakemessages.h"
#include "tests/support/memorystore.h"

namespace {

// Runs `step` on the modal dialog of type T as soon as it is shown.
template <class T> void whenshown(std::function<void(T&)> step)
{
    // The zero delay runs the lambda once the dialog's exec enters its event loop. A modal widget
    // of any other type is closed so the test does not hang in it, and with no modal widget
    // nothing happens.
    QTimer::singleShot(0, [step] {
        if (auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget()))
            step(*dialog);
        else if (QWidget* other = QApplication::activeModalWidget())
            other->close();
    });
}

// Each test gets a fresh main window over an in-memory store, fake messages and a fixed clock.
class MainWindowDialogs : public ::testing::Test {
protected:
    QTemporaryDir folder;
    FakeMessages messages;
    FixedClock clock { 45000.5 };
    MemoryStore store;
    std::unique_ptr<TForm1> form;

    void SetUp() override { open(); }

    // The program file, program folder and app data folder are all placed inside the temporary
    // folder.
    void open()
    {
        StartPaths paths;
        paths.programfile = fromqs(folder.filePath("malvora"));
        paths.programdir = fromqs(folder.path()) + "/";
        paths.appdatafolder = fromqs(folder.filePath("appdata"));
        // The window is held in a unique_ptr so a test can destroy it mid-test with reset().
        form = std::make_unique<TForm1>(MainServices { messages, clock, store, FormatSettings {}, paths });
    }
};

TEST_F(MainWindowDialogs, OptionsOkWithoutChangesChangesNoSetting)
{
    // A copy of the settings, taken before the dialog opens, for comparing afterwards.
    const Settings before = form->settings();
    bool shown = false;
    whenshown<Toptionsform>([&shown](Toptionsform& options) {
        shown = true;
        options.Button2->click();
    });
    // Blocks in the dialog's loop while the step queued above clicks OK from inside it.
    form->Options1Click();
    EXPECT_TRUE(shown);
    EXPECT_EQ(form->settings().FontSize, before.FontSize);
    EXPECT_EQ(form->settings().MetricUnits, before.MetricUnits);
    EXPECT_EQ(form->settings().Tips, before.Tips);
}

// Cancel after changing all three choices must leave the window's settings at their starting
// values. For a fresh window those are the quoted "1" font size, metric units and tips on.
TEST_F(MainWindowDialogs, OptionsCancelChangesNothing)
{
    bool shown = false;
    whenshown<Toptionsform>([&shown](Toptionsform& options) {
        shown = true;
        options.largeradiobutton->click();
        options.nonmetricrb->click();
        options.hintscheckbox->click();
        options.cancelbutton->click();
    });
    form->Options1Click();
    EXPECT_TRUE(shown);
    EXPECT_EQ(form->settings().FontSize, "\"1\"");
    EXPECT_TRUE(form->settings().MetricUnits);
    EXPECT_TRUE(form->settings().Tips);
}

// The choices reach settings() as soon as OK closes the dialog, but reach the store only when the
// window is destroyed. The store's strings take a different form from settings(): the large size
// is stored as 1 and the false booleans as 0.
TEST_F(MainWindowDialogs, OptionsChoicesReachTheSettingsAndTheStoreAtExit)
{
    whenshown<Toptionsform>([](Toptionsform& options) {
        options.largeradiobutton->click();
        options.nonmetricrb->click();
        options.hintscheckbox->click();
        options.Button2->click();
    });
    form->Options1Click();
    EXPECT_EQ(form->settings().FontSize, "\"2\"");
    EXPECT_FALSE(form->settings().MetricUnits);
    EXPECT_FALSE(form->settings().Tips);
    // Destroying the window is what writes the settings into the store.
    form.reset();
    EXPECT_EQ(store.strings["FontSize"], "1");
    EXPECT_EQ(store.strings["MetricUnits"], "0");
    EXPECT_EQ(store.strings["Tips"], "0");
}

// Before any file is saved or opened, the properties command shows a message instead of a dialog.
// The step would record a dialog if one appeared.
TEST_F(MainWindowDialogs, FilePropertiesBeforeAnyFileSaysNoFileLoaded)
{
    bool opened = false;
    whenshown<QDialog>([&opened](QDialog& dialog) {
        opened = true;
        dialog.close();
    });
    form->Properties1Click();
    // Runs the timer queued by whenshown, which would otherwise stay pending because no dialog
    // loop ran.
    QApplication::processEvents();
    EXPECT_FALSE(opened);
    EXPECT_EQ(messages.shown, std::vector<std::string> { "No file loaded" });
}

// Two brews, numbered 2 and 3, are added to what the window's brew log already holds, so the saved
// file's contents label then reads three records.
TEST_F(MainWindowDialogs, FilePropertiesOfASavedFileOfThreeBrews)
{
    std::vector<std::unique_ptr<tbaccrec>> added;
    for (int n = 2; n <= 3; ++n) {
        BrewFields brew = examplerecord(clock.now());
        brew.num = n;
        added.push_back(makerecord(brew));
    }
    form->brewlog().add(std::move(added));
    form->save();
    // save must have set a current file, or Properties1Click would report that no file is loaded.
    ASSERT_FALSE(form->currentfile().empty());
    QString size, contents, name;
    whenshown<Tpropertiesform>([&](Tpropertiesform& properties) {
        size = properties.sizelabel->text();
        contents = properties.contentslabel->text();
        name = properties.namelabel->text();
        properties.okbutton->click();
    });
    form->Properties1Click();
    EXPECT_EQ(size, "28,819 bytes");
    EXPECT_EQ(contents, "3 brew records");
    EXPECT_EQ(name, "malvora.dat");
}

TEST_F(MainWindowDialogs, AboutShowsTheDataFile)
{
    QString path;
    whenshown<TAboutForm>([&path](TAboutForm& about) {
        path = about.pathedit->text();
        about.OKButton->click();
    });
    // The about dialog is expected to show the window's datafilename().
    form->AboutKeystaveClick();
    EXPECT_EQ(path, toqs(form->datafilename()));
    EXPECT_TRUE(path.endsWith("Orvanti/Malvora/malvora.dat"));
}

// Opening the conversions sheet fills empty boxes and converts straight away. At first the
// temperature box shows 0 with its converted results, and focus is in that box. After every box is
// cleared, leaving the sheet and coming back puts 1 in each of the four other boxes and shows the
// conversions again.
TEST_F(MainWindowDialogs, SwitchingToConversionsFillsTheEmptyBoxesAndConvertsAtOnce)
{
    form->show();
    ConversionsTab* tab = form->findChild<ConversionsTab*>();
    ASSERT_NE(tab, nullptr);
    // The tab must sit on the page named conversionsheet, the page the tab widget pc is switched
    // to.
    EXPECT_EQ(tab->parentWidget(), form->findChild<QWidget*>("conversionsheet"));
    form->findChild<QTabWidget*>("pc")->setCurrentWidget(form->findChild<QWidget*>("conversionsheet"));
    EXPECT_EQ(tab->tempconedit->text(), "0");
    EXPECT_EQ(tab->Fahrlabel->text(), "32.0 °F");
    EXPECT_EQ(tab->millslabel->text(), "568.20 ml");
    EXPECT_EQ(form->focusWidget(), tab->tempconedit);

    for (QLineEdit* box : { tab->tempconedit, tab->Edit2, tab->Edit3, tab->Edit4, tab->Edit5 })
        box->clear();
    // Switching away first is needed, because setting the page that is already current emits no
    // change and so would not trigger the refill.
    form->findChild<QTabWidget*>("pc")->setCurrentWidget(form->findChild<QWidget*>("brewssheet"));
    form->findChild<QTabWidget*>("pc")->setCurrentWidget(form->findChild<QWidget*>("conversionsheet"));
    for (QLineEdit* box : { tab->Edit2, tab->Edit3, tab->Edit4, tab->Edit5 })
        EXPECT_EQ(box->text(), "1");
    EXPECT_EQ(tab->celsiuslabel->text(), "-17.8 °C");
    EXPECT_EQ(tab->litreslabel->text(), "4.546 lit");
}

} // namespace
