// A long line thinned to what a chart of a given width can show.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "base/thinline.h"

namespace {

struct Point {
    double x = 0;
    double y = 0;
};

// `thinline` takes the points with two accessors for x and y, so it is not tied to this Point
// type.
std::vector<Point> thinned(const std::vector<Point>& points)
{
    return thinline(
        points, [](const Point& p) { return p.x; }, [](const Point& p) { return p.y; });
}

} // namespace

TEST(ThinLine, KeepsAFewPointsAColumn)
{
    struct Case {
        const char* what;
        std::vector<Point> points;
        std::vector<std::pair<double, double>> kept;
    };
    // In the fourth case, points 1.0 to 1.4 share a column. First (5), highest (9), lowest (1) and
    // last (6) are kept in their original order, and (1.2, 7) is dropped. When the first point is
    // also the lowest, only three points remain.
    const std::vector<Case> cases = {
        { "none", {}, {} },
        { "one point", { { 1.5, 2 } }, { { 1.5, 2 } } },
        { "one a column", { { 1.2, 5 }, { 2.2, 6 }, { 3.2, 4 } }, { { 1.2, 5 }, { 2.2, 6 }, { 3.2, 4 } } },
        { "first, lowest, highest, last in order",
            { { 1.0, 5 }, { 1.1, 9 }, { 1.2, 7 }, { 1.3, 1 }, { 1.4, 6 }, { 2.0, 3 } },
            { { 1.0, 5 }, { 1.1, 9 }, { 1.3, 1 }, { 1.4, 6 }, { 2.0, 3 } } },
        { "the first is the lowest", { { 1.0, 1 }, { 1.5, 3 }, { 1.9, 2 } },
            { { 1.0, 1 }, { 1.5, 3 }, { 1.9, 2 } } },
    };
    for (const Case& c : cases) {
        std::vector<std::pair<double, double>> kept;
        for (const Point& p : thinned(c.points))
            kept.emplace_back(p.x, p.y);
        EXPECT_EQ(kept, c.kept) << c.what;
    }
    std::vector<Point> dense;
    // 20000 points span x from 70 to just under 616, so the bound allows four points for each of
    // 547 columns.
    for (int i = 0; i < 20000; ++i)
        dense.push_back({ 70 + i * 546.0 / 20000, 100.0 + i % 7 });
    EXPECT_LE(thinned(dense).size(), 4u * 547);
}
