/*
 * Drives the options, file properties and about dialogs through their widgets and checks what they
 * show and what they hand back. The options tests build a Toptionsform from an OptionsValues,
 * click its controls, and read chosen() after the OK button (Button2) closes it as Accepted. The
 * file properties tests save a real three-record data file into a temporary folder. They then
 * either read the labels of a Tpropertiesform built on that path, or call its static run and reach
 * the modal dialog from a zero-delay timer. The about tests catch URL openings through
 * QDesktopServices handlers and check link colours against a dark palette, and a last test runs
 * the shared naming and mnemonic checks over two dialogs.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include "base/contrast.h"
#include "base/formatsettings.h"
#include "dialogs/taboutform.h"
#include "dialogs/toptionsform.h"
#include "dialogs/tpropertiesform.h"
#include "platform/colourscheme.h"
#include "platform/linklabel.h"
#include "platform/qtext.h"
#include "platform/readablecolour.h"
#include "records/datafile.h"
#include "records/recordlist.h"
#include "tests/support/accessiblenames.h"
#include "tests/support/fakemessages.h"

namespace {

// --- Options -----------------------------------------------------------------

class OptionsOpening : public ::testing::TestWithParam<OptionsValues> { };

// Each parameter set must show up in the radio buttons and the check box as given, and clicking OK
// without touching anything must hand back every field unchanged. The hint box's tooltip is empty
// exactly when tips are off.
TEST_P(OptionsOpening, ShowsTheSettingsAndOkWithoutChangesKeepsThem)
{
    const OptionsValues& settings = GetParam();
    Toptionsform form(settings);
    // Any font size other than smallfontsize checks the large button, so the two buttons never
    // agree.
    EXPECT_EQ(form.smallradiobutton->isChecked(), settings.FontSize == smallfontsize);
    EXPECT_EQ(form.largeradiobutton->isChecked(), settings.FontSize != smallfontsize);
    EXPECT_EQ(form.metricrb->isChecked(), settings.MetricUnits);
    EXPECT_EQ(form.nonmetricrb->isChecked(), !settings.MetricUnits);
    EXPECT_EQ(form.hintscheckbox->isChecked(), settings.tips);
    EXPECT_EQ(form.hintscheckbox->toolTip().isEmpty(), !settings.tips);
    EXPECT_EQ(form.desktopcoloursrb->isChecked(), settings.colours == ColourScheme::desktop);
    EXPECT_EQ(form.darkcoloursrb->isChecked(), settings.colours == ColourScheme::dark);
    // Button2 is the OK button: clicking it ends the dialog as Accepted, and chosen() then gives
    // the values read from the controls.
    form.Button2->click();
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(form.chosen().FontSize, settings.FontSize);
    EXPECT_EQ(form.chosen().MetricUnits, settings.MetricUnits);
    EXPECT_EQ(form.chosen().tips, settings.tips);
    EXPECT_EQ(form.chosen().colours, settings.colours);
}

// The four sets cover both font sizes, both unit systems, tips on and off, and the dark and light
// schemes. The two three-field sets leave colours at the OptionsValues default.
INSTANTIATE_TEST_SUITE_P(Settings, OptionsOpening,
    ::testing::Values(OptionsValues { smallfontsize, true, true },
        OptionsValues { largefontsize, false, false, ColourScheme::dark },
        OptionsValues { largefontsize, true, false, ColourScheme::light },
        OptionsValues { smallfontsize, false, true }));

// Starting from small, metric and tips on, one click on each control flips every choice before OK.
TEST(Options, ChoicesBecomeTheNewSettings)
{
    Toptionsform form(OptionsValues { smallfontsize, true, true });
    EXPECT_EQ(form.windowTitle(), "Options");
    EXPECT_TRUE(form.Button2->isDefault());
    form.largeradiobutton->click();
    form.nonmetricrb->click();
    form.hintscheckbox->click();
    form.darkcoloursrb->click();
    // The dialog's own tips follow the box at once.
    EXPECT_TRUE(form.hintscheckbox->toolTip().isEmpty());
    form.Button2->click();
    EXPECT_EQ(form.result(), QDialog::Accepted);
    const OptionsValues chosen = form.chosen();
    // The large font size is carried as the text 2 wrapped in double quotes, with the quotes
    // included.
    EXPECT_EQ(chosen.FontSize, "\"2\"");
    EXPECT_FALSE(chosen.MetricUnits);
    EXPECT_FALSE(chosen.tips);
    EXPECT_EQ(chosen.colours, ColourScheme::dark);
}

// The move button stays hidden until a mover is set with setmover. Clicking it then calls the
// mover once and puts the returned path into both the label and chosen().
TEST(Options, MoveToMovesAtOnceAndShowsWhereTheFileIsNow)
{
    OptionsValues current;
    current.datafile = "/home/jane/.local/share/Orvanti/Malvora/malvora.dat";
    Toptionsform form(current);
    EXPECT_TRUE(form.movebutton->isHidden()) << "nothing to move with";
    EXPECT_EQ(form.datafilelabel->text().toStdString(), current.datafile);
    int moves = 0;
    // The lambda counts its calls so the test can tell that the click ran the mover exactly once.
    form.setmover([&] {
        ++moves;
        return std::string("/home/jane/Dropbox/malvora.dat");
    });
    EXPECT_FALSE(form.movebutton->isHidden());
    form.movebutton->click();
    EXPECT_EQ(moves, 1);
    EXPECT_EQ(form.datafilelabel->text(), "/home/jane/Dropbox/malvora.dat");
    EXPECT_EQ(form.chosen().datafile, "/home/jane/Dropbox/malvora.dat");
}

// --- File properties -----------------------------------------------------------

class FileProperties : public ::testing::Test {
protected:
    // Holds the saved data file; the folder and its contents are removed when the fixture is
    // destroyed.
    QTemporaryDir folder;
    FormatSettings fs;
    FakeMessages messages;

    // Saves three brews, numbered 1 to 3 and otherwise alike, through DataFile and returns the
    // file's path. The save must report success, or the test fails at that point.
    std::string savethreebrews()
    {
        const std::string path = fromqs(folder.filePath("malvora.dat"));
        RecordList records;
        for (int n = 1; n <= 3; ++n) {
            BrewFields brew = examplerecord(45000.5);
            brew.num = n;
            createnewrec(records, brew);
        }
        DataFile file(path);
        EXPECT_TRUE(file.save(records, "Malt", false).status.isok());
        return path;
    }
};

TEST_F(FileProperties, ShowsASavedFileOfThreeBrews)
{
    const std::string path = savethreebrews();
    // The 3 passed in is the count the contents label reports as "3 brew records".
    Tpropertiesform form(path, 3, fs);
    EXPECT_EQ(form.windowTitle(), "File properties");
    EXPECT_EQ(form.namelabel->text(), "malvora.dat");
    EXPECT_EQ(form.pathlabel->text(), QDir(folder.path()).absolutePath() + "/");
    // The byte count is grouped with the default FormatSettings thousands separator.
    EXPECT_EQ(form.sizelabel->text(), "28,819 bytes");
    EXPECT_EQ(form.contentslabel->text(), "3 brew records");
    EXPECT_FALSE(form.modlabel->text().isEmpty());
}

// Setting the file's modification time to 12:30 checks that noon falls in the PM half of the
// 12-hour clock, not AM.
TEST_F(FileProperties, HalfPastNoonIsPM)
{
    const std::string path = savethreebrews();
    const QDateTime halfpastnoon(QDate(2024, 3, 7), QTime(12, 30));
    QFile file(toqs(path));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // The time is set on disk before the form is built, because the form reads it in its
    // constructor.
    ASSERT_TRUE(file.setFileTime(halfpastnoon, QFileDevice::FileModificationTime));
    file.close();
    Tpropertiesform form(path, 3, fs);
    EXPECT_EQ(form.modlabel->text(), "7/3/2024  12:30PM");
}

// For a path with no file behind it, the name and folder come from the path alone, and every
// figure that would be read from disk stays blank.
TEST_F(FileProperties, AFileGoneFromDiskShowsOnlyItsNameAndFolder)
{
    const std::string path = fromqs(folder.filePath("gone.dat"));
    Tpropertiesform form(path, 3, fs);
    EXPECT_EQ(form.namelabel->text(), "gone.dat");
    EXPECT_FALSE(form.pathlabel->text().isEmpty());
    EXPECT_EQ(form.sizelabel->text(), "");
    EXPECT_EQ(form.modlabel->text(), "");
    EXPECT_EQ(form.contentslabel->text(), "");
}

// With an empty path, run must show "No file loaded" through the messages object and never open a
// modal dialog.
TEST_F(FileProperties, NoFileLoadedOpensNoDialog)
{
    bool opened = false;
    // The zero-delay timer fires only once an event loop runs. If a modal dialog were up, the
    // timer would record it and close it, so the test cannot hang.
    QTimer::singleShot(0, [&opened] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            opened = true;
            modal->close();
        }
    });
    Tpropertiesform::run({}, 3, fs, messages, nullptr);
    // Lets the pending timer fire, since run returned without entering any dialog loop of its own.
    QApplication::processEvents();
    EXPECT_FALSE(opened);
    EXPECT_EQ(messages.shown, std::vector<std::string> { "No file loaded" });
}

TEST_F(FileProperties, RunShowsTheFile)
{
    const std::string path = savethreebrews();
    QString size;
    // run blocks inside the modal dialog's own loop, so this timer reads the size and clicks OK
    // from within that loop.
    QTimer::singleShot(0, [&size] {
        if (auto* form = qobject_cast<Tpropertiesform*>(QApplication::activeModalWidget())) {
            size = form->sizelabel->text();
            form->okbutton->click();
        }
    });
    Tpropertiesform::run(path, 3, fs, messages, nullptr);
    EXPECT_EQ(size, "28,819 bytes");
    EXPECT_TRUE(messages.shown.empty());
}

// --- About ---------------------------------------------------------------------

class UrlCatcher : public QObject {
    Q_OBJECT
public:
    // Each URL handed to open, in the order the links were clicked.
    QList<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened.append(url); }
};

// Sends a left-button press and then a release at the widget's centre directly to the widget, as a
// real click would arrive.
void click(QWidget* widget)
{
    const QPointF centre = QRectF(widget->rect()).center();
    QMouseEvent press(QEvent::MouseButtonPress, centre, widget->mapToGlobal(centre), Qt::LeftButton,
        Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, centre, widget->mapToGlobal(centre), Qt::LeftButton,
        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
}

TEST(About, ShowsNameVersionAndDataFile)
{
    const std::string datafile = "/home/ann/.local/share/Orvanti/Malvora/malvora.dat";
    FakeMessages messages;
    TAboutForm form(datafile, messages);
    EXPECT_EQ(form.windowTitle(), "About this program");
    EXPECT_EQ(form.bannerlabel->text(), "- MALVORA -");
    EXPECT_EQ(form.versionlabel->text(), "1.92");
    EXPECT_TRUE(form.licencelabel->text().contains("GPL-3.0-or-later"));
    EXPECT_EQ(form.pathedit->text(), toqs(datafile));
    EXPECT_TRUE(form.pathedit->isReadOnly());
    EXPECT_TRUE(form.OKButton->isDefault());

    form.UpDown1next->click();
    EXPECT_EQ(form.pathedit->cursorPosition(), form.pathedit->text().size());
    form.UpDown1prev->click();
    EXPECT_EQ(form.pathedit->cursorPosition(), 0);
}

// With the https and mailto schemes routed to the catcher, each of the three links must open a
// page or mail address on the domain checked below. The mail link must also carry a subject.
TEST(About, LinksOpenTheMakersPagesAndAMailWithTheSubject)
{
    UrlCatcher catcher;
    // setUrlHandler makes QDesktopServices::openUrl call catcher.open for these schemes instead of
    // the desktop's browser or mail program.
    QDesktopServices::setUrlHandler("https", &catcher, "open");
    QDesktopServices::setUrlHandler("mailto", &catcher, "open");
    FakeMessages messages;
    TAboutForm form("malvora.dat", messages);
    form.show();
    click(form.softwarelink);
    click(form.philosophylink);
    click(form.emaillink);
    // The handlers are removed before the checks, so a failing assertion cannot leave them in
    // place for later tests.
    QDesktopServices::unsetUrlHandler("https");
    QDesktopServices::unsetUrlHandler("mailto");
    ASSERT_EQ(catcher.opened.size(), 3);
    for (const QUrl& url : catcher.opened)
        EXPECT_TRUE(url.host().endsWith("orvanti.example") || url.path().endsWith("@orvanti.example"))
            << fromqs(url.toString());
    // The third click was the email link, so the third URL caught must be the mailto one.
    EXPECT_EQ(catcher.opened[2].scheme(), "mailto");
    EXPECT_TRUE(catcher.opened[2].query().contains("subject=Malvora"));
}

// --- Every dialog ----------------------------------------------------------------

TEST(Dialogs, EveryControlHasANameAndNoAltLetterClashes)
{
    // Default OptionsValues are enough here, since only the widget tree is examined.
    Toptionsform options(OptionsValues {});
    FakeMessages messages;
    TAboutForm about("malvora.dat", messages);
    for (QWidget* dialog : std::initializer_list<QWidget*> { &options, &about }) {
        // Both helpers return an empty string when they find nothing; any other result is reported
        // together with the dialog's object name.
        EXPECT_EQ(unnamedcontrols(dialog), "") << fromqs(dialog->objectName());
        EXPECT_EQ(clashingmnemonics(dialog), "") << fromqs(dialog->objectName());
    }
}

// Under a dark palette, the link label's text colour must reach the readable contrast against its
// background and equal the palette's link colour as adjusted by readableon. Switching back to the
// style's standard palette must recompute it the same way.
TEST(Dialogs, LinksStayReadableOnADarkPalette)
{
    FakeMessages messages;
    TAboutForm form("malvora.dat", messages);
    form.setPalette(darkpalette());
    form.show();
    // Lets the palette change reach the form, so the link labels pick up their new colours before
    // they are read.
    QApplication::processEvents();
    const QPalette& shown = form.softwarelink->palette();
    const QColor text = shown.color(QPalette::WindowText);
    const QColor back = shown.color(QPalette::Window);
    EXPECT_GE(contrastratio(torgb(text), torgb(back)), readablecontrast);
    EXPECT_EQ(text, readableon(darkpalette().color(QPalette::Link), back)); // the palette's link colour

    form.setPalette(QApplication::style()->standardPalette());
    QApplication::processEvents();
    EXPECT_EQ(form.softwarelink->palette().color(QPalette::WindowText),
        readableon(QApplication::style()->standardPalette().color(QPalette::Link),
            QApplication::style()->standardPalette().color(QPalette::Window)));
}

} // namespace

#include "dialogs_uitest.moc"
