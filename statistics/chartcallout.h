// The value of the bar or point under the pointer, in a box beside it on the
// chart. It stays while the pointer is over the item and goes when it
// leaves; it takes no mouse or hover events, so it never draws the pointer
// off the item it describes.
#pragma once

#include <QFont>
#include <QGraphicsItem>
#include <QString>

class QChart;

class ChartCallout : public QGraphicsItem {
public:
    // The callout becomes a child of `chart`, hidden until shown.
    explicit ChartCallout(QChart* chart);

    // Shows `text` beside `anchor` (chart coordinates), inside the chart.
    void showat(const QString& text, const QPointF& anchor);
    QString text() const { return text_; }

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    QChart* chart_;
    QString text_;
    QRectF box_; // the text's box, in the callout's coordinates
};

// The callout of a chart that has one, else null.
ChartCallout* calloutof(const QChart* chart);
