#include "dialogs/centre.h"

#include <QWidget>

#include "platform/windowroom.h"

void centreonscreen(QWidget* dialog)
{
    // A dialog given a size of its own keeps it; the others take the size
    // their contents ask for. Neither grows past the screen.
    if (!dialog->testAttribute(Qt::WA_Resized))
        dialog->adjustSize();
    fitcentred(dialog, dialog->parentWidget());
}
