// Wireless hydrometers from the brew's side: the Readings window's choice of
// device, the status bar's offer to a waiting device, and the editor's button
// that opens the readings of the brew being edited. A real readings database
// in a temporary folder; Options reads the same one.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QTableWidget>
#include <QTest>
#include <QUndoStack>

#include "dialogs/toptionsform.h"
#include "readings/readingscommands.h"
#include "readings/readingsform.h"
#include "readings/readingstore.h"
#include "readings/systemzone.h"
#include "receiver/payloads.h"
#include "receiver/receiveroptions.h"
#include "tests/support/accessiblenames.h"
#include "tests/support/freeport.h"
#include "tests/support/mainwindow.h"
#include "undo/brewcommands.h"

namespace {

// Brew keys pair the batch number with the date down; these two match brews 12 and 14 written by
// SetUp.
const BrewKey stout { 12, "2025-01-01" };
const BrewKey paleale { 14, "2025-01-10" };

// Starts from three brews (12 Winter stout, 14 Pale ale and 9 Porter, which is bottled) and a
// readings database beside the data file. The database holds two readings and two device records,
// so each test begins with iSpindel001 waiting and Tilt RED filling the pale ale.
class ReadingsDevicesTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        BrewFields porter = brew(9, "Porter", encodedate(2024, 11, 2));
        // The porter's bottling date is what disables the device choice in
        // ABottledBrewOffersNoDevice; the porter is also the only brew missing from the status
        // bar's menu.
        porter.bottled = encodedate(2024, 11, 20);
        BrewFields pale = brew(14, "Pale ale", encodedate(2025, 1, 10));
        // With this original gravity of 1050 and the final gravity 1010 taken from the readings,
        // the editor shows 5.3 for alcohol in the last test.
        pale.origgrav = 1050;
        writedatafile({ brew(12, "Winter stout", encodedate(2025, 1, 1)), pale, porter });
        // As the receiver left it: iSpindel001 has sent two readings that
        // wait for a brew, Tilt RED fills the pale ale.
        auto store = openreadingstore(database(), 0).store;
        ASSERT_TRUE(store);
        // The two waiting readings are dated 12 January 2025, 900 seconds apart.
        const UtcSeconds sent = utcofdaycount(encodedate(2025, 1, 12));
        std::size_t added = 0;
        // Stored under unassignedbrew, they belong to no brew until a device choice moves them;
        // addall reports through its second argument how many were new.
        ASSERT_TRUE(
            store
                ->addall({ { newreadingid(sent), unassignedbrew, sent, 1.048, 19.5, "iSpindel001", "" },
                             { newreadingid(sent + 900), unassignedbrew, sent + 900, 1.047, 19.6,
                                 "iSpindel001", "" } },
                    added)
                .ok());
        // A device saved with no brew is one that waits to be assigned, while Tilt RED is tied to
        // the pale ale.
        ASSERT_TRUE(store->savedevice({ "iSpindel001", "", std::nullopt }).ok());
        ASSERT_TRUE(store->savedevice({ "Tilt RED", "", paleale }).ok());
    }

    std::string database() const { return readingsdatabasename(datafile()); }

    // Opens the database anew on each call, so the result is what was written, not what a window
    // holds; a device that is not found gives no brew.
    std::optional<BrewKey> brewof(const std::string& device)
    {
        auto store = openreadingstore(database(), 0).store;
        std::optional<Device> found;
        EXPECT_TRUE(store->device(device, found).ok());
        return found ? found->brew : std::nullopt;
    }

    // Finds the brew by batch number in the main form's list. When none matches, it records a
    // failure and returns the first record so the test can go on, which needs the list to be
    // non-empty.
    const BrewRef& brewref(int num) const
    {
        for (const BrewRef& rec : form->records())
            if (rec->num == num)
                return rec;
        ADD_FAILURE() << "no brew " << num;
        return form->records()[0];
    }
    const tbaccrec& record(int num) const { return *brewref(num); }

    // Opens the Readings window through the main form's ReadingsCommands and returns the window it
    // now shows.
    ReadingsForm* openreadings(int num)
    {
        auto* commands = form->findChild<ReadingsCommands*>();
        commands->openreadings(record(num));
        return commands->form();
    }

    static QStringList items(const QComboBox* combo)
    {
        QStringList out;
        for (int i = 0; i < combo->count(); ++i)
            out << combo->itemText(i);
        return out;
    }

    // Chooses an item as the user does.
    static void choose(QComboBox* combo, const QString& text)
    {
        // setCurrentIndex alone never emits activated, which Qt sends only for user choices, so
        // the signal is emitted by hand to run the window's handler. ASSERT_GE returns early when
        // the text is not in the list.
        const int at = combo->findText(text);
        ASSERT_GE(at, 0) << text.toStdString();
        combo->setCurrentIndex(at);
        emit combo->activated(at);
    }

    // The brew Options shows for the device, after `change` (none: as it is).
    QString optionsbrewof(const QString& device, const QString& change = {})
    {
        QString shown;
        // The handler is registered before the Options action is triggered, and it runs while the
        // dialog is open. For the device's row it reads the name in column 0 and the brew choice
        // in column 1.
        onmodal<Toptionsform>([&](Toptionsform& options) {
            auto* part = options.findChild<ReceiverOptions*>();
            ASSERT_TRUE(part);
            for (int row = 0; row < part->devicegrid->rowCount(); ++row)
                if (part->devicegrid->item(row, 0)->text() == device) {
                    auto* choice = qobject_cast<QComboBox*>(part->devicegrid->cellWidget(row, 1));
                    shown = choice->currentText();
                    if (!change.isEmpty())
                        choice->setCurrentText(change);
                }
            // Rejecting leaves the stored assignment alone; only when a change is asked for is the
            // dialog accepted.
            change.isEmpty() ? options.reject() : options.accept();
        });
        action("Options1")->trigger();
        // Returns the text shown before any change.
        return shown;
    }
};

