/*
 * Adds the Readings commands to the main window and keeps each brew's readings tied to it. The
 * constructor makes the ReadingsDocument that holds the readings database, inserts the actions
 * into the menus and the Cellar grid, and wires them to the click handlers. openreadings reuses
 * one shared Readings window, while openover makes a modal one over the brew editor. A stable
 * gravity comes back through usefinalgravity or the editor's callback. followbrews keeps each
 * brew's batch number and date down by id and relinks the readings when they change.
 */
#include "readings/readingscommands.h"

#include <QAction>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QTableView>
#include <QUndoStack>

#include <algorithm>

#include "addacc/calcalc.h"
#include "base/calendar.h"
#include "base/codepage.h"
#include "base/messages.h"
#include "base/valueparse.h"
#include "brewlog/brewlog.h"
#include "brewlog/brewlogmodel.h"
#include "cellar/cellartab.h"
#include "mainform/tform1.h"
#include "platform/busycursor.h"
#include "platform/qtext.h"
#include "platform/windowroom.h"
#include "readings/readingsdocument.h"
#include "readings/readingsfile.h"
#include "readings/readingsform.h"
#include "readings/readingsimportdialog.h"
#include "readings/readingsundo.h"
#include "readings/systemzone.h"
#include "records/tbaccrec.h"
#include "undo/brewcommands.h"

namespace {

QAction* makeaction(QObject* owner, const char* name, const QString& caption)
{
    auto* action = new QAction(caption, owner);
    action->setObjectName(name);
    return action;
}

ReadingsBrew readingsbrew(const tbaccrec& rec)
{
    // The date down is converted only when it is a real date within range; otherwise the brew has
    // none.
    ReadingsBrew brew { brewkeyof(rec), brewtitle(rec), rec.origgrav, rec.finalgrav, std::nullopt };
    if (!isoutdate(rec.down) && isdatetimeinrange(rec.down))
        brew.down = utcofdaycount(rec.down);
    return brew;
}

BrewId findbrew(const RecordList& records, const BrewKey& key)
{
    for (const BrewRef& rec : records)
        if (rec->num == key.num && brewkeyof(*rec) == key)
            return rec.id();
    return nobrew;
}

// The alcohol the editor works out from the gravities, or `alc` as it was.
double alcoholwith(const tbaccrec& rec, bool metric, const FormatSettings& fs)
{
    // The gravities go in as text, and a brew temperature or priming amount that was not given
    // goes in empty. The result is used only when calcalc says to write it; otherwise the brew's
    // current alcohol stays.
    const std::string og = std::to_string(rec.origgrav);
    const std::string fg = std::to_string(rec.finalgrav);
    const std::string temp = isnotgiven(rec.brewtemp) ? std::string() : formatgeneral(rec.brewtemp, fs);
    const std::string priming = isnotgiven(rec.pskgused) ? std::string() : formatgeneral(rec.pskgused, fs);
    const AlcoholResult result = calcalc({ og, fg, temp, priming }, metric, fs);
    return result.action == AlcoholResult::write ? getreal(result.text, fs) : rec.alc;
}

} // namespace

QString brewtitle(const tbaccrec& rec)
{
    // The record's strings are converted from the ANSI code page. An empty batch name falls back
    // to the kit.
    std::string name = ansitoutf8(shortstringview(rec.batchname));
    if (name.empty())
        name = ansitoutf8(shortstringview(rec.kit));
    return QObject::tr("Brew %1: %2").arg(rec.num).arg(toqs(name));
}

