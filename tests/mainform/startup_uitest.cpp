// Start-up, the settings and shutdown of the main window.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTabWidget>

#include <fstream>

#include "tests/support/filebytes.h"
#include "tests/support/mainwindow.h"

namespace {

// Reads the whole file as raw bytes so its contents before and after a run can be compared.
std::vector<char> filecontents(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return { std::istreambuf_iterator<char>(in), {} };
}

TEST_F(MainWindowTest, FirstRunShowsTheExampleAndTheHintAndWritesNoDataFile)
{
    TForm1& f = start();
    EXPECT_EQ(f.datafilename(), datafile());
    // With no data file the grid shows the heading row and one example brew; the status text
    // begins with three spaces.
    EXPECT_EQ(grid()->RowCount(), 2);
    EXPECT_EQ(grid()->Cells(1, 1), "Example Batch Name");
    EXPECT_EQ(f.records().size(), 1u);
    EXPECT_EQ(f.statustext(), "   1 brews recorded");
    EXPECT_EQ(f.windowTitle(), "Malvora");
    EXPECT_EQ(f.helpfile(), temp.file("program") + "/malvora.html");
    EXPECT_TRUE(f.currentfile().empty());

    // The hint is not there when start returns but comes later, so it is first checked absent and
    // then waited for up to two seconds.
    EXPECT_TRUE(messages.shown.empty());
    waitfor([&] { return !messages.shown.empty(); });
    EXPECT_EQ(messages.shown,
        (std::vector<std::string> { "\"Add\" or \"Edit\" a brew record to enter your brew information." }));

    // Closing without a change writes the settings file but no data file.
    closeform();
    EXPECT_FALSE(std::filesystem::exists(datafile()));
    EXPECT_TRUE(store->exists());
}

TEST_F(MainWindowTest, GoodDataFileIsListedAndSavedAgainAtExit)
{
    // The stored list uses CR LF line breaks. The memo shows them as plain newlines, and the saved
    // file has them again along with the appended line.
    writedatafile({ brew(1, "Pale"), brew(2, "Stout"), brew(3, "Mild") }, "eggs\r\nmalt");
    TForm1& f = start();
    EXPECT_EQ(numbercolumn(), (std::vector<QString> { "1", "2", "3" }));
    EXPECT_TRUE(rowsfollowlist());
    EXPECT_EQ(f.statustext(), "   3 brews recorded");
    EXPECT_EQ(shoppingmemo()->toPlainText(), "eggs\nmalt");
    EXPECT_EQ(f.currentfile(), datafile());
    // The condition never holds, so this waits the full 700 ms to give any welcome hint time to
    // appear.
    waitfor([] { return false; }, 700);
    EXPECT_TRUE(messages.shown.empty()) << "no welcome hint with brews listed";

    shoppingmemo()->appendPlainText("hops");
    closeform();
    // Loading marks the shopping list changed, so exit saves, with a backup.
    EXPECT_TRUE(std::filesystem::exists(datafile() + "_bak"));
    const auto loaded = DataFile(datafile()).load().loaded;
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->records.size(), 3u);
    EXPECT_EQ(loaded->shoppinglist, "eggs\r\nmalt\r\nhops");
    EXPECT_EQ(store->readstring("LastFile"), datafile());
}

TEST_F(MainWindowTest, LongListIsScrolledToItsLastBrewAtFirstShow)
{
    std::vector<BrewFields> brews;
    for (int i = 1; i <= 300; ++i)
        brews.push_back(brew(i, "Brew " + std::to_string(i)));
    writedatafile(brews);
    TForm1& f = start();
    // Row 300, the last of the 300 brews, is the row selected at first show.
    EXPECT_EQ(grid()->Row(), 300);
    EXPECT_EQ(f.statustext(), "   300 brews recorded");
}

TEST_F(MainWindowTest, BadDataFileIsReportedAndKeptWhileTheExampleShows)
{
    std::filesystem::create_directories(std::filesystem::path(datafile()).parent_path());
    const auto bytes = filebytes::fileheader();
    // Only the first 321 bytes of a file header are written, giving a file the loader rejects.
    std::ofstream(datafile(), std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), 321);
    const auto before = filecontents(datafile());

    start();
    ASSERT_FALSE(messages.shown.empty());
    EXPECT_EQ(messages.shown[0], "File read error");
    EXPECT_EQ(grid()->Cells(1, 1), "Example Batch Name");
    EXPECT_TRUE(rowsfollowlist());
    closeform();
    // The unreadable file is left byte for byte as it was, though the example was shown and the
    // window closed.
    EXPECT_EQ(filecontents(datafile()), before);
}

