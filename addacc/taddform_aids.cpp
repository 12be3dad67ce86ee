// The brew editor's input aids: values proposed on entry, spin buttons, date
// proposals, the alcohol figure, the change handlers and the kind layouts.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "addacc/calcalc.h"
#include "addacc/dateaids.h"
#include "addacc/editorfill.h"
#include "addacc/editorwidgets.h"
#include "addacc/spinsteps.h"
#include "addacc/taddform.h"
#include "base/clock.h"
#include "base/messages.h"
#include "base/valueparse.h"
#include "platform/qtext.h"

namespace {

// The extracts memo grows by this much where it takes the sugar rows' place.
constexpr int extractlayoutgrowth = 45;

} // namespace

// --- values proposed on entry

void Taddform::propose(QLineEdit* field, const std::string& text)
{
    // Only an empty field gets the proposal. A value the user already typed, or one loaded from
    // the brew, is left as it is.
    if (field->text().isEmpty())
        field->setText(toqs(text));
}

void Taddform::kgusededitEnter()
{
    propose(kgusededit, formatfixed(1.0, 3, fs_));
}
void Taddform::watereditEnter()
{
    // The proposed water amount follows the unit setting: one value for metric, another for the
    // other units.
    propose(wateredit, formatfixed(context_.MetricUnits ? 23.0 : 5.0, 1, fs_));
}
void Taddform::pskgusededitEnter()
{
    propose(pskgusededit, formatfixed(0.18, 3, fs_));
}
void Taddform::fermkgeditEnter()
{
    propose(fermkgedit, formatfixed(2.0, 3, fs_));
}
void Taddform::fermkgeditClick()
{
    // A click on the fermentables field proposes the same value as entering it does, so an empty
    // field is filled either way.
    fermkgeditEnter();
}

void Taddform::brewtempeditEnter()
{
    propose(brewtempedit, formatfixed(context_.MetricUnits ? 21.0 : 70.0, 1, fs_));
}

void Taddform::originalgravityeditEnter()
{
    propose(originalgravityedit, "1042");
    // The alcohol figure is recalculated at once, so it follows the gravity that was just
    // proposed.
    calcalc();
}

void Taddform::finalgravityeditEnter()
{
    propose(finalgravityedit, "1006");
    calcalc();
}

void Taddform::alceditEnter()
{
    calcalc();
}

// --- dates

// Reads a field's date; a text that is no date is shown as the error it is.
bool Taddform::readdatefield(QLineEdit* field, TDateTime& date)
{
    // The text is stripped before it is read. On failure the error is shown, `date` is left
    // untouched and false is returned, so callers write nothing.
    const DateText read = readdate(strip(fromqs(field->text())), fs_);
    if (!read.ok) {
        messages_.showmsg(read.error);
        return false;
    }
    date = read.date;
    return true;
}

void Taddform::writedate(QLineEdit* field, std::optional<TDateTime> date)
{
    // No proposal leaves the field as it is. After setText the field is marked modified again,
    // because QLineEdit::setText resets that flag and ismodified would otherwise miss the proposed
    // date.
    if (!date)
        return;
    field->setText(toqs(formatdate(*date, fs_)));
    field->setModified(true);
}

void Taddform::datedowneditEnter()
{
    // Today's date, from the context's clock, is proposed only when the field is empty.
    if (datedownedit->text().isEmpty())
        datedownedit->setText(toqs(formatdate(context_.clock.now(), fs_)));
}

void Taddform::bottlededitEnter()
{
    // A bottling date is proposed only when the bottled field is empty and a down date is given.
    // The proposal comes from the down date and the current time.
    if (!bottlededit->text().isEmpty() || datedownedit->text().isEmpty())
        return;
    TDateTime down = nodate;
    if (readdatefield(datedownedit, down))
        writedate(bottlededit, bottlingproposal(down, context_.clock.now()));
}

void Taddform::bottlededitExit()
{
    // Leaving the bottled field refills the primary days from the down and bottled dates.
    primaryeditEnter();
}

void Taddform::mineditEnter()
{
    TDateTime bottled = nodate;
    // The minimum use-by date is the bottled date plus minusebydays. It is proposed only when a
    // bottled date is present and readable, and it overwrites what minedit holds.
    if (!bottlededit->text().isEmpty() && readdatefield(bottlededit, bottled))
        writedate(minedit, daysafter(bottled, minusebydays));
}

void Taddform::maxeditEnter()
{
    TDateTime bottled = nodate;
    if (!bottlededit->text().isEmpty() && readdatefield(bottlededit, bottled))
        writedate(maxedit, daysafter(bottled, maxusebydays));
}

