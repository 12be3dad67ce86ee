/*
 * Tests the file side of reports: HTML escaping, where a report file goes, and how writereportfile
 * and writecsvfile behave when creating or writing fails. MemoryFileOps and FaultyFileOps inject
 * failures at a chosen write with a chosen errno, while realfileops writes into a temporary
 * folder. The failure tests check that the status names the file and puts the errno into words.
 * They also check that any earlier file stays whole and no temporary file is left. manybrews makes
 * a list large enough that a failure can fall after some output has already been written.
 */
#include <cerrno>
#include <filesystem>
#include <map>

#include "reportfixture.h"
#include "reports/brewsreport.h"
#include "reports/csvexport.h"
#include "reports/detailsreport.h"
#include "reports/htmlescape.h"
#include "reports/reportfile.h"
#include "tests/support/fakefileops.h"
#include "tests/support/tempfolder.h"

namespace {

// A brews report big enough to need several writes.
RecordList manybrews(int count)
{
    RecordList list;
    const RecordList sample = samplebrews();
    // The index cycles through the four sample brews, so 3000 records hold 750 copies of each.
    for (int i = 0; i < count; ++i)
        createnewrec(list, recordfields(*sample[static_cast<std::size_t>(i) % sample.size()]));
    return list;
}

} // namespace

TEST(ReportFile, HtmlEscaping)
{
    // Only <, >, & and the double quote are replaced. An apostrophe and a byte above 127 pass
    // through, and an existing entity is escaped again.
    const std::pair<std::string, std::string> cases[] = {
        { "Coopers Real Ale", "Coopers Real Ale" },
        { "<b>Stout", "&lt;b&gt;Stout" },
        { "Fish & Chips", "Fish &amp; Chips" },
        { "12\" tube", "12&quot; tube" },
        { "it's caf\xe9", "it's caf\xe9" },
        { "&amp;", "&amp;amp;" },
        { "", "" },
    };
    for (const auto& [text, escaped] : cases)
        EXPECT_EQ(htmlescape(text), escaped) << text;
}

TEST(ReportFile, PathIsBesideTheDataFile)
{
    // The report goes in the data file's folder. A data file at the root keeps the leading slash,
    // and a bare name with no folder gives a bare report name.
    EXPECT_EQ(reportpath("/home/b/.local/share/Orvanti/Malvora/malvora.dat", brewsreportfile),
        "/home/b/.local/share/Orvanti/Malvora/brews report.html");
    EXPECT_EQ(reportpath("/malvora.dat", "labels.html"), "/labels.html");
    EXPECT_EQ(reportpath("malvora.dat", "labels.html"), "labels.html");
}

TEST(ReportFile, FileThatCannotBeCreatedWritesNothing)
{
    MemoryFileOps ops;
    // Creation fails with EACCES. The writer must never run, and the detail gives the path and the
    // error in words.
    ops.failcreate = true;
    ops.failerror = EACCES;
    bool wrote = false;
    const Status status
        = writereportfile(ops, "/r/labels.html", labelsfailmessage, [&](ReportLines&) { wrote = true; });
    EXPECT_FALSE(wrote);
    EXPECT_EQ(status.message(), "Could not create file on disk");
    EXPECT_EQ(status.detail(), "Cannot create file \"/r/labels.html\". Permission denied.");
}

