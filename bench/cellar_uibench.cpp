// Fills the Cellar tab from 100,000 brews that are all in the cellar: the
// worst case, since usually only the brews of the last year or so are.
// Budget: under 0.2 s.
#include <QApplication>

#include "base/formatsettings.h"
#include "bench/benchbrews.h"
#include "bench/uibenchtimes.h"
#include "cellar/cellartab.h"

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    FormatSettings fs;

    constexpr int brews = 100000;
    RecordList list;
    for (int i = 0; i < brews; ++i) {
        BrewFields f = benchbrew(i);
        f.minub = f.bottled + 15 + i % 7;
        f.maxub = f.bottled + 200000 - i % 5000; // ready, each with its own last day
        createnewrec(list, f);
    }
    const TDateTime today = 40000.0 + brews + 30;

    CellarTab tab(fs);
    tab.resize(1000, 600);
    tab.show();
    QApplication::processEvents();
    std::printf("%d brews, all in the cellar\n", brews);
    report("fill the Cellar tab", measure([&] { tab.fill(list, today); }), " (budget 0.2 s)");
    report("fill it again", measure([&] { tab.fill(list, today); }), " (budget 0.2 s)");
    return 0;
}
