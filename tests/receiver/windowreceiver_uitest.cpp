// The receiver in the window: the status bar panel and the Options part,
// over real HTTP into a readings database in a temporary folder.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTcpServer>
#include <QTest>
#include <gtest/gtest.h>

#include "dialogs/toptionsform.h"
#include "receiver/assignmenu.h"
#include "receiver/payloads.h"
#include "receiver/receiveroptions.h"
#include "receiver/windowreceiver.h"
#include "support/accessiblenames.h"
#include "support/freeport.h"
#include "support/memorystore.h"
#include "support/tempfolder.h"

namespace {

class WindowReceiverTest : public ::testing::Test {
protected:
    TempFolder folder;
    RecordList brews;
    MemoryStore settings;
    std::unique_ptr<WindowReceiver> receiver;
    QWidget window;
    QLabel* panel = nullptr;

    void SetUp() override
    {
        BrewFields pale;
        pale.num = 12;
        pale.down = 46327.0;
        pale.batchname = "Pale ale";
        createnewrec(brews, pale);
    }

    void open(bool on, int port)
    {
        settings.strings = { { "ReceiveReadings", on ? "1" : "0" }, { "ReceiverPort", std::to_string(port) },
            { "ReceiverToken", testtoken } };
        receiver
            = std::make_unique<WindowReceiver>(ReceiverWorld { [this] { return folder.file("malvora.dat"); },
                [this]() -> const RecordList& { return brews; }, settings });
        panel = receiver->createpanel(&window);
    }

