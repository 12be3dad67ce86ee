// The brew editor's window: its controls, their layout and their wiring.
#include "addacc/taddform.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "addacc/calcalc.h"
#include "addacc/editorwidgets.h"
#include "platform/digitvalidator.h"
#include "platform/qtext.h"
#include "platform/readablecolour.h"
#include "platform/slotguard.h"
#include "platform/windowroom.h"

namespace {

// Fixed widths in pixels for number and date fields; they feed the page's size hint that
// fittoscreen sizes the window from.
constexpr int numberwidth = 72;
constexpr int datewidth = 92;
constexpr int extractmemodesignheight = 52;

// Sets the object name and returns the widget, so creation, naming and member assignment fit one
// expression.
template <typename W> W* named(W* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

QLabel* label(QWidget* parent, const QString& text, const char* name = nullptr)
{
    auto* l = new QLabel(text, parent);
    if (name)
        l->setObjectName(QLatin1String(name));
    return l;
}

// A red warning that keeps its room while hidden, so the fields do not move
// when it comes and goes.
QLabel* warninglabel(QWidget* parent, const QString& text, const char* name)
{
    QLabel* l = label(parent, text, name);
    keepreadable(l, Qt::red);
    QSizePolicy keepplace = l->sizePolicy();
    keepplace.setRetainSizeWhenHidden(true);
    l->setSizePolicy(keepplace);
    return l;
}

// A caption that names its field: Alt and the underlined letter reach the
// field, and a screen reader reads the caption as the field's name.
QLabel* caption(QWidget* parent, const QString& text, QWidget* field, const char* name = nullptr)
{
    QLabel* l = label(parent, text, name);
    l->setBuddy(field);
    return l;
}

QLineEdit* edit(QWidget* parent, const char* name, int width = 0)
{
    auto* e = named(new QLineEdit(parent), name);
    // The typed length is capped at shortstringmax characters.
    e->setMaxLength(static_cast<int>(shortstringmax));
    if (width > 0)
        e->setFixedWidth(width);
    return e;
}

QComboBox* combo(QWidget* parent, const char* name, int lines)
{
    auto* c = named(new QComboBox(parent), name);
    c->setEditable(true);
    // NoInsert keeps Enter from adding the typed text to the list as a new item.
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setMaxVisibleItems(lines);
    c->lineEdit()->setMaxLength(static_cast<int>(shortstringmax));
    // Width comes from a minimum of 18 characters rather than from the longest item, so a long
    // item does not widen the column.
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    c->setMinimumContentsLength(18);
    return c;
}

// A field with its spin button right beside it, and an optional caption after.
QHBoxLayout* withspin(QWidget* field, UpDown* spin, QWidget* after = nullptr)
{
    auto* row = new QHBoxLayout;
    // A spacing of 1 keeps the spin button against its field, and the closing stretch keeps the
    // row from widening the field.
    row->setSpacing(1);
    row->addWidget(field);
    row->addWidget(spin);
    if (after) {
        row->addSpacing(6);
        row->addWidget(after);
    }
    row->addStretch(1);
    return row;
}

} // namespace

// The window has only a title, system menu and close button, matching the fixed size fittoscreen
// sets. The order matters. Controls must exist before handlers are connected. The size is taken
// from the built layout before FormCreate runs. Recovered typing is filled in last, so those
// values are the last written to the fields.
Taddform::Taddform(const EditorContext& context, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , context_(context)
    , fs_(context_.formatsettings)
    , messages_(context_.messages)
{
    setObjectName(QStringLiteral("addform"));
    setWindowTitle(tr("Editing a brew record"));
    createcontrols();
    connecthandlers();
    fittoscreen();
    FormCreate();
    if (context_.typed)
        filltyped(*context_.typed);
}

Taddform::~Taddform() = default;

// Both columns are built first, since they create most of the widgets that the notes row, scroll
// page and tab order below refer to.
void Taddform::createcontrols()
{
    auto* columns = new QHBoxLayout;
    columns->setSpacing(18);
    // Stretch 11 to 10 shares any extra width between the left and right columns.
    columns->addLayout(createleftcolumn(), 11);
    columns->addLayout(createrightcolumn(), 10);

    Memo = named(new LimitedMemo(this), "Memo");
    Memo->setFixedHeight(84);
    // Right-aligned on the notes caption's row, and created with no text.
    fulllabel = label(this, {}, "fulllabel");
    fulllabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    Memo->setAccessibleName(tr("Notes"));
    // Every letter of its caption names a field already: Ctrl+R, as in the
    // list, reaches it from the keyboard.
    readingsbutton = named(new QPushButton(tr("Fermentation readings..."), this), "readingsbutton");
    readingsbutton->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    okbutton = named(new QPushButton(tr("&Ok"), this), "okbutton");
    cancelbutton = named(new QPushButton(tr("&Cancel"), this), "cancelbutton");
    // No button becomes default when focused, so Enter in a field reaches the field filters, which
    // move on to the next field.
    for (QPushButton* b : { readingsbutton, okbutton, cancelbutton })
        b->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(readingsbutton);
    buttons->addStretch(1);
    buttons->addWidget(okbutton);
    buttons->addWidget(cancelbutton);

    auto* notesheading = new QHBoxLayout;
    notesheading->addWidget(caption(this, tr("&Notes:"), Memo, "noteslabel"));
    notesheading->addStretch(1);
    notesheading->addWidget(fulllabel);

    // page_ holds every field and the notes and is the scroll area's widget. The button row stays
    // outside it, so Ok and Cancel never scroll away.
    page_ = new QWidget;
    auto* content = new QVBoxLayout(page_);
    content->setContentsMargins(0, 0, 0, 0);
    content->addLayout(columns);
    content->addSpacing(4);
    content->addLayout(notesheading);
    content->addWidget(Memo);
    fieldsarea_ = named(new QScrollArea(this), "fieldsarea");
    fieldsarea_->setFrameShape(QFrame::NoFrame);
    fieldsarea_->setWidgetResizable(true);
    fieldsarea_->setWidget(page_);
    // The scroll area takes no focus itself, so Tab moves straight between fields.
    fieldsarea_->setFocusPolicy(Qt::NoFocus);
    // However the focus gets to a field (Tab, Enter, Alt+letter), it is in sight.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        // Only widgets inside page_ are scrolled to; focus moving to the buttons is ignored. The
        // connection ends with this dialog, since it is the context object.
        if (now && page_->isAncestorOf(now))
            fieldsarea_->ensureWidgetVisible(now);
    });

