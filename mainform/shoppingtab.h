// The "Shopping list" tab: a memo the data file keeps beside the brews, no
// longer than the file's room for it.
#pragma once

#include <QWidget>

#include <string>

class QLabel;
class QPlainTextEdit;

class ShoppingTab : public QWidget {
    Q_OBJECT
public:
    explicit ShoppingTab(QWidget* parent = nullptr);

    // The list as the data file keeps it: single-byte text, CR LF line ends.
    std::string filetext() const;
    // Shows a list read from the data file. It counts as changed, so that the
    // file is written again at exit.
    void setfiletext(const std::string& text);
    // Changed since the window started or the list was loaded.
    bool modified() const;

    // How full the list is, for the status bar.
    QString fullness() const;
    // The user made the tab active: the memo takes the focus.
    void enter();

signals:
    void edited();

private:
    QLabel* shoppinglabel_ = nullptr;
    QPlainTextEdit* shoppingmemo_ = nullptr;
};
