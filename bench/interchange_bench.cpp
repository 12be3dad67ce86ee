// BeerXML export and import, and CSV import, of 100,000 brews: each time is
// the whole command's work on the file (write it; read it, map every brew and
// plan the import into an empty list), the best of three.
//
// The budget is one second for the CSV import. A BeerXML document of 100,000
// brews is some 300 MB, for the record sets that strict readers expect in
// every recipe; Qt's XML reader and writer alone take several seconds over
// it on one core. So the BeerXML budget is that the export and the import
// take at most 1.5 times what Qt's writer or reader alone take over the same
// document, measured here in the same run: the work of our own stays small
// beside the parser's.
//
// First, files of 20 MB holding nothing but empty records (2.3 million
// <RECIPE/>, 5 million empty CSV rows): the import passes over them, and
// the memory it takes stays within 4 times the file's size (the file, its
// text, and no brews). Usage: interchange_bench [brews] [folder]
#include <QBuffer>
#include <QFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "bench/benchbrews.h"
#include "interchange/beerxmlwriter.h"
#include "interchange/importfile.h"
#include "interchange/importplan.h"
#include "records/fileops.h"
#include "reports/reportfile.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Timing {
    double wall = 1e9; // seconds on the clock
    double cpu = 1e9; // seconds of processor time: what the work costs on a machine shared with others
};

Timing bestofthree(const std::function<void()>& work)
{
    Timing best;
    for (int run = 0; run < 3; ++run) {
        const auto start = Clock::now();
        const std::clock_t cpustart = std::clock();
        work();
        best.cpu = std::min(best.cpu, double(std::clock() - cpustart) / CLOCKS_PER_SEC);
        best.wall = std::min(best.wall, std::chrono::duration<double>(Clock::now() - start).count());
    }
    return best;
}

// A bench brew with the texts a real one has: a batch name, extracts,
// additives and notes.
BrewFields fullbenchbrew(int i)
{
    BrewFields f = benchbrew(i);
    f.batchname = "Batch " + std::to_string(i);
    f.extracts = "Light dry malt extract 1.5 kg\r\nCrystal malt steep 250 g";
    f.fermkgused = 1.75;
    f.add1 = "Irish moss";
    f.add2 = "Cascade hops 25 g (dry hop)";
    f.notes = "Great head retention.\r\nBest after six weeks.";
    return f;
}

// The elements of a document, replayed to time Qt's writer alone.
struct Element {
    enum Kind : std::uint8_t { start, text, end } kind;
    QString value; // the name of a start, the text of a text
};

std::vector<Element> elementsof(const QByteArray& document)
{
    std::vector<Element> elements;
    QXmlStreamReader xml(document);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement())
            elements.push_back({ Element::start, xml.name().toString() });
        else if (xml.isCharacters() && !xml.isWhitespace())
            elements.push_back({ Element::text, xml.text().toString() });
        else if (xml.isEndElement())
            elements.push_back({ Element::end, {} });
    }
    return elements;
}

// Qt's writer alone writing the elements to a file as the export does: laid
// out the same way, through memory in pieces of a megabyte.
void writewithqt(const std::vector<Element>& elements, const std::string& path)
{
    QFile file(QString::fromStdString(path));
    file.open(QIODevice::WriteOnly);
    QByteArray pending;
    QBuffer buffer(&pending);
    buffer.open(QIODevice::WriteOnly);
    QXmlStreamWriter xml(&buffer);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(1);
    xml.writeStartDocument();
    for (const Element& e : elements) {
        if (e.kind == Element::start)
            xml.writeStartElement(e.value);
        else if (e.kind == Element::text)
            xml.writeCharacters(e.value);
        else
            xml.writeEndElement();
        if (pending.size() >= (1 << 20)) {
            file.write(pending);
            pending.clear();
            buffer.seek(0);
        }
    }
    xml.writeEndDocument();
    file.write(pending);
}

// Qt's reader alone reading every token of the file.
void readwithqt(const std::string& path)
{
    QFile file(QString::fromStdString(path));
    file.open(QIODevice::ReadOnly);
    QXmlStreamReader xml(file.readAll());
    while (!xml.atEnd())
        xml.readNext();
}

void report(const char* what, Timing t, std::uintmax_t bytes)
{
    std::printf("%-16s %7.3f s wall, %7.3f s processor  (%.1f MB)\n", what, t.wall, t.cpu, bytes / 1e6);
}

