// The main window on a data file that another computer changes through a
// sync tool: the file is replaced underneath by a rename, as the tools do.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include <algorithm>
#include <filesystem>
#include <set>

#include "brewlog/brewlog.h"
#include "dialogs/toptionsform.h"
#include "sync/conflictdialog.h"
#include "sync/opennote.h"
#include "tests/support/mainwindow.h"

namespace fs = std::filesystem;

namespace {

// Extends the main window fixture with a way to replace the data file as a sync tool does, and
// with lists of brews as "number name" read from the file and from the window.
class SharedWindowTest : public MainWindowTest {
protected:
    // Another computer's version arrives: written beside, renamed over.
    void arrive(const std::vector<BrewFields>& brews, const std::string& shopping = {})
    {
        // The .syncing file beside the data file is renamed over it, so the window meets a
        // replacement, not a write in place.
        const std::string incoming = datafile() + ".syncing";
        RecordList list;
        for (const BrewFields& f : brews)
            createnewrec(list, f);
        ASSERT_TRUE(DataFile(incoming).save(list, shopping, false).status.isok());
        fs::rename(incoming, datafile());
    }

    std::set<std::string> namesinfile() const
    {
        // Loads afresh from disk, apart from the window; a file that does not load gives an empty
        // set.
        const auto loaded = DataFile(datafile()).load().loaded;
        std::set<std::string> out;
        if (loaded)
            for (const auto& rec : loaded->records)
                out.insert(std::to_string(rec->num) + " " + getshortstring(rec->batchname));
        return out;
    }

    std::vector<std::string> namesshown() const
    {
        std::vector<std::string> out;
        // Kept in the order the window holds its records.
        for (const auto& rec : form->records())
            out.push_back(std::to_string(rec->num) + " " + getshortstring(rec->batchname));
        return out;
    }
};

} // namespace

