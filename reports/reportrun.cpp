/*
 * Runs a report or the CSV export for the main window. The file is written through the report-file
 * routines, and any failure is shown through the messages object. On success the user gets the
 * notice or a question, and the file is opened. The notice, the opener and the save-name prompt
 * are std::function members that the constructor sets to their desktop versions.
 */
#include "reports/reportrun.h"

#include <QCheckBox>

#include "base/paths.h"
#include "base/showstatus.h"
#include "dialogs/tscreenmessage.h"
#include "platform/busycursor.h"
#include "platform/dialogfolder.h"
#include "platform/qtext.h"
#include "platform/shell.h"
#include "reports/csvexport.h"
#include "reports/reportfile.h"

namespace {

bool shownotice(QWidget* owner)
{
    TScreenMessage dialog(owner);
    dialog.exec();
    // The box is read after exec returns, so it holds what the user left ticked when closing the
    // notice.
    return dialog.showmsgcheckbox->isChecked();
}

QString asksavename(QWidget* owner, const QString& proposed)
{
    return choosesavefile(owner, QString(), proposed, QObject::tr("CSV files (*.csv *.CSV)"), nullptr, false);
}

} // namespace

ReportRunner::ReportRunner(QWidget* owner, Messages& messages, FileOps& files)
    : notice(shownotice)
    , open([this](const std::string& path) { shellopen(toqs(path), messages_); })
    , choosecsvname(asksavename)
    , owner_(owner)
    , messages_(messages)
    , files_(files)
{
}

bool ReportRunner::run(const std::string& path, std::string_view failmessage,
    const std::function<void(ReportLines&)>& write, bool& ShowReportMessage)
{
    // A failed write returns here, before the notice, so no page is opened after a failure.
    if (!showfailure(messages_, writereportfile(files_, path, failmessage, write)))
        return false;
    showrepmessage(ShowReportMessage);
    open(path);
    return true;
}

void ReportRunner::showrepmessage(bool& ShowReportMessage)
{
    if (ShowReportMessage)
        return;
    // ShowReportMessage set to true means suppressed: once the box is ticked, every later run
    // skips the notice.
    if (notice(owner_))
        ShowReportMessage = true;
}

void ReportRunner::exportcsv(const RecordList& records, const FormatSettings& fs)
{
    const QString chosen = choosecsvname(owner_, toqs(csvdefaultname));
    if (chosen.isEmpty())
        return;
    const std::string path = csvfilename(fromqs(chosen));
    bool written = false;
    {
        // The busy cursor lives only in this block, so it is gone before the success question
        // appears.
        BusyCursor busy;
        written = showfailure(messages_, writecsvfile(files_, path, records, fs));
    }
    if (!written)
        return;
    if (messages_.askyesno("The CSV file has been created.\n\n" + path + "\n\nDo you want to open it?"))
        open(path);
}
