#include "platform/fusionstyle.h"

#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>

#include "platform/readablecolour.h"

namespace {

// What a control's outline needs to stand out from what is around it.
constexpr double outlinecontrast = 3.0;

// Half-way between the text and the base, taken as far from the base, and
// from the window around a field, as it must go to show on both.
QColor framecolour(const QPalette& palette)
{
    const QColor base = palette.color(QPalette::Base);
    const QColor text = palette.color(QPalette::Text);
    const QColor middle(
        (base.red() + text.red()) / 2, (base.green() + text.green()) / 2, (base.blue() + text.blue()) / 2);
    const QColor onbase = readableon(middle, base, outlinecontrast);
    return readableon(onbase, palette.color(QPalette::Window), outlinecontrast);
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
        // A text field's outline, unless it has the focus and shows the
        // highlight's frame instead.
        if (element == PE_FrameLineEdit && option->state.testFlag(State_Enabled)
            && !option->state.testFlag(State_HasFocus))
            drawframe(option, painter, 2);
    }

private:
    // Over Fusion's own frame, on the same half-pixel lines; `radius`: the
    // rounding of its corners (a field's outline is rounded by two pixels).
    static void drawframe(const QStyleOption* option, QPainter* painter, qreal radius = 0)
    {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, true);
        painter->translate(0.5, 0.5);
        painter->setPen(framecolour(option->palette));
        painter->setBrush(Qt::NoBrush);
        painter->drawRoundedRect(option->rect.adjusted(0, 0, -1, -1), radius, radius);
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
