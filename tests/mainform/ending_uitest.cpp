// Ended from outside with the editor open: the list's changes are saved at
// once, the typing is kept beside the data file, and the next start offers
// it back.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFileDialog>

#include <fstream>

#include <csignal>
#include <unistd.h>

#include "addacc/editrecovery.h"
#include "platform/terminationsignals.h"
#include "tests/support/mainwindow.h"

namespace {

// Each test writes its own data file and starts the window itself.
class EndingTest : public MainWindowTest {
protected:
    // recoveryfilename places the kept typing file beside the data file.
    std::string typedfile() const { return recoveryfilename(datafile()); }

    // Runs `act` on the editor once a command has opened it, however long
    // the command takes to get there.
    void whenediting(std::function<void(Taddform&)> act)
    {
        // The timer is parented to the form, or to the application before start(). It polls every
        // 10 ms for a modal Taddform, then stops so act runs only once.
        auto* poll = new QTimer(form ? static_cast<QObject*>(form.get()) : QApplication::instance());
        QObject::connect(poll, &QTimer::timeout, [poll, act] {
            if (auto* editor = qobject_cast<Taddform*>(QApplication::activeModalWidget())) {
                poll->deleteLater();
                poll->stop();
                act(*editor);
            }
        });
        poll->start(10);
    }

    std::optional<LoadedFile> saved(const std::string& file = {}) const
    {
        // An empty argument means the usual data file. The result is empty when loading fails.
        return DataFile(file.empty() ? datafile() : file).load().loaded;
    }

    // A file where the data folder was: no save gets there, whoever runs the test.
    void blockdatafolder()
    {
        // The data folder is moved away and a plain file takes its name, so no save under that
        // path can succeed, whatever permissions the test runs with.
        const std::filesystem::path folder = std::filesystem::path(datafile()).parent_path();
        std::filesystem::rename(folder, temp.file("moved"));
        std::ofstream(folder) << "x";
    }

    // Brew 41 deleted, which only the exit save would write, where it cannot.
    void deletewithnowheretosave()
    {
        writedatafile({ brew(41, "Lager"), brew(42, "Stout") });
        start();
        grid()->setRow(1);
        // The yes answers the delete confirmation.
        messages.answers = { Answer::yes };
        action("Deleteaccount1")->trigger();
        blockdatafolder();
        // Clearing asked leaves only the questions that come after this setup.
        messages.asked.clear();
    }

