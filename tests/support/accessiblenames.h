// What a screen reader would find unnamed in a window: every control the
// keyboard reaches must have a name, from its label or set on it.
#pragma once

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QStringList>
#include <QWidget>

#include <string>

// Whether `w` sits in a window of its own below `root`, such as a combo box's
// pop-up list.
inline bool inpopup(const QWidget* w, const QWidget* root)
{
    for (; w && w != root; w = w->parentWidget())
        if (w->isWindow())
            return true;
    return false;
}

// The object names of the controls in `root` (shown or not) that Tab can
// reach and that have no accessible name, with their classes; empty when
// every control has one.
inline std::string unnamedcontrols(QWidget* root)
{
    QStringList unnamed;
    for (QWidget* w : root->findChildren<QWidget*>()) {
        if (!(w->focusPolicy() & Qt::TabFocus) || inpopup(w, root))
            continue;
        // The edit field inside a combo or spin box is named with its box.
        QWidget* parent = w->parentWidget();
        if (qobject_cast<QLineEdit*>(w)
            && (qobject_cast<QComboBox*>(parent) || qobject_cast<QAbstractSpinBox*>(parent)))
            continue;
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(w);
        if (!reader || reader->text(QAccessible::Name).trimmed().isEmpty())
            unnamed << QStringLiteral("%1 (%2)").arg(w->objectName(), w->metaObject()->className());
    }
    return unnamed.join(QStringLiteral(", ")).toStdString();
}

// The Alt+letter keys that more than one label or button in `root` claims;
// empty when there are none.
inline std::string clashingmnemonics(QWidget* root)
{
    QMap<QChar, int> claims;
    for (QWidget* w : root->findChildren<QWidget*>()) {
        QString text;
        if (auto* label = qobject_cast<QLabel*>(w); label && label->buddy())
            text = label->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(w))
            text = button->text();
        const qsizetype at = text.remove(QLatin1String("&&")).indexOf(QLatin1Char('&'));
        if (at >= 0 && at + 1 < text.size())
            ++claims[text[at + 1].toLower()];
    }
    QStringList clashes;
    for (auto it = claims.cbegin(); it != claims.cend(); ++it)
        if (it.value() > 1)
            clashes << it.key();
    return clashes.join(QStringLiteral(", ")).toStdString();
}
