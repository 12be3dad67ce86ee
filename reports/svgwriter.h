// A small writer of SVG pictures for the report pages. Each element is a line
// of its own; coordinates are written with a point whatever the user's
// decimal separator; every text is escaped as the report escapes text, and
// anything beyond ASCII becomes a character reference, so that the picture
// reads the same in the page's single-byte encoding, as HTML and as XML.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct SvgPoint {
    double x = 0;
    double y = 0;
};

class SvgWriter {
public:
    enum class Anchor { start, middle, end };

    // `title` (UTF-8) names the picture for screen readers and as its tooltip.
    SvgWriter(int width, int height, std::string_view title);

    // `paint` is the element's presentation attributes as the program writes
    // them (`fill="none" stroke="#000"`), never a user's text. A `tip` (UTF-8)
    // is shown when the pointer rests on the element.
    void rect(double x, double y, double width, double height, std::string_view paint);
    void line(SvgPoint from, SvgPoint to, std::string_view paint, std::string_view tip = {});
    void polyline(const std::vector<SvgPoint>& points, std::string_view paint);
    void circle(SvgPoint centre, double radius, std::string_view paint, std::string_view tip = {});
    // Text (UTF-8) with its baseline at `at`; `upright` turns it a quarter
    // to the left, to read upwards, as an axis title.
    void text(SvgPoint at, std::string_view text, Anchor anchor = Anchor::start, std::string_view paint = {},
        bool upright = false);

    // The picture's lines, the closing tag last. Call once, at the end.
    std::vector<std::string> finish();

private:
    std::string& start(std::string_view element);
    // An element of numbers only, as rect, line and circle are.
    void shape(std::string_view name, std::initializer_list<std::pair<std::string_view, double>> attributes,
        std::string_view paint, std::string_view tip);
    void close(std::string& element, std::string_view tip, std::string_view name);

    std::vector<std::string> lines_;
};

// Text as the report escapes it, with every character beyond ASCII written
// as a character reference and control characters as blanks.
std::string svgtext(std::string_view utf8);