    // Posts as an iSpindel does, or as the Tilt app does (a form, the token in
    // the address).
    void post(const char* payload, bool tilt = false)
    {
        QSignalSpy stored(receiver.get(), &WindowReceiver::readingstored);
        QNetworkAccessManager network;
        QNetworkRequest request(
            QUrl(QStringLiteral("http://127.0.0.1:%1/api/readings%2")
                     .arg(receiver->port())
                     .arg(tilt ? QStringLiteral("?token=%1").arg(testtoken) : QString())));
        request.setHeader(QNetworkRequest::ContentTypeHeader,
            QByteArray(tilt ? "application/x-www-form-urlencoded" : "application/json"));
        std::unique_ptr<QNetworkReply> reply(network.post(request, QByteArray(payload)));
        ASSERT_TRUE(stored.wait(5000));
    }
};

TEST_F(WindowReceiverTest, OffUntilTurnedOnThenTheStatusBarFollowsTheDevices)
{
    const int port = freeport();
    open(false, port);
    EXPECT_FALSE(receiver->running());
    EXPECT_FALSE(panel->isVisibleTo(&window));

    receiver->apply({ true, port, testtoken });
    ASSERT_TRUE(receiver->running()) << receiver->problem().toStdString();
    EXPECT_EQ(settings.strings["ReceiveReadings"], "1");
    EXPECT_TRUE(panel->text().startsWith("Receiving readings on ")) << panel->text().toStdString();
    EXPECT_TRUE(panel->text().endsWith(QStringLiteral(":%1").arg(port))) << panel->text().toStdString();

    post(ispindelpayload);
    EXPECT_EQ(panel->text(), "New device iSpindel001: assign it to a brew");

    // Options: the device, assigned to the brew on Ok.
    ReceiverOptions part(receiver->settings(), *receiver);
    EXPECT_TRUE(part.receivecheckbox->isChecked());
    EXPECT_EQ(part.tokenedit->text(), testtoken);
    EXPECT_TRUE(part.addresslabel->text().contains(QStringLiteral("?token=%1").arg(testtoken)));
    ASSERT_EQ(part.devicegrid->rowCount(), 1);
    EXPECT_EQ(part.devicegrid->item(0, 0)->text(), "iSpindel001");
    auto* choice = qobject_cast<QComboBox*>(part.devicegrid->cellWidget(0, 1));
    ASSERT_TRUE(choice);
    EXPECT_TRUE(part.assignments().empty());
    choice->setCurrentText("12 Pale ale");
    const auto assignments = part.assignments();
    ASSERT_EQ(assignments.size(), 1u);
    EXPECT_EQ(receiver->assign(assignments[0].first, assignments[0].second), "");
    post(ispindelpayload);
    EXPECT_TRUE(panel->text().endsWith(QString::fromUtf8("\u00b7 iSpindel001 just now")))
        << panel->text().toStdString();

    // In the Options dialog beside the others: every control named, no Alt letter twice.
    Toptionsform options(OptionsValues {});
    options.addpart(new ReceiverOptions(receiver->settings(), *receiver, &options));
    EXPECT_EQ(unnamedcontrols(&options), "");
    EXPECT_EQ(clashingmnemonics(&options), "");

    receiver->apply({ false, port, testtoken });
    EXPECT_FALSE(receiver->running());
    EXPECT_FALSE(panel->isVisibleTo(&window));
}

TEST_F(WindowReceiverTest, ATakenPortIsSaidInTheStatusBarAndInOptions)
{
    QTcpServer taken;
    ASSERT_TRUE(taken.listen(QHostAddress::Any, 0));
    open(true, taken.serverPort());
    EXPECT_FALSE(receiver->running());
    EXPECT_EQ(
        panel->text(), QStringLiteral("Not receiving readings: port %1 is taken").arg(taken.serverPort()));
    ReceiverOptions part(receiver->settings(), *receiver);
    EXPECT_TRUE(part.addresslabel->text().contains("is taken")) << part.addresslabel->text().toStdString();
}

TEST_F(WindowReceiverTest, ADeviceWhoseBrewIsBottledAsksAgainAndTheWaitingAreOfferedTheFermenter)
{
    BrewFields stout;
    stout.num = 14;
    stout.down = 46330.0;
    stout.batchname = "Stout";
    createnewrec(brews, stout);
    const BrewKey pale = brewkeyof(*brews[0]);
    const BrewKey stoutkey = brewkeyof(*brews[1]);
    const int port = freeport();
    open(true, port);
    post(ispindelpayload);
    EXPECT_EQ(panel->text(), "New device iSpindel001: assign it to a brew");
    EXPECT_EQ(receiver->assign("iSpindel001", pale), "");
    post(ispindelpayload);
    EXPECT_TRUE(panel->text().startsWith("Receiving readings on ")) << panel->text().toStdString();

    // Bottled: the device stops filling the pale ale and asks again.
    brews[0]->bottled = 46340.0;
    post(ispindelpayload);
    EXPECT_EQ(panel->text(), "New device iSpindel001: assign it to a brew");
    QString error;
    const auto devices = receiver->devices(&error);
    ASSERT_EQ(devices.size(), 1u);
    EXPECT_FALSE(devices[0].brew);
    post(tiltpayload, true);
    EXPECT_EQ(panel->text(), "New devices iSpindel001, Tilt RED: assign them to a brew");

    QSignalSpy clicked(receiver.get(), &WindowReceiver::waitingclicked);
    QTest::mouseClick(panel, Qt::LeftButton);
    EXPECT_EQ(clicked.count(), 1);

    // The menu offers the brew still in the fermenter to each, in a submenu.
    std::vector<std::pair<std::string, BrewKey>> chosen;
    std::unique_ptr<QMenu> menu(assignmenu(
        receiver->waitingdevices(), receiver->fermentingbrews(),
        [&](const std::string& device, const BrewKey& brew) { chosen.emplace_back(device, brew); }, &window));
    const QList<QAction*> items = menu->actions();
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0]->text(), "Assign iSpindel001 to");
    ASSERT_TRUE(items[1]->menu());
    const QList<QAction*> brewitems = items[1]->menu()->actions();
    ASSERT_EQ(brewitems.size(), 1);
    EXPECT_EQ(brewitems[0]->text(), "14 Stout");
    brewitems[0]->trigger();
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_EQ(chosen[0].first, "Tilt RED");
    EXPECT_EQ(chosen[0].second, stoutkey);

    // With one device waiting, the brews sit under a heading; with none in
    // the fermenter, the menu says so.
    EXPECT_EQ(receiver->assign("Tilt RED", stoutkey), "");
    EXPECT_EQ(panel->text(), "New device iSpindel001: assign it to a brew");
    brews[1]->bottled = 46340.0;
    menu.reset(assignmenu(receiver->waitingdevices(), receiver->fermentingbrews(), {}, &window));
    ASSERT_EQ(menu->actions().size(), 2);
    EXPECT_EQ(menu->actions()[0]->text(), "Assign iSpindel001 to:");
    EXPECT_EQ(menu->actions()[1]->text(), "No brew is in the fermenter");
    EXPECT_FALSE(menu->actions()[1]->isEnabled());
}

} // namespace