void Taddform::primaryeditEnter()
{
    // Both dates must be present and readable, or the primary days field stays as it is.
    if (datedownedit->text().isEmpty() || bottlededit->text().isEmpty())
        return;
    TDateTime down = nodate;
    TDateTime bottled = nodate;
    if (!readdatefield(datedownedit, down) || !readdatefield(bottlededit, bottled))
        return;
    // For example, a brew put down on day 100 and bottled on day 114 gives 14. A bottled date
    // before the down date gives a negative count, and the field is then left unchanged.
    const int days = daynumber(bottled) - daynumber(down);
    if (days >= 0)
        primaryedit->setText(QString::number(days));
}

// --- spin buttons

void Taddform::stepspin(QLineEdit* field, SpinField spinfield, bool up)
{
    // The step depends on the field kind and the unit setting. stepnumber is given the current
    // text and returns the new text.
    field->setText(toqs(stepnumber(spinfield, fromqs(field->text()), up, context_.MetricUnits, fs_)));
    // A click is the user's change, also in fields that have no change handler.
    field->setModified(true);
}

void Taddform::kgusedspinClick(bool up)
{
    stepspin(kgusededit, SpinField::kgused, up);
}
void Taddform::pskgusedspinClick(bool up)
{
    stepspin(pskgusededit, SpinField::pskgused, up);
}
void Taddform::fermkgspinClick(bool up)
{
    stepspin(fermkgedit, SpinField::fermkg, up);
}
void Taddform::UpDown2Click(bool up)
{
    stepspin(wateredit, SpinField::water, up);
}
void Taddform::tempspinClick(bool up)
{
    stepspin(brewtempedit, SpinField::brewtemp, up);
}

void Taddform::originalgravspinClick(bool up)
{
    stepspin(originalgravityedit, SpinField::origgrav, up);
    // A gravity step also recalculates, so the alcohol figure and the gravity warnings follow the
    // new value.
    calcalc();
}

void Taddform::finalgravityspinClick(bool up)
{
    stepspin(finalgravityedit, SpinField::finalgrav, up);
    calcalc();
}

void Taddform::stepdatespin(QLineEdit* field, bool up)
{
    // When stepdate gives nothing, for example when the text is not a date, the field and its
    // modified flag stay untouched.
    if (const auto stepped = stepdate(fromqs(field->text()), up, fs_)) {
        field->setText(toqs(*stepped));
        field->setModified(true);
    }
}

void Taddform::downUpDownClick(bool up)
{
    stepdatespin(datedownedit, up);
}

void Taddform::bottUpDownClick(bool up)
{
    stepdatespin(bottlededit, up);
    // Stepping the bottled date also refills the primary days.
    primaryeditEnter();
}

// --- alcohol

void Taddform::calcalc()
{
    // The four inputs are read as raw text. Parsing and range checks are left to the free calcalc
    // function, using the unit setting and format settings.
    const std::string og = fromqs(originalgravityedit->text());
    const std::string fg = fromqs(finalgravityedit->text());
    const std::string temp = fromqs(brewtempedit->text());
    const std::string priming = fromqs(pskgusededit->text());
    const AlcoholResult result = ::calcalc({ og, fg, temp, priming }, context_.MetricUnits, fs_);
    // The warning goes under whichever gravity it concerns, and the other label is hidden, so at
    // most one gravity warning shows at a time.
    QLabel* shown = result.aboutfinal ? fgwarninglabel : gravwarninglabel;
    QLabel* other = result.aboutfinal ? gravwarninglabel : fgwarninglabel;
    shown->setText(toqs(result.warning));
    shown->setVisible(!result.warning.empty());
    other->hide();
    // The alcohol field changes only for clear and write. A written figure is marked modified, so
    // it counts as the user's change and is saved.
    switch (result.action) {
    case AlcoholResult::clear:
        alcedit->setText({});
        break;
    case AlcoholResult::write:
        alcedit->setText(toqs(result.text));
        alcedit->setModified(true);
        break;
    }
}

void Taddform::originalgravityeditKeyUp()
{
    calcalc();
}

// Typing the final gravity recalculates too: an alcohol figure left from the
// gravity before would be saved beside the new one.
void Taddform::finalgravityeditKeyUp()
{
    calcalc();
}

// --- change handlers

void Taddform::markchanged(QObject* field, bool recalculate)
{
    // Changes raised while the window is hidden, as when FormCreate fills the fields, are not
    // marked.
    if (!isVisible())
        return;
    // The sender decides which modified flag is set: a line edit's or a SpinEdit's. Any other
    // sender only triggers the recalculation.
    if (auto* edit = qobject_cast<QLineEdit*>(field))
        edit->setModified(true);
    else if (auto* spin = qobject_cast<SpinEdit*>(field))
        spin->modified = true;
    if (recalculate)
        calcalc();
}

