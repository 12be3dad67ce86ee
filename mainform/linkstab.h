// The "Links" tab: the maker's software page.
#pragma once

#include <QWidget>

class Messages;

class LinksTab : public QWidget {
    Q_OBJECT
public:
    explicit LinksTab(Messages& messages, QWidget* parent = nullptr);
};
