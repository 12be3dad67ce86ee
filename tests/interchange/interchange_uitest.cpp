// Import and BeerXML export from the main window's menus.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>

#include "interchange/importpreview.h"
#include "interchangefixture.h"
#include "tests/support/mainwindow.h"

namespace {

// Adds handling of the modal windows a menu command opens to the main-window fixture, and counts
// how many import previews were seen.
class InterchangeWindowTest : public MainWindowTest {
protected:
    // Works in the modal windows a command opens, as they come: the file
    // dialog gets `file`, the preview is handed to `act`.
    void onmodals(const std::string& file, std::function<void(TImportPreview&)> act = {})
    {
        // Drops the handlers of an earlier call first, so calling this a second time in one test
        // replaces the behaviour and does not stack two handlers on one tick.
        QObject::disconnect(&modals, &QTimer::timeout, nullptr, nullptr);
        // The timer keeps firing while the command's modal loop runs. Each tick acts on whatever
        // modal window is on top at that moment.
        modals.callOnTimeout([this, file, act] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
                // The name is typed into the box, as a user would: selectFile()
                // leaves the box alone while it has the focus.
                const QFileInfo chosen(QString::fromStdString(file));
                dialog->setDirectory(chosen.absolutePath());
                dialog->selectFile(chosen.fileName());
                // The box is looked up by its object name. If no such child exists, only the
                // selectFile call above picks the file.
                if (auto* name = dialog->findChild<QLineEdit*>("fileNameEdit"))
                    name->setText(chosen.fileName());
                static_cast<QDialog*>(dialog)->accept();
            } else if (auto* preview = qobject_cast<TImportPreview*>(modal)) {
                // Counting previews lets a test tell a file that failed before any preview from
                // one that reached it.
                ++previews;
                // With no `act` given, the preview is cancelled, which is the path a test takes to
                // check that cancelling changes nothing.
                if (act)
                    act(*preview);
                else
                    preview->reject();
            } else if (modal) {
                // Any other modal window, such as a message box, is hidden so the command does not
                // wait on it forever.
                modal->hide();
            }
        });
        modals.start(20);
    }

    // Loads the data file from disk, so a test checks what was really saved and not the window's
    // list in memory. A failed load fails the test and gives an empty list.
    RecordList readback()
    {
        auto loaded = DataFile(datafile()).load().loaded;
        EXPECT_TRUE(loaded.has_value());
        return loaded ? std::move(loaded->records) : RecordList {};
    }

    QTimer modals;
    int previews = 0;
};

QString cell(TImportPreview& preview, int row, int col)
{
    return preview.previewgrid->model()->index(row, col).data().toString();
}

// Changes the check box in column 0 through the model, as a click would, so the preview recounts
// its button and renumbers the plan.
void setchecked(TImportPreview& preview, int row, bool on)
{
    QAbstractItemModel* model = preview.previewgrid->model();
    model->setData(model->index(row, 0), on ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
}

} // namespace

// The list holds 3 and 12. In the file, Ale on 45000 is a duplicate and gets no number. Porter
// keeps its own 2 because 2 is free. Mild's 3 is taken, so it gets 13, one past 12, and it stays
// 13 after Porter is unchecked.
TEST_F(InterchangeWindowTest, ImportAddsTheCheckedBrewsNumberedOnAndSaves)
{
    writedatafile({ brew(3, "Ale", 45000), brew(12, "Stout", 45010) });
    start();
    const std::string file = temp.file("from-another.xml");
    {
        QFile out(QString::fromStdString(file));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(
            beerxmlof(listof({ brew(1, "Ale", 45000), brew(2, "Porter", 45020), brew(3, "Mild", 45030) })));
    }
    onmodals(file, [](TImportPreview& preview) {
        EXPECT_EQ(preview.previewgrid->model()->rowCount(), 3);
        EXPECT_EQ(cell(preview, 0, 5), "already in the list");
        EXPECT_EQ(cell(preview, 0, 0), "");
        // Numbers from a Malvora export are kept where they are free.
        EXPECT_EQ(cell(preview, 1, 0), "2");
        EXPECT_EQ(cell(preview, 2, 0), "13");
        EXPECT_EQ(cell(preview, 1, 1), "Porter");
        // The button counts the checked brews, and reads "brew" in the singular for one.
        EXPECT_EQ(preview.importbutton->text(), "&Import 2 brews");
        setchecked(preview, 1, false);
        EXPECT_EQ(cell(preview, 2, 0), "13");
        EXPECT_EQ(preview.importbutton->text(), "&Import 1 brew");
        preview.importbutton->click();
    });
    // Triggering runs the command with its modal loops; the timer set up by onmodals answers the
    // file dialog and the preview while it waits.
    action("Importbrews1")->trigger();

    EXPECT_EQ(previews, 1);
    EXPECT_TRUE(messages.shown.empty()) << messages.shown.front();
    EXPECT_TRUE(rowsfollowlist());
    // After the import the grid's current row is the added brew, 13.
    EXPECT_EQ(grid()->Cells(0, grid()->Row()), "13");
    const RecordList saved = readback();
    ASSERT_EQ(saved.size(), 3u);
    EXPECT_EQ(saved[2]->num, 13);
    EXPECT_EQ(getshortstring(saved[2]->batchname), "Mild");
}

