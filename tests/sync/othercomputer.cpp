// The other computer of the two-computer test: a second program, with a home
// of its own, that opens the shared data file, adds the brews it is given and
// ends, saving as the program does. What it would tell the user goes to its
// output; it answers No to every question.
//
//     othercomputer <home> <data file> <number> <batch name> [<number> <batch name>...]
#include <QApplication>

#include <cstdio>
#include <string>
#include <vector>

#include "base/messages.h"
#include "mainform/tform1.h"
#include "platform/qtclock.h"
#include "platform/qtsettingsstore.h"

namespace {

class PrintedMessages : public Messages {
public:
    void showmsg(const std::string& message, const std::string& detail, const std::string&) override
    {
        std::printf("%s %s\n", message.c_str(), detail.c_str());
    }
    bool askyesno(const std::string& question, const std::string&) override
    {
        std::printf("%s\n", question.c_str());
        return false;
    }
    Answer askyesnocancel(const std::string& question, const std::string&) override
    {
        std::printf("%s\n", question.c_str());
        return Answer::no;
    }
    void plainmsg(const std::string& text) override { std::printf("%s\n", text.c_str()); }
};

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 5 || argc % 2 == 0)
        return 2;
    const std::string home = argv[1];
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QtSettingsStore store(QString::fromStdString(home + "/Malvora.conf"));
    store.writestring("DataFile", argv[2]);
    store.sync();
    std::vector<BrewFields> brews;
    for (int i = 3; i + 1 < argc; i += 2) {
        BrewFields f;
        f.num = std::stoi(argv[i]);
        f.batchname = argv[i + 1];
        brews.push_back(f);
    }
    PrintedMessages messages;
    SystemClock clock;
    StartPaths paths;
    paths.programfile = home + "/program/malvora";
    paths.programdir = home + "/program/";
    paths.appdatafolder = home + "/appdata";
    {
        TForm1 form(MainServices { messages, clock, store, FormatSettings {}, paths });
        form.addbrews(brews);
        form.close();
    }
    std::fflush(stdout);
    return 0;
}
