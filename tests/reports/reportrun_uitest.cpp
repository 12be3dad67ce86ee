/*
 * Tests ReportRunner with its notice, its file opening and its CSV name dialog replaced by
 * recording functions. ScriptedRunner wires those three hooks to a counter and lists and writes
 * into MemoryFileOps. Each test can therefore set failures or answers, run, and then check what
 * was shown, asked and opened. The tests cover the notice until the user suppresses it, and
 * failures that stop a report before any notice or opening. They also run the real TScreenMessage
 * notice and CSV export with its open-or-not question.
 */
#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTimer>
#include <filesystem>

#include "dialogs/tscreenmessage.h"
#include "reportfixture.h"
#include "reports/csvexport.h"
#include "reports/reportfile.h"
#include "reports/reportrun.h"
#include "tests/support/fakemessages.h"
#include "tests/support/tempfolder.h"

namespace {

// A runner whose notice, opening and save dialog are recorded, not shown.
struct ScriptedRunner {
    MemoryFileOps files;
    FakeMessages messages;
    // Members are built in declaration order, so files and messages already exist when runner
    // takes references to them.
    ReportRunner runner { nullptr, messages, files };
    int notices = 0;
    bool tick = false;
    std::vector<std::string> opened;
    QString chosen;

    ScriptedRunner()
    {
        // The notice's return value is what run stores in suppressed, so setting tick stands for
        // the user ticking the box.
        runner.notice = [this](QWidget*) {
            ++notices;
            return tick;
        };
        runner.open = [this](const std::string& path) { opened.push_back(path); };
        // Checks the name the runner proposes. chosen starts empty, which the cancelled export in
        // CsvExportCancelledOrFailedAsksNothing relies on.
        runner.choosecsvname = [this](QWidget*, const QString& proposed) {
            EXPECT_EQ(proposed, "malvora.csv");
            return chosen;
        };
    }

    bool run(bool& suppressed)
    {
        // The writer emits a single line, so a successful run leaves "<html>" followed by CR LF in
        // the file.
        return runner.run(
            "/d/labels.html", labelsfailmessage, [](ReportLines& out) { out.writeline("<html>"); },
            suppressed);
    }
};

} // namespace

TEST(ReportRun, NoticeComesUntilTheUserTicksItsBox)
{
    ScriptedRunner s;
    bool suppressed = false;
    // First run: the notice is shown once, and because the box is not ticked, suppressed stays
    // false.
    EXPECT_TRUE(s.run(suppressed));
    EXPECT_EQ(s.notices, 1);
    EXPECT_FALSE(suppressed);

    // The user ticks the box: the notice is shown a second time and sets suppressed.
    s.tick = true;
    EXPECT_TRUE(s.run(suppressed));
    EXPECT_EQ(s.notices, 2);
    EXPECT_TRUE(suppressed);

    // With suppressed true, run skips the notice but still writes and opens the report.
    EXPECT_TRUE(s.run(suppressed));
    EXPECT_EQ(s.notices, 2) << "a suppressed notice is not shown";
    // All three runs opened the same report path.
    EXPECT_EQ(s.opened, std::vector<std::string>(3, "/d/labels.html"));
    EXPECT_EQ(s.files.files["/d/labels.html"], "<html>\r\n");
    EXPECT_TRUE(s.messages.shown.empty());
}

TEST(ReportRun, FailedRunShowsNoNoticeAndOpensNothing)
{
    // Covers both a failed creation and a failed first write, each with ENOSPC.
    for (const bool failcreate : { true, false }) {
        ScriptedRunner s;
        s.files.failcreate = failcreate;
        s.files.failingwrite = 0;
        s.files.failerror = ENOSPC;
        bool suppressed = false;
        EXPECT_FALSE(s.run(suppressed));
        // The shown text is the status message, a blank line and the detail. A failed creation
        // uses the create message, while a failed write uses the labels message.
        EXPECT_EQ(s.messages.shown,
            std::vector<std::string> { failcreate ? "Could not create file on disk\r\n\r\nCannot create file "
                                                    "\"/d/labels.html\". The disk is full."
                                                  : "Could not create labels file\r\n\r\nCould not write the "
                                                    "file \"/d/labels.html\". The disk is "
                                                    "full." });
        // A failure stops the run before the notice is offered or the file is opened.
        EXPECT_EQ(s.notices, 0);
        EXPECT_TRUE(s.opened.empty());
    }
}

