#include "statistics/chartcallout.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QtCharts/QChart>

#include <algorithm>

namespace {

constexpr qreal padding = 5;
constexpr qreal offset = 10; // between the anchor and the box

} // namespace

ChartCallout::ChartCallout(QChart* chart)
    : QGraphicsItem(chart)
    , chart_(chart)
{
    setZValue(100);
    setAcceptHoverEvents(false);
    setAcceptedMouseButtons(Qt::NoButton);
    hide();
}

void ChartCallout::showat(const QString& text, const QPointF& anchor)
{
    prepareGeometryChange();
    text_ = text;
    const QFontMetricsF metrics(chart_->font());
    const QSizeF size = metrics.size(Qt::TextSingleLine, text) + QSizeF(2 * padding, 2 * padding);
    box_ = QRectF(QPointF(0, 0), size);
    // Above and to the right of the anchor, turned to the other side where
    // the chart ends.
    const QRectF area = chart_->rect();
    QPointF at(anchor.x() + offset, anchor.y() - offset - size.height());
    if (at.x() + size.width() > area.right())
        at.setX(anchor.x() - offset - size.width());
    if (at.y() < area.top())
        at.setY(anchor.y() + offset);
    at.setX(std::clamp(at.x(), area.left(), std::max(area.left(), area.right() - size.width())));
    at.setY(std::clamp(at.y(), area.top(), std::max(area.top(), area.bottom() - size.height())));
    setPos(at);
    show();
    update();
}

QRectF ChartCallout::boundingRect() const
{
    return box_.adjusted(-1, -1, 1, 1);
}

void ChartCallout::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const QColor text = chart_->titleBrush().color();
    // The themes' backgrounds may be gradients: the box takes a plain colour
    // that the title's text colour reads on.
    QColor background = text.lightness() < 128 ? QColor(255, 255, 255, 240) : QColor(32, 32, 32, 240);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(text, 1));
    painter->setBrush(background);
    painter->drawRoundedRect(box_, 4, 4);
    painter->setFont(chart_->font());
    painter->drawText(box_, Qt::AlignCenter, text_);
}

ChartCallout* calloutof(const QChart* chart)
{
    for (QGraphicsItem* item : chart->childItems())
        if (auto* callout = dynamic_cast<ChartCallout*>(item))
            return callout;
    return nullptr;
}
