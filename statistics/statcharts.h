// The statistics charts, each built from figures the core has aggregated.
// A chart shows its values as a tool tip when the pointer is over a bar or a
// point. Each builder gives null when there is nothing to draw.
#pragma once

#include <QString>

#include <vector>

#include "statistics/brewstats.h"

class QChart;
struct FormatSettings;

struct ChartLook {
    bool dark = false; // the chart's colours for a dark palette
    bool MetricUnits = true; // temperatures in degrees Celsius, else Fahrenheit
    const FormatSettings& fs;
    int labelroom = 24; // how many year labels fit along a chart's width
};

QChart* periodschart(const std::vector<PeriodCount>& periods, const ChartLook& look);
QChart* alcoholchart(const std::vector<BrewPoint>& points, const ChartLook& look);
QChart* kitschart(const std::vector<KitCount>& kits, const ChartLook& look);
QChart* scoreschart(const std::vector<KitScore>& scores, const ChartLook& look);
QChart* temperaturechart(const std::vector<BrewPoint>& points, const ChartLook& look);

// What hovering shows.
QString periodtip(const PeriodCount& period);
QString pointtip(const BrewPoint& point, const QString& value);