TEST(ReportRun, NoticeDialogTicksAndCloses)
{
    // A dialog built on its own shows the notice's title and checkbox text, with the box unticked.
    TScreenMessage probe;
    EXPECT_EQ(probe.windowTitle(), "Viewing and Printing Reports");
    EXPECT_EQ(probe.showmsgcheckbox->objectName(), "showmsgcheckbox");
    EXPECT_EQ(probe.showmsgcheckbox->text(), "Don't show me this message again.");
    EXPECT_FALSE(probe.showmsgcheckbox->isChecked());

    FakeMessages messages;
    MemoryFileOps files;
    // No hooks are replaced, so showrepmessage runs the real TScreenMessage modally.
    ReportRunner runner(nullptr, messages, files); // the real notice
    for (const bool tick : { false, true }) {
        // Runs inside the dialog's modal loop: it finds the dialog, sets the box as this pass
        // needs and presses OK.
        QTimer::singleShot(0, [tick] {
            auto* dialog = qobject_cast<TScreenMessage*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            EXPECT_FALSE(dialog->showmsgcheckbox->isChecked());
            dialog->showmsgcheckbox->setChecked(tick);
            dialog->okbutton->click();
        });
        bool suppressed = false;
        // suppressed must come out equal to the box's final state.
        runner.showrepmessage(suppressed);
        EXPECT_EQ(suppressed, tick);
    }
}

TEST(ReportRun, CsvExportAsksToOpenTheFile)
{
    TempFolder folder;
    const RecordList brews = samplebrews();
    for (const Answer answer : { Answer::yes, Answer::no }) {
        ScriptedRunner s;
        // Writes real files but shares the scripted runner's open hook and messages, so both can
        // be checked.
        ReportRunner runner(nullptr, s.messages, realfileops());
        runner.open = s.runner.open;
        // Returns a name without an extension, to which the export adds ".csv".
        runner.choosecsvname
            = [&](QWidget*, const QString&) { return QString::fromStdString(folder.file("brews")); };
        s.messages.answers = { answer };
        runner.exportcsv(brews, FormatSettings {});
        const std::string path = folder.file("brews.csv");
        EXPECT_TRUE(std::filesystem::exists(path));
        // The question uses bare LF line breaks, unlike the CR LF of the failure messages.
        EXPECT_EQ(s.messages.asked,
            std::vector<std::string> {
                "The CSV file has been created.\n\n" + path + "\n\nDo you want to open it?" });
        // Only a Yes answer opens the file.
        EXPECT_EQ(s.opened,
            answer == Answer::yes ? std::vector<std::string> { path } : std::vector<std::string> {});
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
}

TEST(ReportRun, CsvExportCancelledOrFailedAsksNothing)
{
    ScriptedRunner cancelled;
    // chosen is still empty, so the export acts as cancelled: no file, no message, no question.
    cancelled.runner.exportcsv(samplebrews(), FormatSettings {});
    EXPECT_TRUE(cancelled.files.files.empty());
    EXPECT_TRUE(cancelled.messages.asked.empty());
    EXPECT_TRUE(cancelled.messages.shown.empty());

    ScriptedRunner failed;
    failed.chosen = "/d/brews.csv";
    failed.files.failingwrite = 0;
    failed.files.failerror = ENOSPC;
    failed.runner.exportcsv(samplebrews(), FormatSettings {});
    // The failed export shows one error and asks nothing, so nothing is opened.
    EXPECT_EQ(failed.messages.shown,
        std::vector<std::string> { "Could not write the file \"/d/brews.csv\".\r\n\r\nThe disk is full." });
    EXPECT_TRUE(failed.messages.asked.empty());
    EXPECT_TRUE(failed.opened.empty());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}