void Taddform::kgusededitChange()
{
    markchanged(sender(), true);
}
void Taddform::pskgusededitChange()
{
    markchanged(sender(), true);
}
void Taddform::secondaryeditChange()
{
    markchanged(sender(), true);
}
void Taddform::primaryeditChange()
{
    markchanged(sender(), true);
}
void Taddform::brewtempeditChange()
{
    markchanged(sender(), true);
}
void Taddform::mineditChange()
{
    markchanged(sender(), true);
}
void Taddform::maxeditChange()
{
    markchanged(sender(), true);
}
void Taddform::add1editChange()
{
    markchanged(sender(), true);
}
void Taddform::bottlededitChange()
{
    markchanged(sender(), true);
}
void Taddform::fermkgeditChange()
{
    // No recalculation here: the fermentables weight is not one of calcalc's inputs.
    markchanged(sender(), false);
}

void Taddform::extractmemoChange()
{
    if (isVisible())
        extractmemo->setmodified(true);
}

void Taddform::BrewingsugarcbChange()
{
    if (isVisible())
        brewsugarchanged_ = true;
}

void Taddform::yeastcbChange()
{
    if (!isVisible())
        return;
    // A yeast change recalculates the alcohol figure before recording that the yeast was changed.
    calcalc();
    yeastchanged_ = true;
}

void Taddform::primingsugarcbChange()
{
    if (isVisible())
        primingsugarchanged_ = true;
    // The forced-carbonation rule runs even while the window is hidden, so a brew loaded with gas
    // priming opens with the priming weight disabled.
    forcedcarbonationrule();
}

// Priming with gas: no priming sugar weight.
void Taddform::forcedcarbonationrule()
{
    // Only a text that exactly matches a list item, case included, is looked up. A typed text that
    // matches no item never counts as forced carbonation.
    const int item
        = primingsugarcb->findText(primingsugarcb->currentText(), Qt::MatchExactly | Qt::MatchCaseSensitive);
    const bool forced = item >= 0 && isforcedcarbonation(fromqs(primingsugarcb->itemText(item)));
    if (forced) {
        pskgusededit->setText({});
        for (QWidget* w : std::initializer_list<QWidget*> { pskgusededit, pskgusedspin, Label13 })
            w->setEnabled(false);
    } else if (!pskgusededit->isEnabled()) {
        for (QWidget* w : std::initializer_list<QWidget*> { pskgusededit, pskgusedspin, Label13 })
            w->setEnabled(true);
    }
}

// --- kinds and help

void Taddform::kitrbClick()
{
    // Only a click on a visible window counts as a kind change. FormCreate and FormActivate call
    // this while laying out.
    if (isVisible())
        kindclicked_ = true;
    // Kit gives kitpart only, extract gives extractpart only, and modified kit shows both groups
    // of rows.
    const bool kitpart = !extractrb->isChecked(); // kit and modified kit
    const bool extractpart = !kitrb->isChecked(); // extract and modified kit
    for (QWidget* w : std::initializer_list<QWidget*> {
             brewkitlabel, brewkitscb, sugarlabel, Brewingsugarcb, kgusededit, kgusedspin, kgusedlabel })
        w->setVisible(kitpart);
    for (QWidget* w : std::initializer_list<QWidget*> {
             extractslabel, extractmemo, kglabel, fermentlabel, fermkgedit, fermkgspin })
        w->setVisible(extractpart);
    // Only the extract layout lets the memo take the sugar rows' room. For example, a designed
    // height of 60 becomes 105.
    extractmemo->setFixedHeight(
        extractrb->isChecked() ? extractmemoheight_ + extractlayoutgrowth : extractmemoheight_);
}

void Taddform::FormActivate()
{
    kitrbClick();
}

void Taddform::readingsbuttonClick()
{
    // A context without a readings opener leaves this button doing nothing.
    if (context_.openreadings)
        context_.openreadings(*this);
}

void Taddform::takefinalgravity(int finalgrav)
{
    // The field is marked modified because setText clears the flag. Focus and selection let the
    // user overtype the taken value at once.
    finalgravityedit->setText(QString::number(finalgrav));
    finalgravityedit->setModified(true);
    calcalc();
    finalgravityedit->setFocus(Qt::OtherFocusReason);
    finalgravityedit->selectAll();
}

void Taddform::XButton1Click()
{
    // Help on tasting is shown as a message only. The window and its fields are not changed.
    messages_.showmsg(
        "Go to \"Reports - Tasting Sheet\" to print out a Tasting Sheet for the current brew, then "
        "come back here to enter the results.");
}