ReadingsCommands::ReadingsCommands(
    TForm1& window, Messages& messages, const FormatSettings& fs, const Clock& clock)
    : QObject(&window)
    , window_(window)
    , messages_(messages)
    , fs_(fs)
    , clock_(clock)
{
    // The document asks for the data file's name each time, so it follows whichever file the
    // window has open.
    document_ = new ReadingsDocument([this] { return window_.datafilename(); }, messages_, this);
    // Each snapshot of the data file keeps the readings with it.
    window.brewlog().setreadingscopier(
        [this](const std::string& target) { return document_->keepcopy(target); });
    const MainCommands& c = window.commands();
    Fermentationreadings1 = makeaction(&window, "Fermentationreadings1", tr("Fermentation &readings..."));
    Fermentationreadings1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    const QList<QAction*> edit = c.editmenu->actions();
    // The action goes right after the delete item. If that item is last, value() gives null and
    // insertAction appends. If the item is missing, indexOf gives -1 and the action goes first.
    c.editmenu->insertAction(edit.value(edit.indexOf(c.Deleteaccount1) + 1), Fermentationreadings1);
    c.PopupMenu->insertAction(c.Reportbrewdetails1, Fermentationreadings1);
    if (auto* cellar = window.findChild<CellarTab*>()) {
        QTableView* grid = cellar->cellargrid;
        grid->setContextMenuPolicy(Qt::ActionsContextMenu);
        grid->addAction(c.Editaccount1);
        grid->addAction(Fermentationreadings1);
        // The look is read through a function, so the Cellar sees the current stable days and
        // Plato setting each time.
        cellar->watchreadings(*document_, [this] {
            const Settings& settings = window_.settings();
            return CellarTab::ReadingLook { settings.StableDays, settings.PlatoGravity };
        });
        connect(&window, &TForm1::settingschanged, cellar, &CellarTab::reloadreadings);
    }
    Importreadings1 = makeaction(&window, "Importreadings1", tr("Import rea&dings..."));
    const QList<QAction*> file = c.filemenu->actions();
    const auto brews = std::find_if(
        file.begin(), file.end(), [](const QAction* a) { return a->objectName() == "Importbrews1"; });
    c.filemenu->insertAction(brews == file.end() ? file.value(0) : *std::next(brews), Importreadings1);
    connect(Fermentationreadings1, &QAction::triggered, this, &ReadingsCommands::Fermentationreadings1Click);
    connect(Importreadings1, &QAction::triggered, this, &ReadingsCommands::Importreadings1Click);
    connect(&window, &TForm1::settingschanged, this, &ReadingsCommands::applysettings);
    connect(&window.brewmodel(), &BrewLogModel::brewschanged, this, &ReadingsCommands::followbrews);
    // This first call fills keys_ starting from an empty list, so nothing is relinked; it only
    // records each brew's starting key parts.
    followbrews();
}

BrewId ReadingsCommands::selectedbrew() const
{
    auto* cellar = window_.findChild<CellarTab*>();
    // A visible Cellar's selection takes precedence over the list's; a list position out of range
    // gives nobrew.
    if (cellar && cellar->isVisible())
        return cellar->selectedbrew();
    const RecordList& records = window_.records();
    const int at = window_.selectedposition();
    return at >= 0 && at < int(records.size()) ? records[std::size_t(at)].id() : nobrew;
}

void ReadingsCommands::Fermentationreadings1Click()
{
    const tbaccrec* rec = window_.records().record(selectedbrew());
    if (!rec) {
        messages_.showmsg("Select a brew first: its fermentation readings are shown.");
        return;
    }
    openreadings(*rec);
}

void ReadingsCommands::openreadings(const tbaccrec& rec)
{
    if (!document_->store())
        return; // said why
    // One window is made and reused for every brew. The receiver and look are set here only, and
    // later settings reach the window through applysettings. The final-gravity callback is reset
    // on each open so it names the brew now shown.
    if (!form_) {
        form_ = new ReadingsForm(*document_, *window_.undostack(), messages_, clock_, &window_);
        form_->setreceiver(receiver_);
        applysettings();
        fitover(form_, &window_); // on a small screen at a large scale too
    }
    const ReadingsBrew brew = readingsbrew(rec);
    form_->usefinalgravity = [this, key = brew.key](int finalgrav) { usefinalgravity(key, finalgrav); };
    form_->setbrew(brew);
    form_->show();
    form_->raise();
    form_->activateWindow();
}

// The editor is modal, so its Readings window is too: the list stays as the
// editor found it, and the final gravity goes into the editor's field, saved
// with the rest of the brew on Ok.
void ReadingsCommands::openover(
    QWidget* editor, const tbaccrec& rec, std::function<void(int)> usefinalgravity)
{
    if (!document_->store())
        return; // said why
    // Made anew each time and deleted when closed. Its callback hands the gravity to the editor
    // and then closes this window.
    auto* over = new ReadingsForm(
        *document_, *window_.undostack(), messages_, clock_, editor, UndoReach::readingsonly);
    over->setAttribute(Qt::WA_DeleteOnClose);
    over->setWindowModality(Qt::WindowModal);
    over->setreceiver(receiver_);
    applylook(*over);
    over->usefinalgravity = [over, use = std::move(usefinalgravity)](int finalgrav) {
        use(finalgrav);
        over->close();
    };
    over->setbrew(readingsbrew(rec));
    fitover(over, editor);
    over->show();
}

void ReadingsCommands::setreceiver(WindowReceiver* receiver)
{
    receiver_ = receiver;
    if (form_)
        form_->setreceiver(receiver_);
}

void ReadingsCommands::applysettings()
{
    // Only the shared window follows setting changes; a window over the editor keeps the look it
    // opened with.
    if (form_)
        applylook(*form_);
}

