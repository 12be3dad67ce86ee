// Opening files and addresses through the desktop, where the desktop cannot.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <functional>

#include "platform/qtmessages.h"
#include "platform/shell.h"

namespace {

// Keeps the texts of the message box that shows next, and clicks the button
// `pick` finds on it.
struct BoxAnswer {
    QString text;
    QString detail;
    explicit BoxAnswer(std::function<QAbstractButton*(QMessageBox&)> pick)
    {
        QTimer::singleShot(0, [this, pick] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            text = box->text();
            detail = box->informativeText();
            pick(*box)->click();
        });
    }
};

// The offscreen platform hands nothing to a launcher, as a desktop without
// xdg-open cannot: the box names the file, and Copy puts its path on the clipboard.
TEST(Shell, WithoutALauncherTheBoxNamesTheFileAndCopiesItsPath)
{
    const QString report = QStringLiteral("/home/ann/.local/share/Orvanti/Malvora/brews report.html");
    QApplication::clipboard()->clear();
    QtMessages messages;
    const BoxAnswer answer([](QMessageBox& box) { return box.findChild<QPushButton*>("copybutton"); });
    EXPECT_FALSE(shellopen(report, messages));
    EXPECT_TRUE(answer.text.startsWith("Malvora could not open this file")) << answer.text.toStdString();
    EXPECT_TRUE(answer.text.contains("xdg-utils"));
    EXPECT_EQ(answer.detail, report);
    EXPECT_EQ(QApplication::clipboard()->text(), report);
}

TEST(Shell, OkLeavesTheClipboardAlone)
{
    QApplication::clipboard()->setText("kept");
    QtMessages messages;
    const BoxAnswer answer([](QMessageBox& box) { return box.button(QMessageBox::Ok); });
    EXPECT_FALSE(shellopen("https://www.orvanti.example/software/", messages));
    EXPECT_TRUE(answer.text.startsWith("Malvora could not open this address"));
    EXPECT_EQ(answer.detail, "https://www.orvanti.example/software/");
    EXPECT_EQ(QApplication::clipboard()->text(), "kept");
}

} // namespace
