// Start-up and shutdown of the main window: the data file and the settings.
#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>

#include <filesystem>

#include "base/clock.h"
#include "base/messages.h"
#include "base/paths.h"
#include "mainform/brewstab.h"
#include "mainform/shoppingtab.h"
#include "mainform/tform1.h"
#include "mainform/windowfit.h"
#include "platform/colourscheme.h"
#include "platform/datafolder.h"
#include "records/datafile.h"
#include "sync/sharedfile.h"

void TForm1::FormCreate(const StartPaths& paths)
{
    helpfile_ = findguide(paths.programfile, paths.programdir);
    StatusBar1_->setFont(brews_->listfont());
    setWindowTitle(tr("Malvora"));
    const DataFileChoice datafile = choosedatafilename(programdir_, paths.appdatafolder, paths.removable);
    datafilename_ = chosendatafile(datafile.filename);
    if (!datafile.problem.empty())
        messages_.showmsg(datafile.problem);
    RecordList example;
    createnewrec(example, examplerecord(clock_.now()));
    brews_->setrecords(std::move(example));
    placewindow();
    readregistry();
    Timer_->setInterval(settings_.HideDelay * 1000);
    Timer_->start();
    std::error_code ec;
    if (std::filesystem::exists(datafilename_, ec))
        loadfile(datafilename_);
    opensync();
}

void TForm1::FormDestroy()
{
    if (destroyed_)
        return;
    destroyed_ = true;
    Timer_->stop();
    Timer1_->stop();
    writeregistry();
    if (listmodified_ || shopping_->modified())
        save();
    closesync();
}

// A file that cannot be read leaves the example listed.
void TForm1::loadfile(const std::string& name)
{
    // A restore loads a snapshot: what the data file on disk holds stays the
    // base of a merge.
    const bool datafile = name == datafilename_;
    auto loaded = datafile ? datafilefor(name).load(messages_) : DataFile(name).load(messages_);
    if (!loaded)
        return;
    if (datafile)
        shared_->settled(loaded->records, loaded->shoppinglist);
    shopping_->setfiletext(loaded->shoppinglist);
    const bool any = !loaded->records.empty();
    brews_->setrecords(std::move(loaded->records));
    if (any)
        currentfile_ = name;
}

void TForm1::save()
{
    dosave(datafilename_);
}

void TForm1::dosave(const std::string& name)
{
    DataFile& file = datafilefor(name);
    if (!readytosave()) {
        if (destroyed_)
            keepunsaved();
        return;
    }
    takedailysnapshot();
    if (file.save(brews_->records(), shopping_->filetext(), settings_.CreateBackups, messages_)) {
        listmodified_ = false;
        currentfile_ = name;
        shared_->settled(brews_->records(), shopping_->filetext());
    }
}

void TForm1::readregistry()
{
    WindowPlace place;
    readsettings(settingsstore_, settings_, place);
    applycolourscheme(ColourScheme(settings_.Colours));
    brews_->applysort();
    const QScreen* screen = QApplication::primaryScreen();
    // The place is fitted to the screens before the window takes it: a width
    // of 2147483647 is never tried.
    ScreenRect wanted { x(), y(), width(), height() };
    if (place.maximized) {
        fitonscreen(wanted);
        setWindowState(windowState() | Qt::WindowMaximized);
        return;
    }
    wanted.x = place.left.value_or(wanted.x);
    wanted.y = place.top.value_or(wanted.y);
    if (place.width && screen && *place.width == screen->geometry().width())
        setWindowState(windowState() | Qt::WindowMaximized);
    else
        wanted.width = place.width.value_or(wanted.width);
    wanted.height = place.height.value_or(wanted.height);
    fitonscreen(wanted);
}

void TForm1::writeregistry()
{
    WindowPlace place;
    // A maximised window keeps the place it goes back to.
    const QRect normal = isMaximized() ? normalGeometry() : QRect(pos(), size());
    place.maximized = isMaximized();
    place.left = normal.x();
    place.top = normal.y();
    place.width = normal.width();
    place.height = normal.height();
    brews_->recordsort();
    settings_.LastFile = currentfile_;
    if (!writesettings(settingsstore_, settings_, place))
        messages_.plainmsg("Failed to save to registry");
}
