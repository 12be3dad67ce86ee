// Saving a chart as a picture, for the windows that show charts.
#pragma once

#include <QString>

class QChartView;
class QWidget;

// Asks for the file a chart is saved to, offering `proposed`; empty when cancelled.
QString askchartname(QWidget* owner, const QString& proposed);
// Writes the chart as the view shows it: SVG when the name ends in ".svg",
// else PNG. False when it could not be written.
bool writechartfile(QChartView* view, const QString& path);
