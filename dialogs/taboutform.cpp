/*
 * Builds the About box: the program name in capitals as a banner, the version, a licence note and
 * three link labels. It also shows the data file path in a read-only field, with two arrow buttons
 * that jump to the path's start or end. OK accepts the dialog, and the fixed size constraint keeps
 * the dialog at exactly the size of its contents.
 */
#include "dialogs/taboutform.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "dialogs/programinfo.h"
#include "mainform/orvanti.h"
#include "platform/linklabel.h"
#include "platform/qtext.h"

namespace {

// With autoRaise the arrow button draws its frame only while the mouse is over it.
QToolButton* arrow(const char* name, Qt::ArrowType direction, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setArrowType(direction);
    button->setAutoRaise(true);
    return button;
}

// The address becomes the label's target. The messages object is handed on to LinkLabel.
LinkLabel* link(const char* name, const char* address, Messages& messages, QWidget* parent)
{
    auto* label = new LinkLabel(QString::fromLatin1(address), messages, parent);
    label->setObjectName(name);
    return label;
}

} // namespace

TAboutForm::TAboutForm(const std::string& datafilename, Messages& messages, QWidget* parent)
    : QDialog(parent)
{
    setObjectName("AboutForm");
    setWindowTitle(tr("About this program"));

    // The banner is the program name in upper case between dashes.
    bannerlabel = new QLabel(QStringLiteral("- %1 -").arg(QString::fromLatin1(programname).toUpper()), this);
    bannerlabel->setObjectName("bannerlabel");
    QFont big = bannerlabel->font();
    // The banner font is 1.6 times the label's own point size, so 10 pt becomes 16 pt.
    big.setPointSizeF(big.pointSizeF() * 1.6);
    big.setBold(true);
    bannerlabel->setFont(big);
    bannerlabel->setAlignment(Qt::AlignCenter);
    versionlabel = new QLabel(QString::fromLatin1(programversion), this);
    versionlabel->setObjectName("versionlabel");
    versionlabel->setAlignment(Qt::AlignCenter);
    licencelabel = new QLabel(tr("Free software under the GNU General Public License,\n"
                                 "version 3 or later (GPL-3.0-or-later), with no warranty."),
        this);
    licencelabel->setObjectName("licencelabel");
    licencelabel->setAlignment(Qt::AlignCenter);

    softwarelink = link("softwarelink", orvantisoftwarepage, messages, this);
    philosophylink = link("philosophylink", orvantiphilosophypage, messages, this);
    emaillink = link("emaillink", orvantimailto, messages, this);
    // This label is built with the mailto address, and its shown text is then set to the plain
    // email address.
    emaillink->setText(QString::fromLatin1(orvantiemail));

    pathedit = new QLineEdit(toqs(datafilename), this);
    pathedit->setObjectName("pathedit");
    pathedit->setReadOnly(true);
    pathedit->setMinimumWidth(280);
    // The cursor is put at 0 so that a long path shows its start first.
    pathedit->setCursorPosition(0);
    // The two arrows sit in one container with no margins or spacing, so they read as a single
    // control next to the path.
    UpDown1 = new QWidget(this);
    UpDown1->setObjectName("UpDown1");
    UpDown1prev = arrow("UpDown1prev", Qt::LeftArrow, UpDown1);
    UpDown1next = arrow("UpDown1next", Qt::RightArrow, UpDown1);
    auto* arrows = new QHBoxLayout(UpDown1);
    arrows->setContentsMargins(0, 0, 0, 0);
    arrows->setSpacing(0);
    arrows->addWidget(UpDown1prev);
    arrows->addWidget(UpDown1next);
    UpDown1prev->setAccessibleName(tr("Start of the data file location"));
    UpDown1next->setAccessibleName(tr("End of the data file location"));
    // The left arrow passes false (the start), the right arrow true (the end).
    connect(UpDown1prev, &QToolButton::clicked, this, [this] { UpDown1Click(false); });
    connect(UpDown1next, &QToolButton::clicked, this, [this] { UpDown1Click(true); });

    OKButton = new QPushButton(tr("OK"), this);
    OKButton->setObjectName("OKButton");
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);

    auto* links = new QFormLayout;
    links->addRow(tr("Software page:"), softwarelink);
    links->addRow(tr("Philosophy page:"), philosophylink);
    links->addRow(tr("Email:"), emaillink);
    auto* location = new QHBoxLayout;
    // With the buddy, the & in the caption gives the field a keyboard mnemonic.
    auto* locationlabel = new QLabel(tr("Data file &location: "), this);
    locationlabel->setBuddy(pathedit);
    location->addWidget(locationlabel);
    location->addWidget(pathedit, 1);
    location->addWidget(UpDown1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OKButton);
    buttons->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(bannerlabel);
    layout->addWidget(versionlabel);
    layout->addWidget(licencelabel);
    layout->addSpacing(8);
    layout->addLayout(links);
    layout->addSpacing(8);
    layout->addLayout(location);
    layout->addLayout(buttons);
    // SetFixedSize fixes the dialog at its layout's size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// home and end with false move the cursor without selecting anything, which scrolls the field to
// that end of the path.
void TAboutForm::UpDown1Click(bool next)
{
    if (next)
        pathedit->end(false);
    else
        pathedit->home(false);
}