    // The dialog's own layout holds only the scroll area and the button row.
    auto* whole = new QVBoxLayout(this);
    whole->addWidget(fieldsarea_);
    whole->addSpacing(4);
    whole->addLayout(buttons);

    // The tab order is set explicitly: the left column's grid, the right column's grid, then the
    // additives, tasting, notes and buttons.
    QWidget* const order[] = { batchnoedit, brewkitscb, batchnameedit, datedownedit, Brewingsugarcb,
        kgusededit, extractmemo, fermkgedit, wateredit, yeastcb, originalgravityedit, kitrb, bottlededit,
        primingsugarcb, pskgusededit, finalgravityedit, primaryedit, secondaryedit, brewtempedit, alcedit,
        minedit, maxedit, add1edit, add2edit, add3edit, add4edit, appearanceEdit, aromaedit, tasteedit,
        XButton1, Memo, readingsbutton, okbutton, cancelbutton };
    // Starting at 1 chains each widget to the one before it.
    for (std::size_t i = 1; i < std::size(order); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

// Room for the fullest layout, so that switching kinds does not resize. On a
// screen too small for it (at a large scaling), the fields scroll and Ok and
// Cancel stay in sight.
void Taddform::fittoscreen()
{
    // The area first takes the page's full hint, so the dialog's size hint minus the page gives
    // exactly what lies around it.
    const QSize page = page_->sizeHint();
    fieldsarea_->setFixedSize(page);
    const QSize around = sizeHint() - page; // margins and the button row
    if (screen()) {
        const QSize room = windowroom(this) - around;
        const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
        QSize area = page;
        // A vertical scroll bar costs width and a horizontal one costs height, so each overflow
        // adds the bar's extent to the other side before clamping. For example, a 800x900 page in
        // 1000x700 room becomes (800 + bar) x 700.
        if (page.height() > room.height())
            area.rwidth() += bar;
        if (page.width() > room.width())
            area.rheight() += bar;
        fieldsarea_->setFixedSize(area.boundedTo(room).expandedTo(QSize(1, 1)));
    }
    // The dialog is fixed at the size its layout now asks for, so it cannot be resized.
    setFixedSize(sizeHint());
}

QLayout* Taddform::createleftcolumn()
{
    batchnoedit = edit(this, "batchnoedit", numberwidth);
    brewkitscb = combo(this, "brewkitscb", 14);
    batchnameedit = edit(this, "batchnameedit");
    datedownedit = edit(this, "datedownedit", datewidth);
    downUpDown = named(new UpDown(this), "downUpDown");
    Brewingsugarcb = combo(this, "Brewingsugarcb", 10);
    kgusededit = edit(this, "kgusededit", numberwidth);
    kgusedspin = named(new UpDown(this), "kgusedspin");
    extractmemo = named(new LimitedMemo(this), "extractmemo");
    extractmemo->setFixedHeight(extractmemodesignheight);
    fermkgedit = edit(this, "fermkgedit", numberwidth);
    fermkgspin = named(new UpDown(this), "fermkgspin");
    wateredit = edit(this, "wateredit", numberwidth);
    UpDown2 = named(new UpDown(this), "UpDown2");
    yeastcb = combo(this, "yeastcb", 10);
    originalgravityedit = edit(this, "originalgravityedit", numberwidth);
    originalgravspin = named(new UpDown(this), "originalgravspin");

    brewkitlabel = caption(this, tr("Brew &Kit:"), brewkitscb, "brewkitlabel");
    sugarlabel = caption(this, tr("Brewing &Sugar:"), Brewingsugarcb, "sugarlabel");
    // These captions and kglabel are created with no text here.
    kgusedlabel = caption(this, {}, kgusededit, "kgusedlabel");
    extractslabel = caption(this, tr("&Extracts:"), extractmemo, "extractslabel");
    fermentlabel = caption(this, tr("&fermentables:"), fermkgedit, "fermentlabel");
    kglabel = label(this, {}, "kglabel");
    waterlabel = caption(this, {}, wateredit, "waterlabel");
    auto* datedownlabel = caption(this, tr("&Date down:"), datedownedit, "datedownlabel");
    // Date down and Date bottled are the only bold captions.
    QFont bold = datedownlabel->font();
    bold.setBold(true);
    datedownlabel->setFont(bold);

    // The label starts with the same notgreaterwarning text that calcalc returns.
    gravwarninglabel = warninglabel(this, QString::fromUtf8(notgreaterwarning), "gravwarninglabel");

    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(5);
    int row = 0;
    // Each row puts a caption in column 0 and its field in column 1; the row++ on the field's add
    // moves on to the next row.
    grid->addWidget(caption(this, tr("&Batch No.:"), batchnoedit), row, 0);
    grid->addWidget(batchnoedit, row++, 1, Qt::AlignLeft);
    grid->addWidget(brewkitlabel, row, 0);
    grid->addWidget(brewkitscb, row++, 1);
    grid->addWidget(caption(this, tr("Batch na&me:"), batchnameedit), row, 0);
    grid->addWidget(batchnameedit, row++, 1);
    grid->addWidget(datedownlabel, row, 0);
    grid->addLayout(withspin(datedownedit, downUpDown), row++, 1);
    grid->addWidget(sugarlabel, row, 0);
    grid->addWidget(Brewingsugarcb, row++, 1);
    grid->addWidget(kgusedlabel, row, 0, Qt::AlignRight);
    grid->addLayout(withspin(kgusededit, kgusedspin), row++, 1);
    grid->addWidget(extractslabel, row, 0, Qt::AlignTop);
    grid->addWidget(extractmemo, row++, 1);
    grid->addWidget(fermentlabel, row, 0, Qt::AlignRight);
    grid->addLayout(withspin(fermkgedit, fermkgspin, kglabel), row++, 1);
    grid->addWidget(waterlabel, row, 0);
    grid->addLayout(withspin(wateredit, UpDown2), row++, 1);
    grid->addWidget(caption(this, tr("&Yeast:"), yeastcb), row, 0);
    grid->addWidget(yeastcb, row++, 1);
    grid->addWidget(caption(this, tr("O&riginal gravity:"), originalgravityedit), row, 0);
    grid->addLayout(
        withspin(originalgravityedit, originalgravspin, label(this, tr("(eg 1040 = 1.040)"))), row++, 1);
    // The warning spans both columns, just below the original gravity.
    grid->addWidget(gravwarninglabel, row++, 0, 1, 2);

    additivesgroupbox = named(new QGroupBox(tr("Additives"), this), "additivesgroupbox");
    auto* additives = new QGridLayout(additivesgroupbox);
    additives->setVerticalSpacing(3);
    // Pointers to the four members let one loop create each additive field, caption it and name
    // it. The captions &1 to &4 make Alt and a digit reach them.
    QLineEdit** adds[] = { &add1edit, &add2edit, &add3edit, &add4edit };
    const char* addnames[] = { "add1edit", "add2edit", "add3edit", "add4edit" };
    for (int i = 0; i < 4; ++i) {
        *adds[i] = edit(additivesgroupbox, addnames[i]);
        additives->addWidget(caption(additivesgroupbox, QStringLiteral("&%1").arg(i + 1), *adds[i]), i, 0);
        (*adds[i])->setAccessibleName(tr("Additive %1").arg(i + 1));
        additives->addWidget(*adds[i], i, 1);
    }

    auto* column = new QVBoxLayout;
    column->addLayout(grid);
    column->addWidget(additivesgroupbox);
    column->addStretch(1);
    return column;
}

QLayout* Taddform::createrightcolumn()
{
    kitrb = named(new QRadioButton(tr("Kit"), this), "kitrb");
    extractrb = named(new QRadioButton(tr("Extract"), this), "extractrb");
    modifiedkitrb = named(new QRadioButton(tr("Modified Kit"), this), "modifiedkitrb");
    // Kit starts checked. The three radio buttons share this window as parent, so Qt's
    // auto-exclusive radio buttons keep one of them checked.
    kitrb->setChecked(true);
    bottlededit = edit(this, "bottlededit", datewidth);
    bottUpDown = named(new UpDown(this), "bottUpDown");
    primingsugarcb = combo(this, "primingsugarcb", 13);
    pskgusededit = edit(this, "pskgusededit", numberwidth);
    pskgusedspin = named(new UpDown(this), "pskgusedspin");
    finalgravityedit = edit(this, "finalgravityedit", numberwidth);
    finalgravityspin = named(new UpDown(this), "finalgravityspin");
    // The day fields are narrower, at 44 pixels.
    primaryedit = edit(this, "primaryedit", 44);
    secondaryedit = edit(this, "secondaryedit", 44);
    brewtempedit = edit(this, "brewtempedit", numberwidth);
    tempspin = named(new UpDown(this), "tempspin");
    alcedit = edit(this, "alcedit", numberwidth);
    minedit = edit(this, "minedit", datewidth);
    maxedit = edit(this, "maxedit", datewidth);
    Label13 = caption(this, {}, pskgusededit, "Label13");
    // Label30 holds only a degree sign, aligned to the top of the temperature row; Label31 beside
    // it starts empty.
    Label30 = label(this, QStringLiteral("\u00B0"), "Label30");
    Label31 = label(this, {}, "Label31");

    auto* kinds = new QHBoxLayout;
    kinds->addWidget(kitrb);
    kinds->addWidget(extractrb);
    kinds->addWidget(modifiedkitrb);
    kinds->addStretch(1);

    auto* bottledlabel = caption(this, tr("Date bott&led:"), bottlededit, "bottledlabel");
    QFont bold = bottledlabel->font();
    bold.setBold(true);
    bottledlabel->setFont(bold);

    auto* days = new QHBoxLayout;
    days->addWidget(caption(this, tr("Pr&imary:"), primaryedit));
    days->addWidget(primaryedit);
    days->addSpacing(8);
    days->addWidget(caption(this, tr("Secondary:"), secondaryedit));
    days->addWidget(secondaryedit);
    days->addStretch(1);

    auto* temperature = new QHBoxLayout;
    temperature->setSpacing(1);
    temperature->addWidget(brewtempedit);
    temperature->addWidget(tempspin);
    temperature->addSpacing(4);
    temperature->addWidget(Label30, 0, Qt::AlignTop);
    temperature->addWidget(Label31);
    temperature->addStretch(1);

    auto* usebydate = new QHBoxLayout;
    usebydate->addWidget(caption(this, tr("Min:"), minedit));
    usebydate->addWidget(minedit);
    usebydate->addSpacing(8);
    usebydate->addWidget(caption(this, tr("Ma&x:"), maxedit));
    usebydate->addWidget(maxedit);
    usebydate->addStretch(1);

    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(5);
    int row = 0;
    grid->addLayout(kinds, row++, 0, 1, 2);
    grid->addWidget(bottledlabel, row, 0);
    grid->addLayout(withspin(bottlededit, bottUpDown), row++, 1);
    grid->addWidget(caption(this, tr("&Priming sugar:"), primingsugarcb), row, 0);
    grid->addWidget(primingsugarcb, row++, 1);
    grid->addWidget(Label13, row, 0, Qt::AlignRight);
    grid->addLayout(withspin(pskgusededit, pskgusedspin), row++, 1);
    grid->addWidget(caption(this, tr("Final &gravity"), finalgravityedit), row, 0);
    grid->addLayout(
        withspin(finalgravityedit, finalgravityspin, label(this, tr("(eg 1006 = 1.006)"))), row++, 1);
    // Created showing a blank text, unlike gravwarninglabel, which starts with its warning.
    fgwarninglabel = warninglabel(this, QStringLiteral(" "), "fgwarninglabel"); // a line high
    grid->addWidget(fgwarninglabel, row++, 0, 1, 2);
    // Both this caption and Primary name primaryedit as their buddy.
    grid->addWidget(caption(this, tr("Days fermentation:"), primaryedit), row, 0);
    grid->addLayout(days, row++, 1);
    grid->addWidget(caption(this, tr("Brewing &temp:"), brewtempedit), row, 0);
    grid->addLayout(temperature, row++, 1);
    grid->addWidget(caption(this, tr("Alc % &Volume:"), alcedit), row, 0);
    grid->addWidget(alcedit, row++, 1, Qt::AlignLeft);
    grid->addWidget(caption(this, tr("Use by date:"), minedit), row, 0);
    grid->addLayout(usebydate, row++, 1);

    tastinggroupbox = named(new QGroupBox(tr("Tasting"), this), "tastinggroupbox");
    appearanceEdit = named(new SpinEdit(7, tastinggroupbox), "appearanceEdit");
    aromaedit = named(new SpinEdit(8, tastinggroupbox), "aromaedit");
    tasteedit = named(new SpinEdit(35, tastinggroupbox), "tasteedit");
    XButton1 = named(new QToolButton(tastinggroupbox), "XButton1");
    XButton1->setText(QStringLiteral("?"));
    XButton1->setAccessibleName(tr("Help on tasting"));
    auto* tasting = new QGridLayout(tastinggroupbox);
    tasting->setVerticalSpacing(3);
    const std::pair<SpinEdit*, QString> scores[] = { { appearanceEdit, tr("&Appearance:") },
        { aromaedit, tr("Aroma/Bou&quet:") }, { tasteedit, tr("Taste:") } };
    int line = 0;
    for (const auto& [spin, text] : scores) {
        tasting->addWidget(::caption(tastinggroupbox, text, spin), line, 0);
        tasting->addWidget(spin, line, 1);
        // The range text reads the spin's own maximum, so the two cannot disagree.
        auto* range = label(tastinggroupbox, QStringLiteral("1-%1").arg(spin->maximum()));
        keepreadable(range, Qt::gray);
        tasting->addWidget(range, line++, 2);
    }
    // Column 3 takes the spare width, pushing the help button to the far right of the group.
    tasting->setColumnStretch(3, 1);
    tasting->addWidget(XButton1, 0, 4, Qt::AlignTop | Qt::AlignRight);

    auto* column = new QVBoxLayout;
    column->addLayout(grid);
    column->addWidget(tastinggroupbox);
    column->addStretch(1);
    return column;
}

void Taddform::connecthandlers()
{
    // The button and change handlers connected here are called directly. The spin buttons below,
    // and the field events in eventFilter, run their handlers through runguarded with messages_.
    connect(okbutton, &QPushButton::clicked, this, &Taddform::okbuttonClick);
    connect(cancelbutton, &QPushButton::clicked, this, &Taddform::cancelbuttonClick);
    connect(XButton1, &QToolButton::clicked, this, &Taddform::XButton1Click);
    connect(readingsbutton, &QPushButton::clicked, this, &Taddform::readingsbuttonClick);
    for (QRadioButton* rb : { kitrb, extractrb, modifiedkitrb })
        connect(rb, &QRadioButton::clicked, this, &Taddform::kitrbClick);

    // Pairs each spin button with its member handler; the lambda keeps the member pointer and
    // calls it with the click's direction.
    const std::pair<UpDown*, void (Taddform::*)(bool)> spins[]
        = { { kgusedspin, &Taddform::kgusedspinClick }, { pskgusedspin, &Taddform::pskgusedspinClick },
              { fermkgspin, &Taddform::fermkgspinClick }, { UpDown2, &Taddform::UpDown2Click },
              { tempspin, &Taddform::tempspinClick }, { originalgravspin, &Taddform::originalgravspinClick },
              { finalgravityspin, &Taddform::finalgravityspinClick },
              { downUpDown, &Taddform::downUpDownClick }, { bottUpDown, &Taddform::bottUpDownClick } };
    for (const auto& [spin, handler] : spins)
        connect(spin, &UpDown::clicked, this,
            [this, handler](bool up) { runguarded(messages_, [&] { (this->*handler)(up); }); });

    // Several fields share one handler. The four additives call add1editChange, as do the three
    // tasting scores through valueChanged. Date down and date bottled both call bottlededitChange.
    const std::pair<QLineEdit*, void (Taddform::*)()> changes[]
        = { { kgusededit, &Taddform::kgusededitChange }, { pskgusededit, &Taddform::pskgusededitChange },
              { secondaryedit, &Taddform::secondaryeditChange },
              { primaryedit, &Taddform::primaryeditChange }, { brewtempedit, &Taddform::brewtempeditChange },
              { minedit, &Taddform::mineditChange }, { maxedit, &Taddform::maxeditChange },
              { add1edit, &Taddform::add1editChange }, { add2edit, &Taddform::add1editChange },
              { add3edit, &Taddform::add1editChange }, { add4edit, &Taddform::add1editChange },
              { datedownedit, &Taddform::bottlededitChange }, { bottlededit, &Taddform::bottlededitChange },
              { fermkgedit, &Taddform::fermkgeditChange } };
    for (const auto& [field, handler] : changes)
        connect(field, &QLineEdit::textChanged, this, handler);
    for (SpinEdit* spin : { appearanceEdit, aromaedit, tasteedit })
        connect(spin, &QSpinBox::valueChanged, this, &Taddform::add1editChange);
    connect(extractmemo, &QPlainTextEdit::textChanged, this, &Taddform::extractmemoChange);
    connect(Memo, &QPlainTextEdit::textChanged, this, &Taddform::MemoChange);
    connect(Brewingsugarcb, &QComboBox::currentTextChanged, this, &Taddform::BrewingsugarcbChange);
    connect(yeastcb, &QComboBox::currentTextChanged, this, &Taddform::yeastcbChange);
    connect(primingsugarcb, &QComboBox::currentTextChanged, this, &Taddform::primingsugarcbChange);

    using T = Taddform;
    // These fields take any key but still pass through filterkey, so Enter moves to the next
    // field.
    for (QWidget* w : std::initializer_list<QWidget*> { brewkitscb, batchnameedit, Brewingsugarcb, yeastcb,
             primingsugarcb, add1edit, add2edit, add3edit, add4edit, appearanceEdit, aromaedit, tasteedit })
        watch(w, { .keypress = &T::add1editKeyPress });
    // Whole-number fields use the digits-only filter; the batch number also runs batchnoeditExit
    // when focus leaves it.
    watch(batchnoedit, { .keypress = &T::batchnoeditKeyPress, .exit = &T::batchnoeditExit });
    // Entering by focus and a left click run the same handler here; fermkgedit alone has a
    // separate click handler.
    watch(kgusededit,
        { .keypress = &T::kgusededitKeyPress, .enter = &T::kgusededitEnter, .click = &T::kgusededitEnter });
    watch(wateredit,
        { .keypress = &T::kgusededitKeyPress, .enter = &T::watereditEnter, .click = &T::watereditEnter });
    watch(fermkgedit,
        { .keypress = &T::kgusededitKeyPress, .enter = &T::fermkgeditEnter, .click = &T::fermkgeditClick });
    watch(pskgusededit,
        { .keypress = &T::kgusededitKeyPress,
            .enter = &T::pskgusededitEnter,
            .click = &T::pskgusededitEnter });
    watch(brewtempedit,
        { .keypress = &T::kgusededitKeyPress,
            .enter = &T::brewtempeditEnter,
            .click = &T::brewtempeditEnter });
    watch(alcedit,
        { .keypress = &T::kgusededitKeyPress, .enter = &T::alceditEnter, .click = &T::alceditEnter });
    watch(originalgravityedit,
        { .keypress = &T::batchnoeditKeyPress,
            .enter = &T::originalgravityeditEnter,
            .click = &T::originalgravityeditEnter,
            .keyup = &T::originalgravityeditKeyUp });
    watch(finalgravityedit,
        { .keypress = &T::batchnoeditKeyPress,
            .enter = &T::finalgravityeditEnter,
            .click = &T::finalgravityeditEnter,
            .keyup = &T::finalgravityeditKeyUp });
    watch(primaryedit,
        { .keypress = &T::batchnoeditKeyPress,
            .enter = &T::primaryeditEnter,
            .click = &T::primaryeditEnter });
    watch(secondaryedit, { .keypress = &T::batchnoeditKeyPress });
    watch(minedit,
        { .keypress = &T::datedowneditKeyPress, .enter = &T::mineditEnter, .click = &T::mineditEnter });
    // maxedit runs its handler on a double click rather than on a single click.
    watch(maxedit,
        { .keypress = &T::datedowneditKeyPress, .enter = &T::maxeditEnter, .dblclick = &T::maxeditEnter });
    // Besides the key-press filters, each of these fields also gets limitdigits with the same kind
    // of filter.
    for (QLineEdit* box : { batchnoedit, originalgravityedit, finalgravityedit, primaryedit, secondaryedit })
        limitdigits(box, KeyFilter::digitsonly, fs_);
    for (QLineEdit* box : { kgusededit, wateredit, fermkgedit, pskgusededit, brewtempedit, alcedit })
        limitdigits(box, KeyFilter::numberkeys, fs_);
    // The two dates typed freely and the memos have no key filter.
    watch(datedownedit, { .enter = &T::datedowneditEnter });
    // Of the two dates, only the bottled date has a handler for when focus leaves.
    watch(bottlededit, { .enter = &T::bottlededitEnter, .exit = &T::bottlededitExit });
}

// Records the handlers for the widget in fieldevents_ and makes this dialog the widget's event
// filter, so eventFilter can look them up by the object that received the event.
void Taddform::watch(QWidget* field, FieldEvents events)
{
    fieldevents_.insert(field, events);
    field->installEventFilter(this);
    // A combo box's or spin edit's own edit field may receive the events.
    if (auto* inner = field->findChild<QLineEdit*>()) {
        fieldevents_.insert(inner, events);
        inner->installEventFilter(this);
    }
}

bool Taddform::eventFilter(QObject* watched, QEvent* event)
{
    // Widgets that were never watched pass straight to QDialog.
    const auto found = fieldevents_.constFind(watched);
    if (found == fieldevents_.constEnd())
        return QDialog::eventFilter(watched, event);
    const FieldEvents& on = *found;
    // Handlers left unset in FieldEvents are skipped; set ones run under runguarded.
    auto run = [this](void (Taddform::*handler)()) {
        if (handler)
            runguarded(messages_, [&] { (this->*handler)(); });
    };
    switch (event->type()) {
    case QEvent::FocusIn: {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // Focus that returns because the window was activated or a popup closed is not a real
        // entry. For example, closing a combo's drop-down gives the field focus back without
        // running enter.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            run(on.enter);
        break;
    }
    case QEvent::FocusOut: {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            run(on.exit);
        break;
    }
    case QEvent::MouseButtonRelease:
        // Only releases of the left button count as a click.
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            run(on.click);
        break;
    case QEvent::MouseButtonDblClick:
        run(on.dblclick);
        break;
    case QEvent::KeyRelease:
        run(on.keyup);
        break;
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        // Escape is checked before the field's own key handler, so it cancels from any watched
        // field; returning true ends the event there.
        if (FormKeyDown(key))
            return true;
        if (on.keypress)
            return (this->*on.keypress)(static_cast<QWidget*>(watched), key);
        break;
    }
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

// The window sees every key before its fields: Escape alone cancels.
bool Taddform::FormKeyDown(QKeyEvent* key)
{
    if (key->key() != Qt::Key_Escape
        || (key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)))
        return false;
    cancelbuttonClick();
    return true;
}

bool Taddform::add1editKeyPress(QWidget* field, QKeyEvent* key)
{
    return filterkey(field, KeyFilter::anykey, key);
}
bool Taddform::kgusededitKeyPress(QWidget* field, QKeyEvent* key)
{
    return filterkey(field, KeyFilter::numberkeys, key);
}
bool Taddform::batchnoeditKeyPress(QWidget* field, QKeyEvent* key)
{
    return filterkey(field, KeyFilter::digitsonly, key);
}
bool Taddform::datedowneditKeyPress(QWidget* field, QKeyEvent* key)
{
    return filterkey(field, KeyFilter::datekeys, key);
}

// Tab, Backtab and Delete always pass, and Return and Enter move focus like Tab. Any other key
// that types text is judged by the free filterkey. Accept lets the field type it, refuse drops it,
// and nextcontrol moves on. Replace sends the field a new key event carrying verdict.text instead.
bool Taddform::filterkey(QWidget* field, KeyFilter filter, QKeyEvent* key)
{
    switch (key->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete:
        return false;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        focusNextPrevChild(true);
        return true;
    default:
        break;
    }
    const QString typed = key->text();
    if (typed.isEmpty())
        return false; // arrows, Home, End and the like type nothing
    const KeyVerdict verdict = ::filterkey(filter, fromqs(typed), fs_);
    switch (verdict.action) {
    case KeyVerdict::accept:
        return false;
    case KeyVerdict::refuse:
        return true;
    case KeyVerdict::nextcontrol:
        focusNextPrevChild(true);
        return true;
    case KeyVerdict::replace: {
        // Key code 0 with the replacement text makes the field insert that text as if typed.
        // sendEvent delivers it at once, and it passes this dialog's event filter like any other
        // key.
        QKeyEvent replacement(QEvent::KeyPress, 0, Qt::NoModifier, toqs(verdict.text));
        QCoreApplication::sendEvent(field, &replacement);
        return true;
    }
    }
    return false;
}

bool Taddform::event(QEvent* event)
{
    // Every activation of the window, not only the first, runs FormActivate before Qt handles the
    // event.
    if (event->type() == QEvent::WindowActivate)
        FormActivate();
    return QDialog::event(event);
}

void Taddform::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // placed_ limits centring to the first show, so a window that was moved is not pulled back
    // when it is shown again.
    if (placed_)
        return;
    placed_ = true;
    if (const QScreen* screen = this->screen()) {
        QRect frame = frameGeometry();
        // frameGeometry includes the title bar, so the whole window is centred on the screen's
        // available area, which leaves out taskbars.
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}
