// The editor's typing, kept when the program is ended from outside while the
// editor is open, and given back to the editor at the next start.
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include "addacc/editorwidgets.h"
#include "addacc/taddform.h"
#include "platform/qtext.h"

EditRecovery Taddform::typing() const
{
    EditRecovery kept;
    const tbaccrec* selected = selectedrecord();
    kept.editing = context_.editing && selected;
    if (kept.editing) {
        kept.position = context_.selected;
        kept.number = selected->num;
    }
    kept.typed = fieldsfromcontrols();
    return kept;
}

void Taddform::filltyped(const BrewFields& typed)
{
    loadrecord(*makerecord(typed));
    const std::pair<QComboBox*, const std::string&> combos[]
        = { { brewkitscb, typed.kit }, { Brewingsugarcb, typed.brewsugar }, { yeastcb, typed.yeast },
              { primingsugarcb, typed.primingsugar } };
    for (const auto& [combo, text] : combos)
        combo->setCurrentText(fromansi(text));
    kindbutton(typed.recordtype)->setChecked(true);
    kindclicked_ = true;
    kitrbClick();
    updatefulllabel();
    // None of it has been accepted: Ok saves it, and closing asks.
    for (QLineEdit* e : { batchnoedit, batchnameedit, datedownedit })
        e->setModified(true);
}

void Taddform::abandon()
{
    QDialog::done(QDialog::Rejected);
}
