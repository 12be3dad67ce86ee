#include "mainform/tform1.h"
#include "platform/guardedapplication.h"
#include "platform/qtclock.h"
#include "platform/qtext.h"
#include "platform/qtmessages.h"
#include "platform/qtsettingsstore.h"
#include "platform/singleinstance.h"
#include "platform/systemlocale.h"
#include "platform/terminationsignals.h"

int main(int argc, char* argv[])
{
    QtMessages messages;
    GuardedApplication app(argc, argv, messages);
    QApplication::setOrganizationName("Orvanti");
    QApplication::setApplicationName("Malvora");
    QApplication::setApplicationDisplayName("Malvora");
    TerminationSignals termination;

    SingleInstance instance;
    switch (instance.start()) {
    case SingleInstance::Start::first:
        break;
    case SingleInstance::Start::othertold:
        return 0;
    case SingleInstance::Start::failed:
        messages.showmsg("Malvora cannot start.", fromqs(instance.problem()));
        return 1;
    }

    SystemClock clock;
    QtSettingsStore settings;
    TForm1 window({ messages, clock, settings, systemformatsettings(), systemstartpaths() });
    QObject::connect(&instance, &SingleInstance::activate, &window, &TForm1::bringtofront);
    QObject::connect(&termination, &TerminationSignals::terminationrequested, &window,
        [&window] { closelikeclosebutton(window); });
    window.show();
    return app.exec();
}
