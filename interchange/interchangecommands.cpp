/*
 * Adds two actions to the main window's menus and runs them. Export writes either all the window's
 * records or the selected one to a BeerXML file the user chooses. Import runs in steps:
 * readimportfile under a progress window that can cancel the read, planimport against the current
 * records, then TImportPreview, which edits that plan in place; the checked brews are then handed
 * to the window. Failures are reported through Messages, and successes go to the window's status
 * text.
 */
#include "interchange/interchangecommands.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QMenu>
#include <QProgressDialog>

#include <new>

#include "base/messages.h"
#include "interchange/beerxmlwriter.h"
#include "interchange/importfile.h"
#include "interchange/importpreview.h"
#include "mainform/tform1.h"
#include "platform/busycursor.h"
#include "platform/dialogfolder.h"
#include "platform/qtext.h"

namespace {

// The owner becomes the parent and so controls the action's lifetime; the object name lets the
// action be found with findChild.
QAction* makeaction(QObject* owner, const char* name, const QString& caption)
{
    auto* action = new QAction(caption, owner);
    action->setObjectName(name);
    return action;
}

// The same wording as the preview's count, as a std::string for Messages and not translated.
std::string brewcount(std::size_t count)
{
    return count == 1 ? "1 brew" : std::to_string(count) + " brews";
}

} // namespace

InterchangeCommands::InterchangeCommands(TForm1& window, Messages& messages, const FormatSettings& fs)
    : QObject(&window)
    , window_(window)
    , messages_(messages)
    , fs_(fs)
{
    const MainCommands& c = window.commands();
    Importbrews1 = makeaction(&window, "Importbrews1", tr("&Import brews..."));
    // value(0) gives nullptr for an empty menu, and inserting before nullptr appends, so the item
    // and its separator come first, or alone.
    QAction* first = c.filemenu->actions().value(0);
    c.filemenu->insertAction(first, Importbrews1);
    c.filemenu->insertSeparator(first)->setObjectName("Nimport");
    beerxmlitem = makeaction(&window, "beerxmlitem", tr("Export as BeerXML file..."));
    const QList<QAction*> reports = c.Reports1->actions();
    // indexOf gives -1 when the CSV item is missing, so value(0) puts the export first; when the
    // CSV item is last, value(csv + 1) is nullptr and the export is appended.
    const qsizetype csv = reports.indexOf(c.brewlistcsvitem);
    c.Reports1->insertAction(reports.value(csv + 1), beerxmlitem);
    connect(Importbrews1, &QAction::triggered, this, &InterchangeCommands::Importbrews1Click);
    connect(beerxmlitem, &QAction::triggered, this, &InterchangeCommands::beerxmlitemClick);
}

void InterchangeCommands::beerxmlitemClick()
{
    const RecordList& records = window_.records();
    if (records.empty()) {
        messages_.showmsg("There are no brews to export. Add a brew record first.");
        return;
    }
    std::vector<const tbaccrec*> brews;
    const int selected = window_.selectedposition();
    // The question is asked only when there are several brews and the selection is in range;
    // otherwise every brew is exported.
    if (records.size() > 1 && selected >= 0 && selected < int(records.size())) {
        const tbaccrec& one = *records[std::size_t(selected)];
        const Answer answer
            = messages_.askyesnocancel("Export all " + brewcount(records.size()) + " as BeerXML?",
                "Yes exports every brew in the list; No exports only the selected brew, No. "
                    + std::to_string(one.num) + ".");
        if (answer == Answer::cancel)
            return;
        // Yes leaves brews empty, so the fallback below takes every brew.
        if (answer == Answer::no)
            brews.push_back(&one);
    }
    if (brews.empty())
        brews = brewpointers(records);
    const QString chosen = choosesavefile(
        &window_, tr("Export as BeerXML file"), "malvora.xml", tr("BeerXML files (*.xml *.XML)"));
    if (chosen.isEmpty())
        return;
    // The path after beerxmlfilename is the one that is written and shown in messages.
    const std::string path = beerxmlfilename(fromqs(chosen));
    std::string error;
    bool written = false;
    {
        BusyCursor busy;
        written = writebeerxmlfile(path, brews, window_.settings().MetricUnits, error);
    }
    if (!written) {
        messages_.showmsg("Could not write the BeerXML file \"" + path + "\".", error);
        return;
    }
    window_.setstatustext(tr("   %1 exported to %2").arg(toqs(brewcount(brews.size())), toqs(path)));
}

void InterchangeCommands::Importbrews1Click()
{
    const QString chosen = chooseopenfile(
        &window_, tr("Import brews"), tr("BeerXML or CSV files (*.xml *.XML *.csv *.CSV);;All files (*)"));
    if (chosen.isEmpty())
        return;
    // Running out of memory anywhere in the import ends in a message instead of leaving the
    // handler.
    try {
        importfile(fromqs(chosen));
    } catch (const std::bad_alloc&) {
        messages_.showmsg("Nothing was imported.", outofmemorytext());
    }
}

// Reads the file with a progress window that can stop the read, shows the
// preview and adds the checked brews.
void InterchangeCommands::importfile(const std::string& path)
{
    const QString name = QFileInfo(toqs(path)).fileName();
    ImportResult read;
    {
        BusyCursor busy;
        QProgressDialog progress(tr("Reading \"%1\"...").arg(name), tr("Cancel"), 0, 1000, &window_);
        progress.setObjectName("importprogress");
        progress.setWindowTitle(tr("Import brews"));
        progress.setWindowModality(Qt::WindowModal);
        // A read that finishes within half a second never shows the window.
        progress.setMinimumDuration(500);
        read = readimportfile(
            path, window_.settings().MetricUnits, fs_, [&](std::size_t done, std::size_t total) {
                // Progress is scaled to 0..1000: 250 of 1000 records gives 250. A total of 0
                // counts as 1, so there is no division by zero.
                progress.setValue(int(double(done) / double(std::max<std::size_t>(total, 1)) * 1000));
                // Handling events here lets a click on Cancel register during the read; returning
                // false asks the reader to stop.
                QCoreApplication::processEvents();
                return !progress.wasCanceled();
            });
    }
    // Cancel is tested before ok, so a stopped read gives a status line rather than an error
    // message.
    if (read.cancelled) {
        window_.setstatustext(tr("Import cancelled: nothing was imported"));
        return;
    }
    if (!read.ok()) {
        messages_.showmsg("Nothing was imported.", importerrortext(path, read));
        return;
    }
    // The file was read but held no brews; its notes are added to say why.
    if (read.brews.empty()) {
        std::string detail = "\"" + fromqs(name) + "\" holds no brews.";
        for (const std::string& note : read.notes)
            detail += " " + note + ".";
        messages_.showmsg("Nothing was imported.", detail);
        return;
    }
    // The brews are moved into the plan; read.notes is still intact and goes on to the preview.
    ImportPlan plan = planimport(std::move(read.brews), window_.records());
    TImportPreview preview(name, plan, window_.records(), fs_, read.notes, &window_);
    if (preview.exec() != QDialog::Accepted)
        return;
    std::vector<BrewFields> added;
    // Only checked brews are added, each taking the number the preview gave it before its fields
    // are moved out.
    for (PlannedBrew& planned : plan)
        if (planned.checked) {
            planned.brew.fields.num = planned.number;
            added.push_back(std::move(planned.brew.fields));
        }
    window_.addbrews(added);
    window_.setstatustext(tr("   %1 imported").arg(toqs(brewcount(added.size()))));
}
