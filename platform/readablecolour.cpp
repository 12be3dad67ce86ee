/*
 * Keeps a widget's text readable by giving it one ReadableKeeper child. keepreadable() finds or
 * creates that keeper, want() stores the wanted colour or palette role and applies it at once, and
 * the keeper's event filter applies it again on each palette change. apply() mends the colour
 * against the widget's background through readablecolour(), on the Rgb values torgb() gives.
 */
#include "platform/readablecolour.h"

#include <QEvent>
#include <QWidget>

#include <variant>

#include "base/contrast.h"

namespace {

// Watches one widget and sets its text colour whenever its palette changes.
class ReadableKeeper : public QObject {
public:
    explicit ReadableKeeper(QWidget* widget)
        : QObject(widget)
        , widget_(widget)
    {
        widget->installEventFilter(this);
    }

    void want(std::variant<QColor, QPalette::ColorRole> wanted)
    {
        wanted_ = wanted;
        apply();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == widget_ && event->type() == QEvent::PaletteChange)
            apply();
        return QObject::eventFilter(watched, event);
    }

private:
    void apply()
    {
        QPalette palette = widget_->palette();
        // A palette role is looked up in the current palette on every apply, so it follows the
        // desktop's palette, while a QColor stays fixed.
        const QColor wanted = std::holds_alternative<QColor>(wanted_)
            ? std::get<QColor>(wanted_)
            : palette.color(std::get<QPalette::ColorRole>(wanted_));
        const QColor colour = readableon(wanted, palette.color(widget_->backgroundRole()));
        // Setting the palette raises another palette change; it finds nothing to do.
        if (palette.color(QPalette::Active, widget_->foregroundRole()) == colour
            && palette.isBrushSet(QPalette::Active, widget_->foregroundRole()))
            return;
        // This is also reached when an inherited colour already matches but is not set on the
        // widget, so the colour becomes the widget's own.
        palette.setColor(widget_->foregroundRole(), colour);
        widget_->setPalette(palette);
    }

    QWidget* widget_;
    std::variant<QColor, QPalette::ColorRole> wanted_ = QColor();
};

ReadableKeeper* keeperof(QWidget* widget)
{
    // Searching the children keeps one keeper per widget, so repeated calls never stack event
    // filters.
    for (QObject* child : widget->children()) {
        if (auto* keeper = dynamic_cast<ReadableKeeper*>(child))
            return keeper;
    }
    return new ReadableKeeper(widget);
}

} // namespace

Rgb torgb(const QColor& colour)
{
    return { colour.red(), colour.green(), colour.blue() };
}

QColor readableon(const QColor& wanted, const QColor& background, double ratio)
{
    const Rgb c = readablecolour(torgb(wanted), torgb(background), ratio);
    return QColor(c.r, c.g, c.b);
}

void keepreadable(QWidget* widget, const QColor& wanted)
{
    keeperof(widget)->want(wanted);
}

void keepreadable(QWidget* widget, QPalette::ColorRole wanted)
{
    keeperof(widget)->want(wanted);
}