TEST_F(MainWindowTest, DataFileWithoutBrewsShowsTheHeadingsAndAnEmptyRow)
{
    writedatafile({});
    TForm1& f = start();
    EXPECT_TRUE(f.records().empty());
    // An empty list still shows two rows: the headings and one blank row.
    EXPECT_EQ(grid()->RowCount(), 2);
    EXPECT_EQ(grid()->Cells(0, 0), "No.");
    EXPECT_EQ(grid()->Cells(1, 1), "");
    EXPECT_EQ(f.statustext(), "   0 brews recorded");
}

TEST_F(MainWindowTest, DeletionInARunWithoutDataFileIsSavedAtExit)
{
    start();
    // The yes is queued before the delete is triggered, so it answers the confirmation the delete
    // asks for.
    messages.answers.push_back(Answer::yes);
    action("Deleteaccount1")->trigger(); // the example
    // The deletion alone makes exit write a data file, now holding no records.
    closeform();
    const auto loaded = DataFile(datafile()).load().loaded;
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(loaded->records.empty());
}

// Installed, the program is bin/malvora and its guide share/malvora/malvora.html.
TEST_F(MainWindowTest, InstalledGuideIsFoundInTheShareFolder)
{
    std::filesystem::create_directories(temp.path() / "share" / "malvora");
    std::ofstream(temp.path() / "share" / "malvora" / "malvora.html") << "<html></html>";
    // The guide is found in share/malvora beside the program's folder; the window need not be
    // shown for that.
    TForm1& f = start(false);
    EXPECT_EQ(f.helpfile(), temp.file("share") + "/malvora/malvora.html");
}

// An installed program's folder cannot take the data file: the user hears
// which folder could not be made, and nothing is written anywhere else.
TEST_F(MainWindowTest, DataFolderThatCannotBeMadeIsReportedAtStart)
{
    std::filesystem::create_directories(temp.file("appdata"));
    // A plain file named Orvanti stands where a folder on the data file's path must be made.
    std::ofstream(temp.file("appdata") + "/Orvanti") << "in the way";
    TForm1& f = start(false);
    EXPECT_EQ(f.datafilename(), datafile());
    ASSERT_EQ(messages.shown.size(), 1u);
    // The one message names the folder that failed, followed by a line break, and the program
    // folder gets no data file instead.
    EXPECT_NE(messages.shown[0].find(temp.file("appdata") + "/Orvanti/Malvora\n"), std::string::npos)
        << messages.shown[0];
    EXPECT_FALSE(std::filesystem::exists(temp.file("program") + "/malvora.dat"));
}

TEST_F(MainWindowTest, NoSettingsGiveACentredWindowAndDefaults)
{
    TForm1& f = start(false);
    const QRect screen = QApplication::primaryScreen()->geometry();
    // A screen at least 800 wide gives a width of 790, a narrower one 700. On a 1920-wide screen
    // the left edge is 1920 / 2 - 350 = 610, since 1920 less the frame width is far larger.
    EXPECT_EQ(f.width(), screen.width() >= 800 ? 790 : 700);
    // Centred at the design size, then moved back just as far as the wider
    // window needs to stay on the screen.
    EXPECT_EQ(f.x(), std::min(screen.width() / 2 - 700 / 2, screen.width() - f.frameGeometry().width()));
    EXPECT_EQ(grid()->SortCol(), 0);
    EXPECT_EQ(grid()->SortDirection(), sdAscending);
    EXPECT_EQ(f.settings().ColWidths, defaultcolwidths());
}