TEST_F(ReadingsDevicesTest, ChoosingADeviceTakesItsWaitingReadingsAndOptionsAgrees)
{
    start();
    ReadingsForm* window = openreadings(12);
    QComboBox* combo = window->devicecombo;
    EXPECT_TRUE(combo->isVisibleTo(window));
    EXPECT_TRUE(combo->isEnabled());
    // "(none)" comes first. A device tied to another brew shows that brew after "now:", and the
    // waiting iSpindel001 shows nothing more.
    EXPECT_EQ(items(combo), QStringList({ "(none)", "Tilt RED (now: 14 Pale ale)", "iSpindel001" }));
    EXPECT_EQ(combo->currentText(), "(none)");
    EXPECT_EQ(window->model().rowCount(), 0);
    EXPECT_EQ(clashingmnemonics(window), "");

    choose(combo, "iSpindel001");
    // Choosing a waiting device ties it to brew 12, and its two unassigned readings appear in the
    // window at once.
    EXPECT_EQ(window->model().rowCount(), 2) << "its waiting readings, at once";
    EXPECT_EQ(combo->currentText(), "iSpindel001");
    EXPECT_EQ(brewof("iSpindel001"), stout);
    EXPECT_EQ(optionsbrewof("iSpindel001"), "12 Winter stout");

    // A device that fills another brew moves only when the user says so.
    messages.answers = { Answer::no };
    choose(combo, "Tilt RED (now: 14 Pale ale)");
    ASSERT_EQ(messages.asked.size(), 1u);
    EXPECT_EQ(messages.asked[0],
        "Tilt RED fills brew 14 Pale ale now.\nMove it to this brew? The readings it sent so far stay with "
        "14 Pale ale.");
    EXPECT_EQ(brewof("Tilt RED"), paleale);
    EXPECT_EQ(combo->currentText(), "iSpindel001");
    messages.answers = { Answer::yes };
    // Answering yes moves the device to brew 12.
    choose(combo, "Tilt RED (now: 14 Pale ale)");
    EXPECT_EQ(brewof("Tilt RED"), stout);

    // "(none)" lets go of both; what they sent stays with the brew.
    choose(combo, "(none)");
    EXPECT_EQ(brewof("Tilt RED"), std::nullopt);
    EXPECT_EQ(brewof("iSpindel001"), std::nullopt);
    EXPECT_EQ(window->model().rowCount(), 2);
    // Options shows a device released this way as waiting.
    EXPECT_EQ(optionsbrewof("Tilt RED"), "(waits to be assigned)");

    // Assigned in Options, the window shows it.
    optionsbrewof("iSpindel001", "12 Winter stout");
    EXPECT_EQ(brewof("iSpindel001"), stout);
    // The window's combo follows the change made in Options without being reopened.
    EXPECT_EQ(combo->currentText(), "iSpindel001");
    // No message was shown in the whole test. The streamed operand is evaluated only when the
    // check fails, so front() is read only when shown is not empty.
    EXPECT_TRUE(messages.shown.empty()) << messages.shown.front();
}

