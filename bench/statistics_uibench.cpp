// Opens the Statistics window over 100,000 brews with every chart drawn.
// Budget: under 0.5 s.
#include <QApplication>
#include <QTabWidget>

#include <cstdlib>

#include "base/formatsettings.h"
#include "bench/benchbrews.h"
#include "bench/uibenchtimes.h"
#include <QtCharts/QChartView>

#include "statistics/brewstats.h"
#include "statistics/statcharts.h"
#include "statistics/statisticsform.h"
#include "tests/support/fakemessages.h"

int main(int argc, char** argv)
{
    // Keeps any platform the environment already names; otherwise the offscreen one, so the run
    // needs no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    FormatSettings fs;
    FakeMessages messages;

    // A non-numeric argument gives 0 from atoi, so no brews are made.
    const int brews = argc > 1 ? std::atoi(argv[1]) : 100000;
    RecordList list;
    for (int i = 0; i < brews; ++i) {
        BrewFields f = benchbrew(i);
        // Multiplying by a prime and taking the remainder spreads the strengths over 3.00 to 8.99:
        // for i = 1, 7919 % 600 = 119, so 4.19.
        f.alc = 3.0 + (i * 7919 % 600) / 100.0;
        f.brewtemp = 16.0 + (i * 104729 % 100) / 10.0;
        f.days1 = 4 + i % 14;
        f.taste = i % 36;
        createnewrec(list, f);
    }

    std::printf("%d brews\n", brews);
    // The window is held outside the timed work so that the last measurement can fill the same,
    // already shown window again.
    std::unique_ptr<StatisticsForm> form;
    report("open the Statistics window with all charts", measure([&] {
        form = std::make_unique<StatisticsForm>(fs, messages);
        form->fill(list, true);
        form->show();
        QApplication::processEvents();
        // Page 0 is shown by show(); each later page is made current and events are run, so that
        // its charts are drawn inside the timing.
        for (int page = 1; page < StatisticsForm::pagecount; ++page) {
            form->statpages->setCurrentIndex(page);
            QApplication::processEvents();
        }
    }),
        " (budget 0.5 s)");
    // The figures are worked out once, outside the timings, so each chart line below times only
    // building and showing that one chart.
    const BrewStatistics figures = brewstatistics(list);
    const ChartLook look { false, true, fs };
    const std::pair<const char*, std::function<QChart*()>> charts[] = {
        { "  brews per period", [&] { return periodschart(figures.periods, look); } },
        { "  alcohol", [&] { return alcoholchart(figures.alcohol, look); } },
        { "  kits", [&] { return kitschart(figures.kits, look); } },
        { "  scores", [&] { return scoreschart(figures.scores, look); } },
        { "  temperature", [&] { return temperaturechart(figures.temperature, look); } },
    };
    std::printf("points: %zu alcohol, %zu temperature; %zu periods\n", figures.alcohol.size(),
        figures.temperature.size(), figures.periods.size());
    for (const auto& [name, build] : charts) {
        report(name, measure([&] {
            // The view lives only inside the measured work, so its teardown is counted as well;
            // measure() runs pending events once more after it.
            QChartView view(build());
            view.resize(900, 560);
            view.show();
            QApplication::processEvents();
        }),
            "");
    }
    // Cast to void because only the time counts; it sets the figures beside the time of the whole
    // window.
    report("the figures alone", measure([&] { (void)brewstatistics(list); }), "");
    // Times a refill of a window that already exists and is shown.
    report("work the figures out again", measure([&] { form->fill(list, true); }), "");
    return 0;
}