TEST_F(SharedWindowTest, TakesInTheOtherVersionWhenNothingChangedHere)
{
    writedatafile({ brew(1, "Pale"), brew(2, "Stout"), brew(3, "Mild") });
    start();
    brewstab()->selectnumber("2");
    // Nothing changed in the window, so it takes in the new version without asking: brew 3
    // renamed, and brews 4 and 5 added.
    arrive({ brew(1, "Pale"), brew(2, "Stout"), brew(3, "Mild ale"), brew(4, "Porter"), brew(5, "Bock") });
    // Waits up to five seconds for the window to notice the file and reload it.
    waitfor([&] { return form->records().size() == 5; }, 5000);
    EXPECT_EQ(
        namesshown(), (std::vector<std::string> { "1 Pale", "2 Stout", "3 Mild ale", "4 Porter", "5 Bock" }));
    // Counted against the window's earlier version: 4 and 5 added, and 3 changed.
    EXPECT_EQ(form->statustext(), "Changed on another computer: 2 brews added, 1 changed");
    EXPECT_EQ(brewstab()->shown(0, form->selectedposition()), "2") << "the selection stays";
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(SharedWindowTest, SaveMergesWhatBothComputersAdded)
{
    writedatafile({ brew(1, "Pale"), brew(2, "Stout") });
    start();
    arrive({ brew(1, "Pale"), brew(2, "Stout"), brew(3, "Their porter") }, "hops");
    // Added here before the window heard of the change: the save merges.
    form->addbrews({ brew(3, "My bock") });
    EXPECT_EQ(namesinfile(), (std::set<std::string> { "1 Pale", "2 Stout", "3 Their porter", "4 My bock" }));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_NE(messages.shown[0].find("Brew 3 added here is now number 4"), std::string::npos);
    // Only the other computer changed the shopping list, so its text is kept.
    EXPECT_EQ(shoppingmemo()->toPlainText(), "hops");
    // The version that was on disk is a snapshot, so the merge can be undone.
    EXPECT_TRUE(fs::exists(fs::path(datafile()).parent_path() / "backups"));
}

TEST_F(SharedWindowTest, BrewChangedOnBothIsDecidedByTheUser)
{
    writedatafile({ brew(1, "Pale"), brew(2, "Stout") });
    start();
    arrive({ brew(1, "Pale ale"), brew(2, "Stout") });
    // Brew 1 changed here too, before the window heard of the other change.
    BrewFields mine = brew(1, "Pale");
    mine.notes = "dry hopped";
    bool shown = false;
    // Answers the conflict dialog when it opens by keeping both versions of brew 1.
    onmodal<ConflictDialog>([&](ConflictDialog& dialog) {
        shown = true;
        EXPECT_TRUE(dialog.headinglabel->text().contains("Batch name"));
        dialog.keepbothbutton->click();
    });
    tbaccrec changed = *makerecord(mine);
    // Replaces brew 1 in the window's log, so at save both sides have changed it differently.
    form->brewlog().exchange(form->records()[0].id(), changed);
    form->save();
    EXPECT_TRUE(shown);
    // Keeping both leaves this window's Pale as 1 and puts the other computer's Pale ale under 3.
    EXPECT_EQ(namesinfile(), (std::set<std::string> { "1 Pale", "2 Stout", "3 Pale ale" }));
}

TEST_F(SharedWindowTest, DecidingLaterSavesNothing)
{
    writedatafile({ brew(1, "Pale") });
    start();
    arrive({ brew(1, "Pale ale") });
    // Choosing later leaves the conflict open, so the file stays as the other computer wrote it.
    onmodal<ConflictDialog>([](ConflictDialog& dialog) { dialog.laterbutton->click(); });
    tbaccrec changed = *makerecord(brew(1, "Pale lager"));
    form->brewlog().exchange(form->records()[0].id(), changed);
    form->save();
    EXPECT_EQ(namesinfile(), (std::set<std::string> { "1 Pale ale" }));
    EXPECT_EQ(
        form->statustext(), "Not saved: brews changed here and on another computer wait for your decision");
}

TEST_F(SharedWindowTest, ConflictCopyOfferedMergedAndPutAside)
{
    writedatafile({ brew(1, "Pale"), brew(2, "Stout") });
    {
        // A copy named after another host sits beside the data file before the window starts.
        const std::string copy = fs::path(datafile()).parent_path() / "malvora-LAPTOP.dat";
        RecordList list;
        for (const BrewFields& f : { brew(1, "Pale"), brew(3, "Laptop brew") })
            createnewrec(list, f);
        ASSERT_TRUE(DataFile(copy).save(list, "", false).status.isok());
    }
    // The one question at start, whether to take in the copy, is answered yes.
    messages.answers = { Answer::yes };
    start();
    ASSERT_EQ(messages.asked.size(), 1u);
    EXPECT_NE(messages.asked[0].find("malvora-LAPTOP.dat"), std::string::npos);
    // The copy's brew 3 is merged in, and the copy is moved into backups.
    EXPECT_EQ(namesinfile(), (std::set<std::string> { "1 Pale", "2 Stout", "3 Laptop brew" }));
    EXPECT_FALSE(fs::exists(fs::path(datafile()).parent_path() / "malvora-LAPTOP.dat"));
    EXPECT_TRUE(fs::exists(fs::path(datafile()).parent_path() / "backups" / "malvora-LAPTOP.dat"));
}

TEST_F(SharedWindowTest, OtherComputersNoteIsToldAtStart)
{
    writedatafile({ brew(1, "Pale") });
    const std::int64_t now = QDateTime::currentSecsSinceEpoch();
    // A fresh note left by a process on another host.
    writeopennote(realfileops(), opennotepath(datafile(), "LAPTOP", "jane"),
        { "LAPTOP", "jane", 7, now - 60, now - 60 });
    start();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_TRUE(messages.shown[0].starts_with("Malvora is also open on LAPTOP since "));
    closeform();
    const auto files = realfileops().filesbeside(datafile());
    // Closing removes this copy's note and leaves LAPTOP's.
    EXPECT_EQ(std::count_if(files.begin(), files.end(),
                  [](const std::string& f) { return f.find(".open-") != std::string::npos; }),
        1)
        << "this copy's note is gone, the other's stays";
}

// Options > "Move to..." takes the data file and its backups to the folder
// chosen, and the next start opens it there; File > "Open data file..."
// opens another and lists it under "Recent data files".
TEST_F(SharedWindowTest, MovedAndOpenedDataFilesAreRemembered)
{
    writedatafile({ brew(1, "Pale") });
    // A folder standing for the one a sync tool keeps in step.
    const std::string synced = temp.file("Nextcloud");
    fs::create_directories(synced);
    start();
    // The save puts a snapshot in backups, so the move has a backups folder to carry along.
    form->save(); // a snapshot in backups
    onmodal<Toptionsform>([&](Toptionsform& options) {
        // The folder chooser opens modally inside the click, so its answer is queued on a zero
        // timer before the button is clicked.
        QTimer::singleShot(0, [&] {
            auto* chooser = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(chooser, nullptr);
            chooser->setDirectory(QString::fromStdString(synced));
            chooser->selectFile(QString::fromStdString(synced));
            static_cast<QDialog*>(chooser)->accept();
        });
        options.movebutton->click();
        // After the move, the options show the file's new path inside the chosen folder.
        EXPECT_EQ(options.datafilelabel->text().toStdString(), synced + "/malvora.dat");
        options.Button2->click();
    });
    action("Options1")->trigger();
    EXPECT_EQ(form->datafilename(), synced + "/malvora.dat");
    EXPECT_TRUE(fs::exists(synced + "/malvora.dat"));
    EXPECT_TRUE(fs::exists(synced + "/backups"));
    // The file was moved, not copied, so nothing is left at the old path.
    EXPECT_FALSE(fs::exists(datafile()));

    const std::string other = temp.file("other.dat");
    {
        RecordList list;
        createnewrec(list, brew(7, "Other log"));
        ASSERT_TRUE(DataFile(other).save(list, "", false).status.isok());
    }
    onmodal<QFileDialog>([&](QFileDialog& chooser) {
        chooser.selectFile(QString::fromStdString(other));
        static_cast<QDialog&>(chooser).accept();
    });
    action("OpenDataFile1")->trigger();
    EXPECT_EQ(namesshown(), std::vector<std::string> { "7 Other log" });
    QMenu* recent = menu("RecentFiles1");
    // Two recent files: the one opened last first, then the moved one.
    ASSERT_EQ(recent->actions().size(), 2);
    EXPECT_EQ(recent->actions()[0]->text().toStdString(), other);
    // Picking the older entry reopens the moved file.
    recent->actions()[1]->trigger();
    EXPECT_EQ(namesshown(), std::vector<std::string> { "1 Pale" });

    closeform();
    start();
    // The moved file was reopened last, so a fresh start opens it.
    EXPECT_EQ(form->datafilename(), synced + "/malvora.dat") << "the next start opens the file chosen last";
}
