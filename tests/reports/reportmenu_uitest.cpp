// The Reports menu and the brew list's pop-up items, run from the main window.
#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>
#include <QUrl>

#include <sqlite3.h>

#include "chartparse.h"
#include "mainform/tsortgrid.h"
#include "readings/readingstore.h"
#include "readings/systemzone.h"
#include "reportfixture.h"
#include "reports/csvexport.h"
#include "tests/support/mainwindow.h"

namespace {

// Records the files handed to the desktop instead of opening them.
class OpenedFiles : public QObject {
    Q_OBJECT
public:
    // Registering this object as the file URL handler makes opening a report call open() here
    // instead of starting a viewer. The destructor removes the handler so that it never outlives
    // the object.
    OpenedFiles() { QDesktopServices::setUrlHandler("file", this, "open"); }
    ~OpenedFiles() override { QDesktopServices::unsetUrlHandler("file"); }
    // Every path handed over, in the order the reports were opened.
    std::vector<std::string> paths;

public slots:
    // Called by name through the "open" string given to setUrlHandler, so the slot's name must
    // match that string.
    void open(const QUrl& url) { paths.push_back(url.toLocalFile().toStdString()); }
};

class ReportMenuTest : public MainWindowTest {
protected:
    // A fixture member, so each test records openings from the moment it starts.
    OpenedFiles opened;

    void startwith(const std::vector<BrewFields>& brews)
    {
        writedatafile(brews);
        storesettings({ { "ShowReportMessage", "1" } }); // no notice in the way
        start();
    }

    std::string reportfile(const std::string& name) const
    {
        // The same folder that reportpath uses, so the tests can find each report the menu writes.
        return std::filesystem::path(datafile()).parent_path().string() + "/" + name;
    }

    // Emitting aboutToShow directly runs the code that sets the per-brew captions from the
    // selected row, without popping the menu up.
    void openreportsmenu() { QMetaObject::invokeMethod(menu("Reports1"), "aboutToShow"); }
};

// The Fermentation section of the details report comes from the readings
// database beside the data file.
class DetailsReadingsTest : public ReportMenuTest {
protected:
    // The readings database name is derived from the data file, so it sits beside it.
    std::string database() const { return readingsdatabasename(datafile()); }

    std::string detailsreport()
    {
        // Grid rows count brews from 1: setRow(3) picks the third brew in
        // MenuCaptionsNameTheSelectedBrew.
        grid()->setRow(1);
        action("PrintdetailsforBrewNo1")->trigger();
        return readfile(reportfile("Brew details.html"));
    }

    // Three days of hourly readings of brew 8, from the evening of its date down.
    void storereadings()
    {
        // Opening the store creates the database file, so its folder must exist first.
        std::filesystem::create_directories(std::filesystem::path(database()).parent_path());
        auto store = openreadingstore(database(), 0).store;
        ASSERT_TRUE(store);
        std::vector<Reading> readings;
        // encodedate gives a day count, and adding 0.75 moves it to 18:00 on that day.
        // utcofdaycount turns that moment into UTC seconds.
        const UtcSeconds down = utcofdaycount(encodedate(2025, 1, 1) + 0.75);
        // 72 hourly readings from 18:00 on 1 January reach into 4 January. The key { 8,
        // "2025-01-01" } ties them to brew 8 of that date. Gravity falls by 0.0005 an hour, from
        // 1.050 to 1.0145 at hour 71.
        for (int hour = 0; hour < 72; ++hour)
            readings.push_back({ newreadingid(down + hour * 3600), { 8, "2025-01-01" }, down + hour * 3600,
                1.050 - hour * 0.0005, 18.5, "iSpindel001", "" });
        std::size_t added = 0;
        // added receives how many readings were stored. Only the call's success is checked here.
        ASSERT_TRUE(store->addall(readings, added).ok());
    }
};

} // namespace

