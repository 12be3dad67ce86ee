// Places a dialog in the middle of the screen it will appear on, at the
// size it was given or, when it was given none, the size its contents ask for,
// no larger than the screen leaves room for.
#pragma once

class QWidget;

void centreonscreen(QWidget* dialog);
