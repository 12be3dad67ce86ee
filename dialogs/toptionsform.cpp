#include "dialogs/toptionsform.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "dialogs/centre.h"

namespace {

QRadioButton* radio(const char* name, const QString& caption, QWidget* parent)
{
    auto* button = new QRadioButton(caption, parent);
    button->setObjectName(name);
    return button;
}

QGroupBox* pairgroup(const QString& caption, QRadioButton* first, QRadioButton* second, QWidget* parent)
{
    auto* group = new QGroupBox(caption, parent);
    auto* column = new QVBoxLayout(group);
    column->addWidget(first);
    column->addWidget(second);
    return group;
}

} // namespace

Toptionsform::Toptionsform(const OptionsValues& current, QWidget* parent)
    : QDialog(parent)
{
    setObjectName("optionsform");
    setWindowTitle(tr("Options"));

    smallradiobutton = radio("smallradiobutton", tr("Small"), this);
    largeradiobutton = radio("largeradiobutton", tr("Large"), this);
    metricrb = radio("metricrb", tr("°C, litres, grams"), this);
    nonmetricrb = radio("nonmetricrb", tr("°F, gallons, ounces"), this);
    desktopcoloursrb = radio("desktopcoloursrb", tr("As the &desktop"), this);
    lightcoloursrb = radio("lightcoloursrb", tr("&Light"), this);
    darkcoloursrb = radio("darkcoloursrb", tr("D&ark"), this);
    hintscheckbox = new QCheckBox(tr("Show toolbar tips"), this);
    hintscheckbox->setObjectName("hintscheckbox");
    snapshotdaysspin = new QSpinBox(this);
    snapshotdaysspin->setObjectName("snapshotdaysspin");
    snapshotdaysspin->setRange(0, maxsnapshotdays);
    snapshotdaysspin->setSpecialValueText(tr("off"));
    auto* snapshotlabel = new QLabel(tr("Daily sna&pshots kept (days):"), this);
    snapshotlabel->setBuddy(snapshotdaysspin);
    datafilelabel = new QLabel(QString::fromStdString(current.datafile), this);
    datafilelabel->setObjectName("datafilelabel");
    datafilelabel->setWordWrap(true);
    datafilelabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    datafilelabel->setMinimumWidth(260);
    movebutton = new QPushButton(tr("&Move to..."), this);
    movebutton->setObjectName("movebutton");
    movebutton->setToolTip(
        tr("Moves the data file, its readings and its backups to another folder, such as a "
           "synced one"));
    movebutton->hide();
    Button2 = new QPushButton(tr("&Ok"), this);
    Button2->setObjectName("Button2");
    Button2->setDefault(true);
    cancelbutton = new QPushButton(tr("&Cancel"), this);
    cancelbutton->setObjectName("cancelbutton");

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pairgroup(tr("Report font size"), smallradiobutton, largeradiobutton, this));
    layout->addWidget(pairgroup(tr("Measures"), metricrb, nonmetricrb, this));
    QGroupBox* colours = pairgroup(tr("Colours"), desktopcoloursrb, lightcoloursrb, this);
    colours->layout()->addWidget(darkcoloursrb);
    layout->addWidget(colours);
    layout->addWidget(hintscheckbox);
    auto* snapshotrow = new QHBoxLayout;
    snapshotrow->addWidget(snapshotlabel);
    snapshotrow->addWidget(snapshotdaysspin);
    layout->addLayout(snapshotrow);
    auto* datafile = new QGroupBox(tr("Data file"), this);
    auto* datafilerow = new QHBoxLayout(datafile);
    datafilerow->addWidget(datafilelabel, 1);
    datafilerow->addWidget(movebutton, 0, Qt::AlignTop);
    layout->addWidget(datafile);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Button2);
    buttons->addWidget(cancelbutton);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    (current.FontSize == smallfontsize ? smallradiobutton : largeradiobutton)->setChecked(true);
    (current.MetricUnits ? metricrb : nonmetricrb)->setChecked(true);
    colourbutton(current.colours)->setChecked(true);
    hintscheckbox->setChecked(current.tips);
    snapshotdaysspin->setValue(current.snapshotdays);
    showtips(current.tips);

    connect(hintscheckbox, &QCheckBox::clicked, this, &Toptionsform::hintscheckboxClick);
    connect(Button2, &QPushButton::clicked, this, &Toptionsform::Button2Click);
    connect(cancelbutton, &QPushButton::clicked, this, &QDialog::reject);
    connect(movebutton, &QPushButton::clicked, this, &Toptionsform::movebuttonClick);
    centreonscreen(this);
}

void Toptionsform::setmover(std::function<std::string()> mover)
{
    mover_ = std::move(mover);
    movebutton->setVisible(bool(mover_));
}

void Toptionsform::movebuttonClick()
{
    if (mover_)
        datafilelabel->setText(QString::fromStdString(mover_()));
}

OptionsValues Toptionsform::chosen() const
{
    const ColourScheme colours = lightcoloursrb->isChecked() ? ColourScheme::light
        : darkcoloursrb->isChecked()                         ? ColourScheme::dark
                                                             : ColourScheme::desktop;
    return { smallradiobutton->isChecked() ? smallfontsize : largefontsize, metricrb->isChecked(),
        hintscheckbox->isChecked(), colours, snapshotdaysspin->value(), datafilelabel->text().toStdString() };
}

QRadioButton* Toptionsform::colourbutton(ColourScheme scheme) const
{
    switch (scheme) {
    case ColourScheme::light:
        return lightcoloursrb;
    case ColourScheme::dark:
        return darkcoloursrb;
    case ColourScheme::desktop:
        break;
    }
    return desktopcoloursrb;
}

void Toptionsform::hintscheckboxClick()
{
    showtips(hintscheckbox->isChecked());
}

void Toptionsform::Button2Click()
{
    accept();
}

void Toptionsform::showtips(bool on)
{
    hintscheckbox->setToolTip(on ? tr("Show these tips") : QString());
}