void ReadingsCommands::applylook(ReadingsForm& form)
{
    const Settings& settings = window_.settings();
    form.setlook({ fs_, settings.MetricUnits, settings.PlatoGravity }, settings.StableDays);
}

// The stable gravity becomes the brew's final gravity, as an edit that one
// undo takes back; the alcohol follows as the editor works it out.
void ReadingsCommands::usefinalgravity(const BrewKey& key, int finalgrav)
{
    // The brew is found again by key, since it may have been deleted while the window was open.
    const BrewId id = findbrew(window_.records(), key);
    if (id == nobrew) {
        messages_.showmsg("The brew of these readings is no longer in the list.");
        return;
    }
    // A copy is edited and pushed as one EditBrewCommand, so one undo restores both the gravity
    // and the alcohol. The file is saved straight after.
    tbaccrec changed = *window_.records().record(id);
    changed.finalgrav = finalgrav;
    changed.alc = alcoholwith(changed, window_.settings().MetricUnits, fs_);
    window_.undostack()->push(new EditBrewCommand(window_.brewlist(), id, changed));
    window_.save();
    // The window is updated only if it still shows this brew, so it then shows the new final
    // gravity.
    if (form_ && form_->brew().key == key) {
        ReadingsBrew brew = form_->brew();
        brew.finalgrav = finalgrav;
        form_->setbrew(brew);
    }
}

// A brew edited to another batch number or date down takes its readings.
void ReadingsCommands::followbrews()
{
    std::vector<KeyParts> now;
    now.reserve(window_.records().size());
    for (const BrewRef& rec : window_.records())
        now.push_back({ rec.id(), rec->num, rec->down });
    // keys_ was stored in this same id order by the previous call, which the single merge walk
    // below relies on.
    std::sort(now.begin(), now.end(), [](const KeyParts& a, const KeyParts& b) { return a.id < b.id; });
    // Both lists in the order of the ids: one walk finds each brew's old parts.
    auto was = keys_.begin();
    for (const KeyParts& parts : now) {
        while (was != keys_.end() && was->id < parts.id)
            ++was;
        // Ids past the end of the old list belong to new brews, which have no readings to move.
        if (was == keys_.end())
            break;
        // A brew keeps its id when edited. If id 7 changes from batch 42 to 43 on the same date
        // down, its readings move from (42, that date) to (43, that date). Brews deleted since the
        // last call are simply dropped from the list.
        if (was->id == parts.id && (was->num != parts.num || was->down != parts.down))
            document_->relink(brewkey(was->num, was->down), brewkey(parts.num, parts.down));
    }
    keys_ = std::move(now);
}

void ReadingsCommands::Importreadings1Click()
{
    const QString chosen = QFileDialog::getOpenFileName(&window_, tr("Import readings"),
        QFileInfo(toqs(window_.datafilename())).absolutePath(),
        tr("CSV files (*.csv *.CSV *.txt);;All files (*)"));
    if (chosen.isEmpty())
        return;
    importfrom(fromqs(chosen));
}

void ReadingsCommands::importfrom(const std::string& path)
{
    if (!document_->store())
        return;
    ReadingsFile file;
    {
        // The busy cursor lasts only while the file loads, not while the dialog is open.
        BusyCursor busy;
        file = loadreadingsfile(path);
    }
    if (!file.error.empty()) {
        messages_.showmsg("Nothing was imported.", file.error);
        return;
    }
    std::vector<ImportTarget> brews;
    int selected = 0;
    const BrewId current = selectedbrew();
    // Every brew can be chosen, in list order. The selected brew is preselected; with none
    // selected, the first brew is.
    for (const BrewRef& rec : window_.records()) {
        if (rec.id() == current)
            selected = int(brews.size());
        brews.push_back({ brewkeyof(*rec), brewtitle(*rec) });
    }
    if (brews.empty()) {
        messages_.showmsg("Nothing was imported.", "Add the brew the readings belong to first.");
        return;
    }
    const Settings& settings = window_.settings();
    ReadingsImportDialog dialog(
        QFileInfo(toqs(path)).fileName(), std::move(file), std::move(brews), selected,
        { fs_, settings.MetricUnits, settings.PlatoGravity },
        [this](const BrewKey& brew) { return document_->readings(brew); }, &window_);
    if (dialog.exec() != QDialog::Accepted)
        return;
    std::vector<Reading> readings = dialog.chosenreadings();
    // The count is taken before the move. The whole import is one undo step.
    const std::size_t count = readings.size();
    window_.undostack()->push(
        new AddReadingsCommand(*document_, std::move(readings), tr("import of %1 readings").arg(count)));
    window_.setstatustext(
        tr("%1 readings imported from %2").arg(count).arg(QFileInfo(toqs(path)).fileName()));
}