// A write that fails half-way keeps the previous report whole and leaves no
// temporary file.
TEST(ReportFile, FailedWriteKeepsThePreviousReport)
{
    const RecordList brews = manybrews(3000);
    const ReportContext ctx = samplecontext();
    // The cells are built once, so every run below writes exactly the same page.
    const TableCells cells = listcells(brews, ctx.fs);
    auto write = [&](ReportLines& out) { writebrewsreport(out, brews, cells, ctx); };

    MemoryFileOps whole;
    ASSERT_TRUE(writereportfile(whole, "/r/report.html", reportfailmessage, write).isok());
    // The loop below needs at least two writes, so that failing the first and failing the last are
    // distinct cases.
    ASSERT_GE(whole.writes, 2) << "the page should take more than one write";

    // Fails the first write, then the last. In both cases the old text must survive.
    for (const int failing : { 0, whole.writes - 1 }) {
        MemoryFileOps ops;
        ops.files["/r/report.html"] = "the report as it was";
        ops.failingwrite = failing;
        ops.failerror = ENOSPC;
        const Status status = writereportfile(ops, "/r/report.html", reportfailmessage, write);
        EXPECT_EQ(status.message(), "Could not create report file") << failing;
        EXPECT_EQ(status.detail(), "Could not write the file \"/r/report.html\". The disk is full.");
        // Comparing the whole map also proves that no temporary file was left beside the report.
        EXPECT_EQ(
            ops.files, (std::map<std::string, std::string> { { "/r/report.html", "the report as it was" } }))
            << failing;
    }
}

TEST(ReportFile, RealFileIsSingleByteWithCrLfAndIsOverwritten)
{
    TempFolder folder;
    const std::string path = reportpath(folder.file("malvora.dat"), detailsreportfile);
    BrewFields f;
    f.num = 1;
    f.kit = "Caf\xe9 cr\xe8me"; // Windows-1252 text, as the record holds it
    const auto rec = makerecord(f);
    auto write = [&](ReportLines& out) { writedetailsreport(out, *rec, "1", samplecontext()); };
    ASSERT_TRUE(writereportfile(realfileops(), path, detailsfailmessage, write).isok());
    const std::string first = readfile(path);
    // The kit name's Windows-1252 bytes reach the file unchanged, with no conversion and no
    // escaping of the high bytes.
    EXPECT_NE(first.find("\r\n<h2>Caf\xe9 cr\xe8me</h2>\r\n"), std::string::npos);
    EXPECT_EQ(first.substr(first.size() - 9), "</html>\r\n");
    // Every LF in the file belongs to a CR LF pair.
    EXPECT_EQ(countof(first, "\n"), countof(first, "\r\n"));

    // Writing again over the existing file must give the same bytes, so the file is replaced, not
    // appended to.
    ASSERT_TRUE(writereportfile(realfileops(), path, detailsfailmessage, write).isok());
    EXPECT_EQ(readfile(path), first);
}

TEST(ReportFile, CsvFailuresNameTheFileAndSayWhy)
{
    TempFolder folder;
    const RecordList brews = samplebrews();
    // The folder does not exist, so creation fails, and no file may appear.
    const std::string missing = folder.file("no such folder") + "/brews.csv";
    Status status = writecsvfile(realfileops(), missing, brews, FormatSettings {});
    EXPECT_EQ(status.message(), "Cannot create file \"" + missing + "\".");
    EXPECT_EQ(status.detail(), "There is no such file or folder.");
    EXPECT_FALSE(std::filesystem::exists(missing));

    const std::string good = folder.file("brews.csv");
    EXPECT_TRUE(writecsvfile(realfileops(), good, brews, FormatSettings {}).isok());
    const std::string written = readfile(good);
    // The header row comes first, then the first sample brew's row, which starts with its number
    // 12.
    EXPECT_EQ(written.rfind(std::string(csvheader) + "\r\n12,", 0), 0u);

    FaultyFileOps full;
    // The very first write to the real file fails with ENOSPC, while good already holds the
    // earlier export.
    full.failingwrite = 0;
    full.failerror = ENOSPC;
    status = writecsvfile(full, good, manybrews(3000), FormatSettings {});
    EXPECT_EQ(status.message(), "Could not write the file \"" + good + "\".");
    EXPECT_EQ(status.detail(), "The disk is full.");
    EXPECT_EQ(readfile(good), written) << "the previous export stays whole";
    // Only brews.csv remains in the folder after the failed export.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1)
        << "no temporary file";
}
