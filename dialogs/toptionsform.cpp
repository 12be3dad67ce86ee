/*
 * Builds the Options dialog from an OptionsValues and hands the user's choices back through
 * chosen. The program's controls sit in two columns, and a third column, parts_, is filled by
 * callers through addpart. All three columns sit in a scroll area above the OK and Cancel buttons.
 * The Move button stays hidden until setmover gives it a function, and the path that function
 * returns replaces the shown data file. The size is worked out again on every show, so parts added
 * after construction count.
 */
#include "dialogs/toptionsform.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QStyle>
#include <QVBoxLayout>

#include "dialogs/centre.h"
#include "platform/windowroom.h"

namespace {

// A radio button with an object name, in the style of the other controls.
QRadioButton* radio(const char* name, const QString& caption, QWidget* parent)
{
    auto* button = new QRadioButton(caption, parent);
    button->setObjectName(name);
    return button;
}

// The group lays its buttons out in a column. A caller may add more buttons to the group's layout,
// as the colour group does.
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
    // At its minimum of 0 the spin box shows "off", in line with 0 taking no snapshots.
    snapshotdaysspin = new QSpinBox(this);
    snapshotdaysspin->setObjectName("snapshotdaysspin");
    snapshotdaysspin->setRange(0, maxsnapshotdays);
    snapshotdaysspin->setSpecialValueText(tr("off"));
    auto* snapshotlabel = new QLabel(tr("Daily sna&pshots kept (days):"), this);
    snapshotlabel->setBuddy(snapshotdaysspin);
    stabledaysspin = new QSpinBox(this);
    stabledaysspin->setObjectName("stabledaysspin");
    // The range starts at 1, and setValue below clamps any stored value into 1 to maxstabledays.
    stabledaysspin->setRange(1, maxstabledays);
    auto* stablelabel = new QLabel(tr("Ready to bottle when the gravity holds for (da&ys):"), this);
    stablelabel->setBuddy(stabledaysspin);
    platocheckbox = new QCheckBox(tr("&Show fermentation readings in degrees Plato"), this);
    platocheckbox->setObjectName("platocheckbox");
    datafilelabel = new QLabel(QString::fromStdString(current.datafile), this);
    datafilelabel->setObjectName("datafilelabel");
    datafilelabel->setWordWrap(true);
    // The path can be selected with the mouse but not edited.
    datafilelabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    datafilelabel->setMinimumWidth(260);
    movebutton = new QPushButton(tr("&Move to..."), this);
    movebutton->setObjectName("movebutton");
    movebutton->setToolTip(
        tr("Moves the data file, its readings and its backups to another folder, such as a "
           "synced one"));
    // The button stays hidden until setmover gives it a function.
    movebutton->hide();
    Button2 = new QPushButton(tr("&Ok"), this);
    Button2->setObjectName("Button2");
    Button2->setDefault(true);
    cancelbutton = new QPushButton(tr("&Cancel"), this);
    cancelbutton->setObjectName("cancelbutton");

    // Two columns of the program's own options, so that the dialog fits a
    // small screen at a large scaling, and the parts other pieces of the
    // program add in a column beside them.
    auto* left = new QVBoxLayout;
    left->addWidget(pairgroup(tr("Report font size"), smallradiobutton, largeradiobutton, this));
    left->addWidget(pairgroup(tr("Measures"), metricrb, nonmetricrb, this));
    auto* right = new QVBoxLayout;
    // parts_ becomes the third column further down, so added parts sit beside the program's own
    // options.
    parts_ = new QVBoxLayout;
    QGroupBox* colours = pairgroup(tr("Colours"), desktopcoloursrb, lightcoloursrb, this);
    // The colour group takes its third button through its existing column layout.
    colours->layout()->addWidget(darkcoloursrb);
    right->addWidget(colours);
    right->addWidget(hintscheckbox);
    auto* snapshotrow = new QHBoxLayout;
    snapshotrow->addWidget(snapshotlabel);
    snapshotrow->addWidget(snapshotdaysspin);
    right->addLayout(snapshotrow);
    auto* datafile = new QGroupBox(tr("Data file"), this);
    auto* datafilerow = new QHBoxLayout(datafile);
    datafilerow->addWidget(datafilelabel, 1);
    datafilerow->addWidget(movebutton, 0, Qt::AlignTop);
    right->addWidget(datafile);
    right->addStretch();
    auto* readings = new QGroupBox(tr("Fermentation readings"), this);
    auto* readingscolumn = new QVBoxLayout(readings);
    auto* stablerow = new QHBoxLayout;
    stablerow->addWidget(stablelabel);
    stablerow->addWidget(stabledaysspin);
    readingscolumn->addLayout(stablerow);
    readingscolumn->addWidget(platocheckbox);
    // The readings group joins the left column under Measures. Its position in that column, not
    // the order of the code, decides where it shows.
    left->addWidget(readings);
    left->addStretch();
    auto* columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addLayout(right);
    columns->addLayout(parts_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Button2);
    buttons->addWidget(cancelbutton);
    // The columns scroll where the screen is too small for all of them.
    auto* body = new QWidget;
    body->setLayout(columns);
    area_ = new QScrollArea(this);
    area_->setObjectName("optionsarea");
    area_->setAccessibleName(tr("Options"));
    area_->setFrameShape(QFrame::NoFrame);
    // widgetResizable lets the columns stretch to fill the visible area.
    area_->setWidgetResizable(true);
    area_->setWidget(body);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(area_, 1);
    layout->addLayout(buttons);

