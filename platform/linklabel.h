// A label that shows a web address, underlines itself and turns red while the
// mouse is over it, and opens the address when clicked (or, when the desktop
// cannot, says so with the address to copy).
#pragma once

#include <QLabel>

class Messages;

class LinkLabel : public QLabel {
    Q_OBJECT
public:
    LinkLabel(const QString& address, Messages& messages, QWidget* parent = nullptr);

    QString address() const { return address_; }
    bool highlighted() const { return highlighted_; }

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void sethighlight(bool on);

    QString address_;
    Messages& messages_;
    bool highlighted_ = false;
};