TEST_F(MainWindowTest, StoredSettingsAreAppliedAndWrittenBack)
{
    ColumnFractions widths = defaultcolwidths();
    widths[1] = 0.3;
    // Every stored value is a string except ColWidths, which is bytes.
    storesettings({ { "Left", "40" }, { "Top", "50" }, { "Width", "640" }, { "Height", "400" },
        { "SortColumn", "2" }, { "SortDirection", "0" }, { "FontSize", "1" }, { "Hiding", "2" },
        { "HideDelay", "5" }, { "MetricUnits", "0" }, { "Tips", "0" },
        { "ColWidths", QByteArray::fromStdString(encodecolwidths(widths)) } });
    TForm1& f = start(false);
    EXPECT_EQ(f.pos(), QPoint(40, 50));
    EXPECT_EQ(f.size(), QSize(640, 400));
    EXPECT_EQ(grid()->SortCol(), 2);
    EXPECT_EQ(grid()->SortDirection(), sdDescending);
    EXPECT_EQ(f.settings().FontSize, "\"2\"");
    EXPECT_EQ(f.settings().Hiding, 2);
    EXPECT_FALSE(f.settings().MetricUnits);
    EXPECT_FALSE(f.settings().Tips);
    EXPECT_EQ(f.settings().ColWidths, widths);

    // Changes made while running replace the stored values at close. A stored HideDelay of 5 still
    // comes back as 30, and FontSize "1" is written as it was read.
    grid()->setSortCol(5);
    grid()->setSortDirection(sdAscending);
    f.move(60, 70);
    closeform();
    EXPECT_EQ(store->readstring("SortColumn"), "5");
    EXPECT_EQ(store->readstring("SortDirection"), "1");
    EXPECT_EQ(store->readstring("Left"), "60");
    EXPECT_EQ(store->readstring("Top"), "70");
    EXPECT_EQ(store->readstring("FontSize"), "1");
    EXPECT_EQ(store->readstring("HideDelay"), "30");
    EXPECT_EQ(store->readstring("MAX"), "0");
    EXPECT_EQ(store->readbinary("ColWidths"), encodecolwidths(widths));
}

TEST_F(MainWindowTest, MaximizedWindowIgnoresItsPlace)
{
    // With MAX 1 the window opens maximized, so the stored Width of 500 does not set its size.
    storesettings({ { "MAX", "1" }, { "Left", "abc" }, { "Width", "500" } });
    TForm1& f = start(false);
    EXPECT_TRUE(f.windowState() & Qt::WindowMaximized);
    EXPECT_NE(f.width(), 500);
}

TEST_F(MainWindowTest, SettingsValuesOfTheWrongKindReadAsAbsent)
{
    // Bytes, a list and a plain string stand where a string, a string and bytes are read; each
    // reads as absent and leaves its default.
    storesettings({ { "SortDirection", QByteArray("0") }, { "SortColumn", QStringList { "3", "4" } },
        { "ColWidths", "not bytes" } });
    TForm1& f = start(false);
    EXPECT_EQ(grid()->SortDirection(), sdAscending);
    EXPECT_EQ(grid()->SortCol(), 0);
    EXPECT_EQ(f.settings().ColWidths, defaultcolwidths());
}

TEST_F(MainWindowTest, UnwritableSettingsAreReportedAndTheDataIsStillSaved)
{
    std::ofstream(temp.file("blocker")) << "a file where a folder should be";
    // The settings path lies under a regular file, so it cannot be written.
    store = std::make_unique<QtSettingsStore>(QString::fromStdString(temp.file("blocker") + "/Malvora.conf"));
    start();
    shoppingmemo()->appendPlainText("eggs");
    // Closed directly so the store stays the unwritable one. The single message reports the
    // settings failure, while the changed shopping list is still saved.
    form->close();
    EXPECT_EQ(messages.shown, (std::vector<std::string> { "Failed to save to registry" }));
    EXPECT_TRUE(std::filesystem::exists(datafile()));
}

} // namespace

namespace {

// Qt reads a settings file with a syntax error as far as it can and writes it
// anew in full: that is no failure to report.
TEST_F(MainWindowTest, SettingsFileWithASyntaxErrorIsWrittenWithoutAMessage)
{
    // The file holds a good Top, an unclosed section and malformed lines. The program writes it
    // anew in full, HideDelay included, without any message.
    std::ofstream(settingsfile().toStdString()) << "[General]\nTop=50\n[Broken\nLeft\n\"=\n";
    store = std::make_unique<QtSettingsStore>(settingsfile());
    start();
    closeform();
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(store->readstring("HideDelay"), "30");
}

} // namespace