void againstqt(const char* what, Timing ours, Timing qt)
{
    const double ratio = ours.cpu / qt.cpu;
    std::printf("%-16s %7.2f times Qt's own processor time  %s\n", what, ratio,
        ratio <= 1.5 ? "within 1.5 times" : "over 1.5 times");
}

// The peak memory of the process so far, in MB.
double peakmb()
{
    rusage usage = {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

void emptyrecords(const std::filesystem::path& folder)
{
    const std::size_t size = 20u << 20;
    const struct {
        const char* what;
        std::string head, unit, tail;
    } files[] = {
        { "empty RECIPEs", "<RECIPES>", "<RECIPE/>", "</RECIPES>" },
        { "empty CSV rows", "Brew Number,Kit Name,Notes\r\n", ",,\r\n", "" },
    };
    for (const auto& f : files) {
        const std::string path = (folder / "interchange-bench-empty").string();
        {
            std::string text = f.head;
            text.reserve(size + 64);
            while (text.size() < size)
                text += f.unit;
            text += f.tail;
            QFile file(QString::fromStdString(path));
            file.open(QIODevice::WriteOnly);
            file.write(text.data(), qsizetype(text.size()));
        }
        const double before = peakmb();
        ImportResult read;
        const Timing t = bestofthree([&] { read = readimportfile(path, true, FormatSettings()); });
        const double grown = peakmb() - before;
        report(f.what, t, std::filesystem::file_size(path));
        std::printf("%-16s %7.1f MB more memory at the peak, %s; %s\n", "", grown,
            grown <= 4 * size / 1e6 ? "within 4 times the file" : "over 4 times the file",
            read.notes.empty() ? read.error.c_str() : read.notes.front().c_str());
        std::filesystem::remove(path);
    }
}

} // namespace

int main(int argc, char* argv[])
{
    const int count = argc > 1 ? std::atoi(argv[1]) : 100000;
    const std::filesystem::path folder = argc > 2 ? argv[2] : std::filesystem::temp_directory_path();
    const std::string xmlpath = (folder / "interchange-bench.xml").string();
    const std::string qtpath = (folder / "interchange-bench-qt.xml").string();
    const std::string csvpath = (folder / "interchange-bench.csv").string();

    emptyrecords(folder);

    RecordList brews;
    brews.reserve(count);
    for (int i = 0; i < count; ++i)
        createnewrec(brews, fullbenchbrew(i));
    const std::vector<const tbaccrec*> all = brewpointers(brews);
    const FormatSettings fs;
    std::printf("%d brews\n", count);

    const Timing exportxml = bestofthree([&] {
        std::string error;
        if (!writebeerxmlfile(xmlpath, all, true, error))
            std::fprintf(stderr, "export failed: %s\n", error.c_str());
    });
    const std::uintmax_t xmlsize = std::filesystem::file_size(xmlpath);
    report("BeerXML export", exportxml, xmlsize);
    {
        QFile file(QString::fromStdString(xmlpath));
        file.open(QIODevice::ReadOnly);
        const std::vector<Element> elements = elementsof(file.readAll());
        const Timing qt = bestofthree([&] { writewithqt(elements, qtpath); });
        report("  Qt's writer", qt, std::filesystem::file_size(qtpath));
        againstqt("  export", exportxml, qt);
    }

    const RecordList empty;
    std::size_t imported = 0;
    const Timing importxml = bestofthree([&] {
        const ImportResult read = readimportfile(xmlpath, true, fs);
        imported = planimport(read.brews, empty).size();
    });
    report("BeerXML import", importxml, xmlsize);
    const Timing qtread = bestofthree([&] { readwithqt(xmlpath); });
    report("  Qt's reader", qtread, xmlsize);
    againstqt("  import", importxml, qtread);

    if (!writecsvfile(realfileops(), csvpath, brews, fs).isok())
        return 1;
    const Timing importcsv = bestofthree([&] {
        const ImportResult read = readimportfile(csvpath, true, fs);
        imported = planimport(read.brews, empty).size();
    });
    report("CSV import", importcsv, std::filesystem::file_size(csvpath));
    std::printf("%-16s %s\n", "", importcsv.wall <= 1.0 ? "within 1 s" : "over 1 s");
    if (imported != std::size_t(count))
        std::fprintf(stderr, "imported %zu brews, expected %d\n", imported, count);

    for (const std::string& path : { xmlpath, qtpath, csvpath })
        std::filesystem::remove(path);
    return 0;
}
