// The reports and the CSV export. The pages are written by the report writers;
// this file chooses what they report on and where the files go.
#include <QAction>

#include <functional>

#include "base/clock.h"
#include "base/messages.h"
#include "brewlog/brewlog.h"
#include "mainform/brewstab.h"
#include "mainform/tform1.h"
#include "platform/qtext.h"
#include "readings/readingscommands.h"
#include "readings/reportreadings.h"
#include "records/fileops.h"
#include "reports/brandsreport.h"
#include "reports/brewsreport.h"
#include "reports/detailsreport.h"
#include "reports/labelsreport.h"
#include "reports/reportcontext.h"
#include "reports/reportfile.h"
#include "reports/reportrun.h"
#include "reports/tastingsheet.h"

namespace {

ReportContext reportcontext(const Settings& settings, const FormatSettings& fs, const Clock& clock)
{
    // Each report gets the display settings and a date for "today" taken from the clock at the
    // moment of the call.
    ReportContext ctx;
    ctx.FontSize = settings.FontSize;
    ctx.MetricUnits = settings.MetricUnits;
    ctx.PlatoGravity = settings.PlatoGravity;
    ctx.fs = fs;
    ctx.today = clock.now();
    return ctx;
}

} // namespace

// One run of a report that has a page of its own for the selected brew.
void TForm1::onebrewreport(const char* filename, const char* failmessage, bool showpathfirst,
    const std::function<void(ReportLines&, const tbaccrec&, const std::string& number)>& write)
{
    const int position = brews_->selectedposition();
    // A negative position means nothing is selected, and an empty list fails the upper bound, so
    // both cases stop here with a message.
    if (position < 0 || position >= int(brews_->records().size())) {
        messages_.showmsg("There is no brew to report on. Add a brew record first.");
        return;
    }
    const tbaccrec& rec = *brews_->records()[std::size_t(position)];
    // The number is the text shown in column 0 of that row, as displayed.
    const std::string number = fromqs(brews_->shown(0, position));
    const std::string path = reportpath(datafilename_, filename);
    // Only the labels report passes true here, so its path is shown before it is written.
    if (showpathfirst)
        messages_.plainmsg(path);
    ReportRunner runner(this, messages_, realfileops());
    runner.run(
        path, failmessage, [&](ReportLines& out) { write(out, rec, number); }, settings_.ShowReportMessage);
}

// The "Reports" menu is opening: the one-brew items name the selected brew.
void TForm1::Reports1Click()
{
    // The captions are rebuilt each time the menu opens, so they always name the brew selected at
    // that moment.
    const QString number = brews_->shown(0, brews_->selectedposition());
    commands_.PrintdetailsforBrewNo1->setText(tr("Brew details for Brew No. ") + number);
    commands_.TastingSheetforPrinting1->setText(tr("Tasting sheet for Brew No. ") + number);
    commands_.LabelsforBrewNo1->setText(tr("Bottle Labels for Brew No. ") + number);
}

void TForm1::Brandlist1Click()
{
    BrandTally tally = brewlog_->brandinfo();
    // The tally is sorted before the writer sees it, so the writer takes the order as it is given.
    sortbrands(tally);
    const ReportContext ctx = reportcontext(settings_, formatsettings_, clock_);
    ReportRunner runner(this, messages_, realfileops());
    runner.run(
        reportpath(datafilename_, brandsreportfile), reportfailmessage,
        [&](ReportLines& out) { writebrandsreport(out, tally, ctx); }, settings_.ShowReportMessage);
}

void TForm1::Brewlist1Click()
{
    // The brews report gets the records together with the cells as the list shows them.
    const auto cells = brews_->shownrows();
    const ReportContext ctx = reportcontext(settings_, formatsettings_, clock_);
    ReportRunner runner(this, messages_, realfileops());
    runner.run(
        reportpath(datafilename_, brewsreportfile), reportfailmessage,
        [&](ReportLines& out) { writebrewsreport(out, brews_->records(), *cells, ctx); },
        settings_.ShowReportMessage);
}

void TForm1::PrintdetailsforBrewNo1Click()
{
    const ReportContext ctx = reportcontext(settings_, formatsettings_, clock_);
    onebrewreport(detailsreportfile, detailsfailmessage, false,
        [&](ReportLines& out, const tbaccrec& rec, const std::string& number) {
            std::vector<ReportReading> readings;
            // Without a readings window, the details report is written with an empty list of
            // readings.
            if (readings_)
                readings = reportreadings(readings_->document(), rec, messages_);
            writedetailsreport(out, rec, number, ctx, readings);
        });
}

void TForm1::TastingSheetforPrinting1Click()
{
    const ReportContext ctx = reportcontext(settings_, formatsettings_, clock_);
    onebrewreport(tastingsheetfile, tastingfailmessage, false,
        [&](ReportLines& out, const tbaccrec& rec, const std::string& number) {
            writetastingsheet(out, rec, number, ctx);
        });
}

void TForm1::LabelsforBrewNo1Click()
{
    const ReportContext ctx = reportcontext(settings_, formatsettings_, clock_);
    // Labels do not use the shown number; only the record and the context are passed on.
    onebrewreport(labelsreportfile, labelsfailmessage, true,
        [&](ReportLines& out, const tbaccrec& rec, const std::string&) { writelabelsreport(out, rec, ctx); });
}

void TForm1::brewlistcsvitemClick()
{
    ReportRunner runner(this, messages_, realfileops());
    // The CSV export takes only the records and the format settings, with no report context and no
    // ShowReportMessage setting.
    runner.exportcsv(brews_->records(), formatsettings_);
}
