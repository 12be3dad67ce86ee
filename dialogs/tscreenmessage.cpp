/*
 * Builds the notice shown before a report opens: three bold lines of advice, an unticked "Don't
 * show me this message again." box, and a centred Ok button that accepts. The dialog does nothing
 * with the box itself; its state stays on showmsgcheckbox for the code that runs the dialog. Each
 * time the dialog is shown it is centred on screen.
 */
#include "dialogs/tscreenmessage.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "dialogs/centre.h"

TScreenMessage::TScreenMessage(QWidget* parent)
    : QDialog(parent)
{
    setObjectName("ScreenMessage");
    setWindowTitle(tr("Viewing and Printing Reports"));
    // Removes the title bar's context-help button, since the dialog has no help to show.
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto* layout = new QVBoxLayout(this);
    for (const QString& text : { tr("The report will now be opened in your default web browser,"),
             tr("from where you can view and print the report."),
             tr("Consider printing in \"landscape\" page layout mode.") }) {
        auto* label = new QLabel(text, this);
        // The label's own font is copied and only made bold, so its family and size stay as they
        // were.
        QFont bold = label->font();
        bold.setBold(true);
        label->setFont(bold);
        layout->addWidget(label);
    }
    layout->addSpacing(12);

    showmsgcheckbox = new QCheckBox(tr("Don't show me this message again."), this);
    showmsgcheckbox->setObjectName("showmsgcheckbox");
    showmsgcheckbox->setChecked(false);
    layout->addWidget(showmsgcheckbox);

    okbutton = new QPushButton(tr("&Ok"), this);
    okbutton->setObjectName("okbutton");
    okbutton->setDefault(true);
    connect(okbutton, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okbutton);
    // With a stretch on each side, the Ok button sits in the middle of the row.
    buttons->addStretch();
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TScreenMessage::showEvent(QShowEvent* event)
{
    // The base handler runs first, and centring follows on every show, not just the first.
    QDialog::showEvent(event);
    centreonscreen(this);
}