TEST_F(DetailsReadingsTest, TheBrewsReadingsMakeTheSection)
{
    storereadings();
    // The brew's number and date match the readings' key, which is what makes these readings
    // belong to it.
    startwith({ brew(8, "Stout", encodedate(2025, 1, 1)) });
    const std::string page = detailsreport();
    EXPECT_NE(page.find("\r\n<h3 align=center>Fermentation</h3>\r\n"), std::string::npos);
    // Four table rows that each begin with a cell, one per day the readings cover.
    EXPECT_EQ(countof(page, "<tr>\r\n<td>\r\n"), 4) << "a reading for each of four days";
    // The chart's SVG is pulled out of the page and must parse without an error.
    EXPECT_TRUE(parsechart(svgof(page)).error.isEmpty());
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(DetailsReadingsTest, WithoutADatabaseThereIsNoSectionAndNoneIsStarted)
{
    startwith({ brew(8, "Stout", encodedate(2025, 1, 1)) });
    const std::string page = detailsreport();
    EXPECT_EQ(page.find("Fermentation</h3>"), std::string::npos);
    EXPECT_NE(page.find("\r\nBatch No. 8\r\n"), std::string::npos);
    // Making the report must not create a readings database where there was none.
    EXPECT_FALSE(std::filesystem::exists(database()));
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(DetailsReadingsTest, AnUnreadableDatabaseLeavesTheSectionOutAndSaysSoOnce)
{
    storereadings();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(database().c_str(), &db), SQLITE_OK);
    // Renaming the table leaves a valid SQLite file whose readings can no longer be found.
    ASSERT_EQ(sqlite3_exec(db, "ALTER TABLE readings RENAME TO lost", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    startwith({ brew(8, "Stout", encodedate(2025, 1, 1)) });
    const std::string page = detailsreport();
    EXPECT_EQ(page.find("Fermentation</h3>"), std::string::npos);
    EXPECT_NE(page.find("\r\nBatch No. 8\r\n"), std::string::npos) << "the rest of the report is made";
    // The report is still written and opened once, and exactly one message explains the missing
    // section.
    EXPECT_EQ(opened.paths.size(), 1u);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(
        messages.shown[0].rfind("The brew details report is made without its fermentation readings", 0), 0u)
        << messages.shown[0];
}

TEST_F(ReportMenuTest, MenuCaptionsNameTheSelectedBrew)
{
    // Brew 0 has no number to show, so its captions end after "No. ".
    startwith({ brew(7, "Ale"), brew(0, "Unnumbered"), brew(9, "Stout") });
    grid()->setRow(3);
    openreportsmenu();
    EXPECT_EQ(action("PrintdetailsforBrewNo1")->text(), "Brew details for Brew No. 9");
    EXPECT_EQ(action("TastingSheetforPrinting1")->text(), "Tasting sheet for Brew No. 9");
    EXPECT_EQ(action("LabelsforBrewNo1")->text(), "Bottle Labels for Brew No. 9");
    grid()->setRow(2);
    openreportsmenu();
    EXPECT_EQ(action("PrintdetailsforBrewNo1")->text(), "Brew details for Brew No. ");
}

TEST_F(ReportMenuTest, EveryReportIsWrittenBesideTheDataFileAndOpened)
{
    startwith({ brew(7, "Ale"), brew(8, "Stout"), brew(9, "Porter") });
    // Row 2 is brew 8, the brew that the three per-brew reports must name.
    grid()->setRow(2);
    struct Item {
        QAction* action;
        const char* file;
    };
    const Item items[] = {
        { action("Brandlist1"), "brew brands report.html" },
        { action("Brewlist1"), "brews report.html" },
        { action("PrintdetailsforBrewNo1"), "Brew details.html" },
        { action("TastingSheetforPrinting1"), "tasting sheet.html" },
        { action("LabelsforBrewNo1"), "labels.html" },
    };
    // Each trigger writes its report and hands its path to the desktop. Every page starts with
    // "<html>".
    for (const Item& item : items) {
        item.action->trigger();
        EXPECT_EQ(opened.paths.back(), reportfile(item.file));
        const std::string page = readfile(reportfile(item.file));
        EXPECT_EQ(page.rfind("<html>\r\n", 0), 0u) << item.file;
    }
    EXPECT_EQ(opened.paths.size(), 5u);
    EXPECT_NE(readfile(reportfile("Brew details.html")).find("\r\nBatch No. 8\r\n"), std::string::npos);
    EXPECT_NE(readfile(reportfile("tasting sheet.html")).find("Brew Batch No. 8</h1>"), std::string::npos);
    EXPECT_NE(readfile(reportfile("labels.html")).find("\r\nBrew Batch No. 8\r\n"), std::string::npos);
    // Of the five reports, only the labels run shows a message, and that message is the file's
    // path.
    EXPECT_EQ(messages.shown, std::vector<std::string> { reportfile("labels.html") })
        << "the labels path comes first";
}

TEST_F(ReportMenuTest, PopupItemsReportOnTheRowClicked)
{
    startwith({ brew(7, "Ale"), brew(8, "Stout"), brew(9, "Porter") });
    grid()->setRow(1);
    // Sorting column 0 descending orders the rows 9, 8, 7, so row 3 is brew 7. The brews report
    // then follows the grid's order.
    grid()->SortByColumn(0, sdDescending); // rows 9, 8, 7
    grid()->setRow(3);
    action("Reportbrewdetails1")->trigger();
    EXPECT_NE(readfile(reportfile("Brew details.html")).find("\r\nBatch No. 7\r\n<"), std::string::npos);
    action("Brewlist1")->trigger();
    const std::string brews = readfile(reportfile("brews report.html"));
    // find positions show that the brews report lists Porter, then Stout, then Ale.
    EXPECT_LT(brews.find("<i>Porter</i>"), brews.find("<i>Stout</i>"));
    EXPECT_LT(brews.find("<i>Stout</i>"), brews.find("<i>Ale</i>"));
}

TEST_F(ReportMenuTest, EmptyListHasNoBrewToReportOn)
{
    startwith({});
    // Each of the three per-brew items refuses with the same message and writes no file.
    for (QAction* action :
        { action("PrintdetailsforBrewNo1"), action("TastingSheetforPrinting1"), action("LabelsforBrewNo1") })
        action->trigger();
    EXPECT_EQ(messages.shown,
        std::vector<std::string>(3, "There is no brew to report on. Add a brew record first."));
    EXPECT_FALSE(std::filesystem::exists(reportfile("Brew details.html")));
    action("Brewlist1")->trigger();
    const std::string page = readfile(reportfile("brews report.html"));
    EXPECT_NE(page.find("No. brews: 0<br>"), std::string::npos);
    // With no brews, the page has the count line but no table rows.
    EXPECT_EQ(page.find("<tr>\r\n"), std::string::npos);
    // Only the brews report was opened. The refused items opened nothing.
    EXPECT_EQ(opened.paths.size(), 1u);
}

TEST_F(ReportMenuTest, CsvExportThroughTheSaveDialog)
{
    startwith({ brew(7, "Ale"), brew(8, "Stout") });
    const std::string chosen = temp.file("export");
    // The timer fires once the save dialog's modal loop is running. It checks the proposed name,
    // then chooses a path without an extension, to which the export adds ".csv".
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->selectedFiles().value(0).section('/', -1), "malvora.csv");
        dialog->selectFile(QString::fromStdString(chosen));
        static_cast<QDialog*>(dialog)->accept();
    });
    // Answers the question asked after the export, so the CSV file is opened.
    messages.answers = { Answer::yes };
    action("brewlistcsvitem")->trigger();
    EXPECT_EQ(readfile(chosen + ".csv").rfind(std::string(csvheader) + "\r\n7,Ale kit,", 0), 0u);
    EXPECT_EQ(opened.paths, std::vector<std::string> { chosen + ".csv" });
    // The wait cursor must be gone once the export returns.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

#include "reportmenu_uitest.moc"