    (current.FontSize == smallfontsize ? smallradiobutton : largeradiobutton)->setChecked(true);
    (current.MetricUnits ? metricrb : nonmetricrb)->setChecked(true);
    // colourbutton falls back to the desktop button for any scheme other than light or dark.
    colourbutton(current.colours)->setChecked(true);
    hintscheckbox->setChecked(current.tips);
    snapshotdaysspin->setValue(current.snapshotdays);
    stabledaysspin->setValue(current.stabledays);
    platocheckbox->setChecked(current.plato);
    // The check box's tip is set up to match the stored setting.
    showtips(current.tips);

    // clicked fires only on user action, so the setChecked calls above do not run the slot.
    connect(hintscheckbox, &QCheckBox::clicked, this, &Toptionsform::hintscheckboxClick);
    connect(Button2, &QPushButton::clicked, this, &Toptionsform::Button2Click);
    connect(cancelbutton, &QPushButton::clicked, this, &QDialog::reject);
    connect(movebutton, &QPushButton::clicked, this, &Toptionsform::movebuttonClick);
    // The dialog is centred once here. showEvent sizes and centres it again, taking in parts added
    // since.
    centreonscreen(this);
}

// As large as the options need, and no larger than the screen has room for;
// the parts added after construction count.
void Toptionsform::showEvent(QShowEvent* event)
{
    // For example, a body hint of 600x900 with margins of 9 gives 618x918, and a button 30 high
    // plus spacing 6 gives 618x954. In a room of 1000x700 the height is too large, so the width
    // grows by the scroll bar (16 gives 634), and the result is bounded to 634x700.
    const QSize room = windowroom(this);
    const QMargins margins = layout()->contentsMargins();
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    // Polished first: the style decides the controls' sizes.
    QWidget* body = area_->widget();
    // Each widget is polished before measuring, and the layout is activated so that sizeHint
    // includes the added parts.
    body->ensurePolished();
    for (QWidget* child : body->findChildren<QWidget*>())
        child->ensurePolished();
    body->layout()->activate();
    QSize wanted = body->sizeHint().expandedTo(body->minimumSizeHint())
        + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
    wanted.rheight() += Button2->sizeHint().height() + layout()->spacing();
    // A vertical scroll bar takes width from the view, so its extent is added to keep the columns
    // from being squeezed. The same goes for a horizontal bar and the height.
    if (wanted.height() > room.height())
        wanted.rwidth() += bar;
    if (wanted.width() > room.width())
        wanted.rheight() += bar;
    resize(wanted.boundedTo(room));
    centreonscreen(this);
    QDialog::showEvent(event);
}

// An empty function hides the Move button again.
void Toptionsform::setmover(std::function<std::string()> mover)
{
    mover_ = std::move(mover);
    movebutton->setVisible(bool(mover_));
}

// The returned path is shown, and chosen passes it back as the data file.
void Toptionsform::movebuttonClick()
{
    if (mover_)
        datafilelabel->setText(QString::fromStdString(mover_()));
}

// The braces follow the order of OptionsValues' fields, so reordering that struct would put values
// in the wrong fields. For the colours, light wins over dark, and neither checked gives desktop.
OptionsValues Toptionsform::chosen() const
{
    const ColourScheme colours = lightcoloursrb->isChecked() ? ColourScheme::light
        : darkcoloursrb->isChecked()                         ? ColourScheme::dark
                                                             : ColourScheme::desktop;
    return { smallradiobutton->isChecked() ? smallfontsize : largefontsize, metricrb->isChecked(),
        hintscheckbox->isChecked(), colours, snapshotdaysspin->value(), stabledaysspin->value(),
        platocheckbox->isChecked(), datafilelabel->text().toStdString() };
}

// Parts go into the third column. showEvent counts them as long as they are added before the
// dialog is shown.
void Toptionsform::addpart(QWidget* part)
{
    parts_->addWidget(part);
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

// Accepting closes the dialog, and the caller then reads chosen.
void Toptionsform::Button2Click()
{
    accept();
}

// The tip sits only on the check box itself, and an empty string removes it.
void Toptionsform::showtips(bool on)
{
    hintscheckbox->setToolTip(on ? tr("Show these tips") : QString());
}
