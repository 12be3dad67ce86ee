#include "platform/fusionstyle.h"

#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>

#include "platform/readablecolour.h"

namespace {

// What a control's outline needs to stand out from what is around it.
constexpr double outlinecontrast = 3.0;

// Half-way between the text and the base, taken as far from the base as it
// must go to show.
QColor framecolour(const QPalette& palette)
{
    const QColor base = palette.color(QPalette::Base);
    const QColor text = palette.color(QPalette::Text);
    const QColor middle(
        (base.red() + text.red()) / 2, (base.green() + text.green()) / 2, (base.blue() + text.blue()) / 2);
    return readableon(middle, base, outlinecontrast);
}

class FusionStyle : public QProxyStyle {
public:
    FusionStyle()
        : QProxyStyle(QStringLiteral("Fusion"))
    {
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
        const QWidget* widget) const override
    {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        // Fusion draws a list's check boxes through the check box of a button.
        // A disabled box keeps Fusion's faint frame, which says it is disabled.
        if (element == PE_IndicatorCheckBox && option->state.testFlag(State_Enabled))
            drawframe(option, painter);
    }

private:
    // Over Fusion's own frame, on the same half-pixel lines.
    static void drawframe(const QStyleOption* option, QPainter* painter)
    {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, true);
        painter->translate(0.5, 0.5);
        painter->setPen(framecolour(option->palette));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
        painter->restore();
    }
};

} // namespace

QStyle* createfusionstyle()
{
    return new FusionStyle;
}

bool isfusionstyle(const QStyle* style)
{
    return dynamic_cast<const FusionStyle*>(style) != nullptr;
}