// First a readable file whose preview is cancelled, then a file that fails before any preview.
// Neither adds a record or saves.
TEST_F(InterchangeWindowTest, CancelledPreviewAndBadFilesChangeNothing)
{
    writedatafile({ brew(3, "Ale", 45000) });
    const auto before = std::filesystem::last_write_time(datafile());
    start();
    const std::string good = temp.file("good.csv");
    std::ofstream(good, std::ios::binary) << csvof(listof({ brew(5, "Porter", 45020) }), FormatSettings());
    onmodals(good);
    action("Importbrews1")->trigger();
    EXPECT_EQ(previews, 1);
    EXPECT_EQ(form->records().size(), 1u);

    const std::string bad = temp.file("cut.xml");
    std::ofstream(bad, std::ios::binary) << "<?xml version=\"1.0\"?>\n<RECIPES>\n<RECIPE><NAME>Half";
    onmodals(bad);
    action("Importbrews1")->trigger();
    EXPECT_EQ(previews, 1);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0],
        "Nothing was imported.\r\n\r\n\"cut.xml\", line 3: The file ends before its last record is closed: "
        "it may have "
        "been cut short.");
    EXPECT_EQ(form->records().size(), 1u);
    // An unchanged write time shows the data file was not saved again.
    EXPECT_EQ(std::filesystem::last_write_time(datafile()), before);
}

// A CSV in spreadsheet style: a "sep=" line naming the separator, semicolons, a decimal comma, a
// day-first date and two rows of empty fields. It gives 4.8 % alcohol and day 45352, 2024-03-01,
// and the empty rows are reported and left out.
TEST_F(InterchangeWindowTest, ASpreadsheetsFileWithEmptyRowsSaysSoInThePreview)
{
    writedatafile({ brew(3, "Ale", 45000) });
    start();
    const std::string file = temp.file("from-excel.csv");
    std::ofstream(file, std::ios::binary) << "sep=;\r\nBrew Number;Kit Name;Date Down;Alcohol (%)\r\n"
                                             "8;Caf\xE9 stout;01.03.2024;4,8\r\n;;;\r\n;;;\r\n";
    onmodals(file, [](TImportPreview& preview) {
        EXPECT_TRUE(preview.headinglabel->text().endsWith("\n2 empty records passed over."))
            << preview.headinglabel->text().toStdString();
        EXPECT_EQ(cell(preview, 0, 1), QString::fromUtf8("Caf\xC3\xA9 stout"));
        preview.importbutton->click();
    });
    action("Importbrews1")->trigger();
    EXPECT_EQ(previews, 1);
    ASSERT_EQ(form->records().size(), 2u);
    EXPECT_EQ(form->records()[1]->num, 8);
    EXPECT_EQ(form->records()[1]->alc, 4.8);
    EXPECT_EQ(form->records()[1]->down, 45352);
}

// With the second brew selected, answering no to "export all" writes just that brew. Answering yes
// writes both. The name chosen in the dialog has ".xml" added, and the wait cursor is gone
// afterwards.
TEST_F(InterchangeWindowTest, BeerXmlExportOfAllBrewsOrTheSelectedOne)
{
    writedatafile({ brew(3, "Ale", 45000), brew(12, "Stout", 45010) });
    start();
    grid()->setRow(2);
    const std::string chosen = temp.file("brews");
    onmodals(chosen);

    messages.answers = { Answer::no };
    action("beerxmlitem")->trigger();
    ImportResult read = readimportfile(chosen + ".xml", true, FormatSettings());
    ASSERT_TRUE(read.ok()) << read.error;
    ASSERT_EQ(read.brews.size(), 1u);
    EXPECT_EQ(read.brews[0].fields.batchname, "Stout");
    EXPECT_EQ(messages.asked.at(0), "Export all 2 brews as BeerXML?");

    messages.answers = { Answer::yes };
    action("beerxmlitem")->trigger();
    read = readimportfile(chosen + ".xml", true, FormatSettings());
    EXPECT_EQ(read.brews.size(), 2u);
    EXPECT_EQ(
        form->statustext(), QString("   2 brews exported to %1.xml").arg(QString::fromStdString(chosen)));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}
