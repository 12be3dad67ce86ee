// The chart of a brew's readings: the gravity over time on the left axis,
// the temperature on the right, the brew's original gravity at its date down
// and its recorded final gravity as marks. Hovering over a line shows the
// reading under the pointer for as long as the pointer stays on it.
#pragma once

#include <QtCharts/QChartView>

#include <optional>
#include <vector>

#include "readings/reading.h"
#include "readings/readingsmodel.h"

class QGraphicsSimpleTextItem;

struct ChartMarks {
    std::optional<double> og; // specific gravity at the date down
    std::optional<UtcSeconds> down;
    std::optional<double> fg; // the brew's recorded final gravity
};

class ReadingsChart : public QChartView {
    Q_OBJECT
public:
    explicit ReadingsChart(QWidget* parent = nullptr);

    void setreadings(
        const std::vector<Reading>& readings, const ChartMarks& marks, const ReadingsModel& texts, bool dark);
    // Shows the reading nearest `when` beside its point, as a hover does.
    void showreadingnear(UtcSeconds when);
    void hidereading();
    // What the hover shows now; empty when nothing.
    QString hovertext() const;

private:
    void hovered(const QPointF& point, bool state);

    std::vector<Reading> readings_;
    const ReadingsModel* texts_ = nullptr;
    QGraphicsSimpleTextItem* tip_ = nullptr;
};
