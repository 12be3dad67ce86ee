#include <QCommandLineParser>

#include <iostream>

#include "interchange/commandline.h"
#include "mainform/settings.h"
#include "mainform/tform1.h"
#include "platform/datafolder.h"
#include "platform/guardedapplication.h"
#include "platform/qtclock.h"
#include "platform/qtmessages.h"
#include "platform/qtsettingsstore.h"
#include "platform/singleinstance.h"
#include "platform/systemlocale.h"

namespace {

void nameapplication()
{
    QCoreApplication::setOrganizationName("Orvanti");
    QCoreApplication::setApplicationName("Malvora");
}

// The exchange options run without a window, a display or the single-instance
// lock, so that they work beside an open window.
int runcommandline(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    nameapplication();
    QCommandLineParser parser;
    parser.addHelpOption();
    addinterchangeoptions(parser);
    if (!parser.parse(app.arguments())) {
        std::cerr << parser.errorText().toStdString() << '\n';
        return 1;
    }
    if (!parser.positionalArguments().isEmpty()) {
        std::cerr << "Unknown argument: " << parser.positionalArguments().front().toStdString() << '\n';
        return 1;
    }
    QtSettingsStore store;
    Settings settings;
    WindowPlace place;
    readsettings(store, settings, place);
    const CommandLineWorld world { [] {
                                      const StartPaths paths = systemstartpaths();
                                      return choosedatafilename(
                                          paths.programdir, paths.appdatafolder, paths.removable);
                                  },
        settings.MetricUnits, systemformatsettings() };
    return runinterchangeoptions(parser, world, std::cout, std::cerr).value_or(0);
}

} // namespace

int main(int argc, char* argv[])
{
    if (hasinterchangeoption(argc, argv))
        return runcommandline(argc, argv);

    QtMessages messages;
    GuardedApplication app(argc, argv, messages);
    nameapplication();
    QApplication::setApplicationDisplayName("Malvora");

    SingleInstance instance;
    if (!instance.start())
        return 0;

    SystemClock clock;
    QtSettingsStore settings;
    TForm1 window({ messages, clock, settings, systemformatsettings(), systemstartpaths() });
    QObject::connect(&instance, &SingleInstance::activate, &window, &TForm1::bringtofront);
    window.show();
    return app.exec();
}