// A bottled brew's device choice is disabled, its tooltip mentions bottling, and it stays on
// "(none)".
TEST_F(ReadingsDevicesTest, ABottledBrewOffersNoDevice)
{
    start();
    ReadingsForm* window = openreadings(9);
    EXPECT_FALSE(window->devicecombo->isEnabled());
    EXPECT_TRUE(window->devicecombo->toolTip().contains("bottled"))
        << window->devicecombo->toolTip().toStdString();
    EXPECT_EQ(window->devicecombo->currentText(), "(none)");
}

TEST_F(ReadingsDevicesTest, TheStatusBarOffersTheFermenterToAWaitingDevice)
{
    // Receiving is switched on with a free port and the test token before start(), so the run
    // begins with the receiver panel in the status bar.
    storesettings({ { "ReceiveReadings", "1" }, { "ReceiverPort", QString::number(freeport()) },
        { "ReceiverToken", testtoken } });
    start();
    ReadingsForm* window = openreadings(12);
    auto* panel = part<QLabel>("receiverpanel");
    // Heard before this start: the database says it waits.
    EXPECT_EQ(panel->text(), "New device iSpindel001: assign it to a brew");
    // Clicking the panel opens the menu named assignmenu: a heading first, then the brews offered,
    // without the bottled porter.
    QTest::mouseClick(panel, Qt::LeftButton);
    auto* menu = form->findChild<QMenu*>("assignmenu");
    ASSERT_TRUE(menu);
    EXPECT_TRUE(menu->isVisible());
    QStringList offered;
    for (QAction* item : menu->actions())
        offered << item->text();
    EXPECT_EQ(offered, QStringList({ "Assign iSpindel001 to:", "12 Winter stout", "14 Pale ale" }));
    // Item 1 is the first brew after the heading, 12 Winter stout.
    menu->actions()[1]->trigger();
    menu->close();

    // Assigning from the menu ties the device to brew 12. Its two waiting readings appear in the
    // open window, its combo follows, and the status bar reports the change.
    EXPECT_EQ(brewof("iSpindel001"), stout);
    EXPECT_EQ(window->model().rowCount(), 2);
    EXPECT_EQ(window->devicecombo->currentText(), "iSpindel001");
    EXPECT_EQ(part<QLabel>("StatusBar1")->text(), "iSpindel001 now fills brew 12 Winter stout");
    EXPECT_FALSE(panel->text().startsWith("New device")) << panel->text().toStdString();
}

