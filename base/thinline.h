// A line of many points as it can be drawn: a chart a few hundred pixels wide
// shows at most a few points in each pixel column, so the rest need not be
// drawn, nor stroked, nor written out.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <vector>

// Of each run of consecutive points in one column (`column(point)` rounded
// down), the first, the lowest, the highest and the last by `value(point)`,
// in their order. The line keeps its look at that width: its ends, its
// peaks and where it enters and leaves each column.
template <class Point, class Column, class Value>
std::vector<Point> thinline(const std::vector<Point>& points, Column column, Value value)
{
    std::vector<Point> out;
    std::size_t at = 0;
    while (at < points.size()) {
        const double here = std::floor(column(points[at]));
        std::size_t end = at + 1;
        std::size_t low = at;
        std::size_t high = at;
        for (; end < points.size() && std::floor(column(points[end])) == here; ++end) {
            if (value(points[end]) < value(points[low]))
                low = end;
            if (value(points[end]) > value(points[high]))
                high = end;
        }
        std::size_t keep[] = { at, low, high, end - 1 };
        std::sort(std::begin(keep), std::end(keep));
        for (std::size_t k = 0; k < 4; ++k)
            if (k == 0 || keep[k] != keep[k - 1])
                out.push_back(points[keep[k]]);
        at = end;
    }
    return out;
}