    long writeerrors() const
    {
        // Counts only messages that are exactly "File write error".
        return std::count(messages.shown.begin(), messages.shown.end(), "File write error");
    }
};

TEST_F(EndingTest, ASignalWhileTheEditorHoldsTypingKeepsItAndSavesTheListAtOnce)
{
    writedatafile({ brew(41, "Lager"), brew(42, "Stout"), brew(43, "Bitter") });
    start();
    // SIGTERM reaches the form through TerminationSignals and endfromoutside.
    TerminationSignals termination;
    QObject::connect(
        &termination, &TerminationSignals::terminationrequested, form.get(), &TForm1::endfromoutside);
    grid()->setRow(1);
    messages.answers = { Answer::yes };
    action("Deleteaccount1")->trigger(); // brew 41 goes, not saved yet

    QElapsedTimer sincesignal;
    // Inside the editor, the batch name is typed and marked modified. The timer starts and the
    // process then sends SIGTERM to itself.
    whenediting([&sincesignal](Taddform& editor) {
        editor.batchnameedit->setText("Typed at the end");
        editor.batchnameedit->setModified(true);
        sincesignal.start();
        ::kill(::getpid(), SIGTERM);
    });
    // editbrew blocks in the editor's modal loop, and the polling timer acts from there. After
    // brew 41's delete, index 0 is brew 42.
    form->editbrew(0); // brew 42, now first
    waitfor([this] { return !form->isVisible(); }, 5000);
    EXPECT_FALSE(form->isVisible());
    // The window must be gone within 2000 ms of the signal.
    EXPECT_LT(sincesignal.elapsed(), 2000);
    EXPECT_EQ(messages.asked.size(), 1u) << "only the delete asked";

    const auto file = saved();
    ASSERT_TRUE(file);
    ASSERT_EQ(file->records.size(), 2u);
    EXPECT_EQ(file->records[0]->num, 42);
    // The saved file keeps "Stout" because the typing went only to the recovery file.
    EXPECT_EQ(getshortstring(file->records[0]->batchname), "Stout"); // the typing was not accepted
    const auto kept = readrecovery(realfileops(), typedfile());
    ASSERT_TRUE(kept);
    EXPECT_TRUE(kept->editing);
    EXPECT_EQ(kept->position, 0);
    EXPECT_EQ(kept->number, 42);
    EXPECT_EQ(kept->typed.batchname, "Typed at the end");
}

TEST_F(EndingTest, TheNextStartOffersTheTypingBackInTheEditor)
{
    writedatafile({ brew(41, "Lager"), brew(42, "Stout") });
    BrewFields typed = brew(42, "Typed stout");
    // The record means the editor was open on position 1, brew 42, with the typed fields shown.
    ASSERT_TRUE(writerecovery(realfileops(), typedfile(), { true, 1, 42, typed }));
    // The answer and the editor action are set before start() because the start itself offers the
    // typing back and opens the editor.
    messages.answers = { Answer::yes };
    QString shown;
    whenediting([&shown](Taddform& editor) {
        shown = editor.batchnameedit->text();
        editor.okbuttonClick();
    });
    start();
    // Done when the recovery file is removed and no modal dialog remains.
    waitfor([this] { return !std::filesystem::exists(typedfile()) && !QApplication::activeModalWidget(); });
    ASSERT_EQ(messages.asked.size(), 1u);
    EXPECT_EQ(
        messages.asked[0], "Malvora was closed while brew 42 was being edited: restore the typed changes?");
    EXPECT_EQ(shown, "Typed stout");
    EXPECT_FALSE(std::filesystem::exists(typedfile()));
    ASSERT_EQ(form->records().size(), 2u);
    EXPECT_EQ(getshortstring(form->records()[1]->batchname), "Typed stout");
    EXPECT_EQ(getshortstring(saved()->records[1]->batchname), "Typed stout");
}

TEST_F(EndingTest, TypingDeclinedIsGoneAndTheListAsItWas)
{
    writedatafile({ brew(41, "Lager") });
    // editing false with position -1 and number 0 marks a new brew being added, not an edit.
    ASSERT_TRUE(writerecovery(realfileops(), typedfile(), { false, -1, 0, brew(42, "Half a brew") }));
    messages.answers = { Answer::no };
    start();
    waitfor([this] { return !messages.asked.empty(); });
    EXPECT_EQ(messages.asked,
        std::vector<std::string> {
            "Malvora was closed while a new brew was being added: restore what was typed?" });
    EXPECT_FALSE(std::filesystem::exists(typedfile()));
    EXPECT_EQ(form->records().size(), 1u);
}

TEST_F(EndingTest, TypingThatCannotBeReadIsKeptAsideAndNamed)
{
    writedatafile({ brew(41, "Lager") });
    // Contents the reader cannot parse.
    std::ofstream(typedfile()) << "not what Malvora writes";
    start();
    waitfor([this] { return !messages.shown.empty(); });
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_NE(messages.shown[0].find("cannot read it"), std::string::npos) << messages.shown[0];
    // The unreadable file is renamed with an ".unreadable" suffix and that name ends the message,
    // with no question asked.
    EXPECT_TRUE(messages.shown[0].ends_with(typedfile() + ".unreadable")) << messages.shown[0];
    EXPECT_TRUE(std::filesystem::exists(typedfile() + ".unreadable"));
    EXPECT_FALSE(std::filesystem::exists(typedfile()));
    EXPECT_TRUE(messages.asked.empty());
}

TEST_F(EndingTest, AFailedExitSaveSaysWhatIsNotSavedAndCanStayOpen)
{
    deletewithnowheretosave();
    // Cancel keeps the window: close() returns false and the form stays visible.
    messages.answers = { Answer::cancel };
    EXPECT_FALSE(form->close());
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(writeerrors(), 1);
    ASSERT_EQ(messages.asked.size(), 1u);
    EXPECT_NE(messages.asked[0].find("could not save these changes in\n" + datafile()), std::string::npos)
        << messages.asked[0];
    EXPECT_NE(messages.asked[0].find("  delete of brew 41\n"), std::string::npos) << messages.asked[0];
    // The shopping list is unchanged, so it is not listed among the unsaved changes.
    EXPECT_EQ(messages.asked[0].find("shopping list"), std::string::npos) << "the list is as saved";

    // Closed again, the brews go to a file the user chooses.
    const std::string elsewhere = temp.file("elsewhere.dat");
    // The file dialog is given the path elsewhere.dat and accepted.
    onmodal<QFileDialog>([&elsewhere](QFileDialog& dialog) {
        dialog.selectFile(QString::fromStdString(elsewhere));
        static_cast<QDialog&>(dialog).accept();
    });
    messages.answers = { Answer::yes };
    EXPECT_TRUE(form->close());
    const auto file = saved(elsewhere);
    ASSERT_TRUE(file);
    ASSERT_EQ(file->records.size(), 1u);
    EXPECT_EQ(file->records[0]->num, 42);
    EXPECT_NE(messages.shown.back().find("saved in\n" + elsewhere), std::string::npos)
        << messages.shown.back();
    // The second close first tried the data file again, so there are two write errors.
    EXPECT_EQ(writeerrors(), 2); // the second close tried the data file again
}

TEST_F(EndingTest, NoClosesWithoutTheChangesAndTriesNoMore)
{
    deletewithnowheretosave();
    messages.answers = { Answer::no };
    EXPECT_TRUE(form->close());
    EXPECT_EQ(messages.asked.size(), 1u);
    EXPECT_EQ(writeerrors(), 1);
    // Destroying the form must not attempt another save, so the error count stays at 1.
    form.reset(); // destroying the window saves nothing more
    EXPECT_EQ(writeerrors(), 1);
}

} // namespace