TEST_F(ReadingsDevicesTest, TheEditorOpensTheEditedBrewsReadingsAndTakesItsFinalGravity)
{
    // Two weeks of the pale ale: level at 1.010 for the last six days.
    {
        auto store = openreadingstore(database(), 0).store;
        std::vector<Reading> readings;
        const UtcSeconds down = utcofdaycount(encodedate(2025, 1, 10) + 0.75);
        // Gravity falls 0.005 a day from 1.050 to 1.015 on day 7, then holds at 1.010 from day 8
        // to day 13. There is one reading a day, three quarters into each day.
        for (int day = 0; day <= 13; ++day)
            readings.push_back({ newreadingid(down + day * 86400), paleale, down + day * 86400,
                day >= 8 ? 1.010 : 1.050 - day * 0.005, 19.0, "typed", "" });
        std::size_t added = 0;
        ASSERT_TRUE(store->addall(readings, added).ok());
    }
    start();
    // A change to another brew waits beneath on the undo stack.
    tbaccrec porter = record(9);
    porter.alc = 6.5;
    form->undostack()->push(new EditBrewCommand(form->brewlist(), brewref(9).id(), porter));

    // The editor that opens later works on the selected brew 14.
    brewstab()->selectnumber("14");
    QPointer<ReadingsForm> over;
    // The handler is set before the action further down opens the editor, and it runs while the
    // editor is open.
    oneditor([&](Taddform& editor) {
        ASSERT_TRUE(editor.readingsbutton->isEnabled());
        editor.readingsbutton->click();
        over = editor.findChild<ReadingsForm*>();
        ASSERT_TRUE(over);
        EXPECT_TRUE(over->isVisible());
        // The readings window opened from the editor is window-modal over it.
        EXPECT_EQ(over->windowModality(), Qt::WindowModal);
        EXPECT_EQ(over->windowTitle(), "Fermentation readings: Brew 14: Pale ale");
        EXPECT_EQ(over->model().rowCount(), 14);

        // Its undo reaches the readings, never the brews beneath the editor.
        QAction* undo = over->findChild<QAction*>("readingsundo");
        EXPECT_FALSE(undo->isEnabled());
        undo->trigger();
        // Triggering the disabled undo does nothing: the porter's alcohol of 6.5 is still in place
        // (records()[2] here, since it was written third).
        EXPECT_EQ(form->records()[2]->alc, 6.5);
        over->addbutton->click();
        QApplication::processEvents();
        // The added reading makes 15 rows and enables undo. Undoing it returns to 14 rows and
        // disables undo again, so the readings keep an undo history of their own.
        EXPECT_EQ(over->model().rowCount(), 15);
        EXPECT_TRUE(undo->isEnabled());
        undo->trigger();
        EXPECT_EQ(over->model().rowCount(), 14);
        EXPECT_FALSE(undo->isEnabled());

        ASSERT_TRUE(over->usefgbutton->isEnabled());
        over->usefgbutton->click();
        // The final gravity 1010 goes into the editor's field, and alcohol is worked out again
        // from the original gravity 1050.
        EXPECT_EQ(editor.finalgravityedit->text(), "1010");
        EXPECT_EQ(editor.alcedit->text(), "5.3") << "worked out again";
        // The QPointer becomes null if the window is deleted on closing, so the check passes for a
        // window that is either deleted or hidden.
        EXPECT_TRUE(over.isNull() || !over->isVisible()) << "closed with the final gravity taken";
        editor.okbutton->click();
    });
    action("Editaccount1")->trigger();
    EXPECT_EQ(editorsopened, 1);
    // OK saves the final gravity to brew 14, and the porter's 6.5 from the undo stack is kept.
    EXPECT_EQ(record(14).finalgrav, 1010);
    EXPECT_EQ(record(9).alc, 6.5);

    // A new brew has no readings yet.
    oneditor([&](Taddform& editor) {
        EXPECT_FALSE(editor.readingsbutton->isEnabled());
        EXPECT_FALSE(editor.readingsbutton->toolTip().isEmpty());
        editor.cancelbutton->click();
    });
    action("Addaccount1")->trigger();
    // editorsopened counts both editor runs.
    EXPECT_EQ(editorsopened, 2);
}

} // namespace
