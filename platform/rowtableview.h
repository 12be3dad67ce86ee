// A table whose rows are picked whole, as the program's lists are: the
// selected row keeps the colours it has while the list has the focus when
// the focus goes to another control of the window, so the row the commands
// act on stays plain to see.
#pragma once

#include <QTableView>

class RowTableView : public QTableView {
    Q_OBJECT
public:
    explicit RowTableView(QWidget* parent = nullptr);

protected:
    void initViewItemOption(QStyleOptionViewItem* option) const override;
};
