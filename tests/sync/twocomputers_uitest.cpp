// Two real programs with homes of their own on one data file in a shared
// folder: this test's window, and the other computer, a second process that
// adds brews and saves, each save replacing the file by a rename as a sync
// tool does. At the end every brew of both is in the file.
#include <gtest/gtest.h>

#include <QProcess>

#include <filesystem>
#include <set>

#include "tests/support/mainwindow.h"

namespace fs = std::filesystem;

namespace {

class TwoComputersTest : public MainWindowTest {
protected:
    std::string shared() const { return temp.file("Dropbox") + "/malvora.dat"; }

    // The other computer adds these brews; gives what it told its user.
    std::string othercomputer(const std::vector<std::pair<int, std::string>>& brews)
    {
        const std::string home = temp.file("laptop");
        fs::create_directories(home);
        QStringList arguments { QString::fromStdString(home), QString::fromStdString(shared()) };
        for (const auto& [num, name] : brews)
            arguments << QString::number(num) << QString::fromStdString(name);
        QProcess other;
        other.start(OTHERCOMPUTER, arguments);
        EXPECT_TRUE(other.waitForFinished(30000));
        EXPECT_EQ(other.exitCode(), 0) << other.readAllStandardError().toStdString();
        return other.readAllStandardOutput().toStdString();
    }

    std::set<std::string> namesinfile() const
    {
        const auto loaded = DataFile(shared()).load().loaded;
        std::set<std::string> out;
        if (loaded)
            for (const auto& rec : loaded->records)
                out.insert(getshortstring(rec->batchname));
        return out;
    }
};

} // namespace

TEST_F(TwoComputersTest, EveryBrewOfBothIsInTheFile)
{
    fs::create_directories(fs::path(shared()).parent_path());
    {
        RecordList list;
        createnewrec(list, brew(1, "first"));
        ASSERT_TRUE(DataFile(shared()).save(list, "", false).status.isok());
    }
    storesettings({ { "DataFile", QString::fromStdString(shared()) } });
    start();
    ASSERT_EQ(form->datafilename(), shared());

    // The laptop saves twice while this window still has the old version,
    // and sees that this window has the file open.
    const std::string told = othercomputer({ { 2, "laptop two" }, { 3, "laptop three" } });
    EXPECT_NE(told.find("Malvora is also open on"), std::string::npos) << told;
    // This window adds a brew under a number the laptop used: the save merges.
    form->addbrews({ brew(2, "desktop two") });
    EXPECT_EQ(
        namesinfile(), (std::set<std::string> { "first", "laptop two", "laptop three", "desktop two" }));

    // The laptop again, while this window waits: the window takes it in.
    othercomputer({ { 5, "laptop five" } });
    waitfor([&] { return form->records().size() == 5; }, 5000);
    EXPECT_EQ(form->records().size(), 5u);
    EXPECT_EQ(form->statustext(), "Changed on another computer: 1 brew added");
    form->addbrews({ brew(6, "desktop six") });
    closeform();

    EXPECT_EQ(namesinfile(),
        (std::set<std::string> {
            "first", "laptop two", "laptop three", "desktop two", "laptop five", "desktop six" }));
}
