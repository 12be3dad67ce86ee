#include "platform/rowtableview.h"

#include <QStyleOptionViewItem>

RowTableView::RowTableView(QWidget* parent)
    : QTableView(parent)
{
}

// A view without the focus draws its selection in the palette's inactive
// colours, as if its window were in the background; it is drawn as active
// while the window is.
void RowTableView::initViewItemOption(QStyleOptionViewItem* option) const
{
    QTableView::initViewItemOption(option);
    if (isActiveWindow())
        option->state |= QStyle::State_Active;
}
