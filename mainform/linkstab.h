// The "Links" tab: the maker's software page.
#pragma once

#include <QWidget>

class LinksTab : public QWidget {
    Q_OBJECT
public:
    explicit LinksTab(QWidget* parent = nullptr);
};
