/*
 * Shows messages and questions in modal message boxes or, when unattended_ is set, prints messages
 * to standard error and answers questions without asking. A box takes the application's display
 * name as its title when no caption is given, and shows any detail as informative text.
 */
#include "platform/qtmessages.h"

#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QPushButton>

#include <cstdio>

#include "platform/qtext.h"

namespace {

QString title(const std::string& caption)
{
    return caption.empty() ? QApplication::applicationDisplayName() : toqs(caption);
}

void printmsg(const std::string& message, const std::string& detail)
{
    // One line starting "Malvora: "; a detail follows on its own line after the message.
    std::fprintf(stderr, "Malvora: %s%s%s\n", message.c_str(), detail.empty() ? "" : "\n", detail.c_str());
}

int runbox(QMessageBox::Icon icon, const QString& caption, const std::string& message,
    const std::string& detail, QMessageBox::StandardButtons buttons)
{
    QMessageBox box(icon, caption, toqs(message), buttons);
    if (!detail.empty())
        box.setInformativeText(toqs(detail));
    return box.exec();
}

} // namespace

void QtMessages::showmsg(const std::string& message, const std::string& detail, const std::string& caption)
{
    if (unattended_)
        return printmsg(message, detail);
    runbox(QMessageBox::NoIcon, title(caption), message, detail, QMessageBox::Ok);
}

bool QtMessages::askyesno(const std::string& question, const std::string& detail)
{
    // Unattended, every yes-or-no question is answered no.
    if (unattended_)
        return false;
    return runbox(QMessageBox::Question, QObject::tr("Verify"), question, detail,
               QMessageBox::Yes | QMessageBox::No)
        == QMessageBox::Yes;
}

Answer QtMessages::askyesnocancel(const std::string& question, const std::string& detail)
{
    // Unattended, the answer is no rather than cancel.
    if (unattended_)
        return Answer::no;
    switch (runbox(QMessageBox::Question, QObject::tr("Verify"), question, detail,
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)) {
    case QMessageBox::Yes:
        return Answer::yes;
    case QMessageBox::No:
        return Answer::no;
    // Cancel, and any other result the box returns, come back as cancel.
    default:
        return Answer::cancel;
    }
}

void QtMessages::plainmsg(const std::string& text)
{
    if (unattended_)
        return printmsg(text, {});
    runbox(QMessageBox::NoIcon, title({}), text, {}, QMessageBox::Ok);
}

void QtMessages::showcopyablemsg(const std::string& message, const std::string& text)
{
    if (unattended_)
        return printmsg(message, text);
    QMessageBox box(QMessageBox::Warning, title({}), toqs(message), QMessageBox::Ok);
    box.setInformativeText(toqs(text));
    box.setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The object name lets the button be found by name.
    QPushButton* copy = box.addButton(QObject::tr("&Copy"), QMessageBox::ActionRole);
    copy->setObjectName("copybutton");
    box.setDefaultButton(QMessageBox::Ok);
    box.exec();
    // The text is copied only after the box has closed, and only when Copy was the button clicked.
    if (box.clickedButton() == copy)
        QApplication::clipboard()->setText(toqs(text));
}
