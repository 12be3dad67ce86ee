/*
 * Builds an SVG picture as a vector of text lines. The constructor writes the opening svg tag and
 * the title. Each drawing call appends one element line: start opens it, and close ends it either
 * empty or with a title child for the tooltip. finish appends the closing tag and hands the lines
 * over. Numbers go through appendnumber and texts through svgtext, so each coordinate has one
 * decimal with a point and each text is escaped ASCII.
 */
#include "reports/svgwriter.h"

#include <charconv>
#include <cmath>

#include "base/codepage.h"
#include "reports/htmlescape.h"

namespace {

// A coordinate with one decimal and a point, which is as fine as a screen
// shows; a value that is not a number is drawn at 0.
void appendnumber(std::string& out, double value)
{
    if (!std::isfinite(value))
        value = 0;
    char text[32];
    // to_chars ignores the locale, so the separator is always a point; rounding to tenths first,
    // 12.34 becomes 123.4, rounds to 123, and prints as 12.3.
    const auto end
        = std::to_chars(text, text + sizeof text, std::round(value * 10) / 10, std::chars_format::fixed, 1);
    out.append(text, end.ptr);
}

void appendattribute(std::string& out, std::string_view name, double value)
{
    out += ' ';
    out += name;
    out += "=\"";
    appendnumber(out, value);
    out += '"';
}

} // namespace

std::string svgtext(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    std::string run; // plain ASCII, escaped as a whole
    for (std::size_t at = 0; at < utf8.size();) {
        // The loop has no step of its own: readutf8 moves `at` past the character it decodes.
        const char32_t c = readutf8(utf8, at);
        if (c < 0x80) {
            // Control characters and DEL become blanks; e.g. a tab turns into a space.
            run += c < 0x20 || c == 0x7F ? ' ' : static_cast<char>(c);
            continue;
        }
        // The pending ASCII run is escaped before the reference so the characters stay in order;
        // e.g. é, code 233, is written as &#233;.
        appendescaped(out, run);
        run.clear();
        out += "&#";
        out += std::to_string(static_cast<unsigned long>(c));
        out += ';';
    }
    appendescaped(out, run);
    return out;
}

SvgWriter::SvgWriter(int width, int height, std::string_view title)
{
    const std::string w = std::to_string(width);
    const std::string h = std::to_string(height);
    lines_.push_back("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + w + "\" height=\"" + h
        + "\" viewBox=\"0 0 " + w + " " + h + "\" font-family=\"sans-serif\" font-size=\"11\" role=\"img\">");
    lines_.push_back("<title>" + svgtext(title) + "</title>");
}

std::string& SvgWriter::start(std::string_view element)
{
    // The returned reference points into lines_ and is used only until the next element is
    // started, because a later push can move the vector's strings.
    std::string& line = lines_.emplace_back("<");
    line += element;
    return line;
}

// Ends the element begun by start(): empty, or holding its tooltip.
void SvgWriter::close(std::string& element, std::string_view tip, std::string_view name)
{
    // Without a tip the element closes itself as "/>"; with one it gets a title child and an
    // explicit end tag that repeats `name`.
    if (tip.empty()) {
        element += "/>";
        return;
    }
    element += "><title>";
    element += svgtext(tip);
    element += "</title></";
    element += name;
    element += '>';
}

void SvgWriter::shape(std::string_view name,
    std::initializer_list<std::pair<std::string_view, double>> attributes, std::string_view paint,
    std::string_view tip)
{
    std::string& e = start(name);
    for (const auto& [attribute, value] : attributes)
        appendattribute(e, attribute, value);
    e += ' ';
    e += paint;
    close(e, tip, name);
}

void SvgWriter::rect(double x, double y, double width, double height, std::string_view paint)
{
    shape("rect", { { "x", x }, { "y", y }, { "width", width }, { "height", height } }, paint, {});
}

void SvgWriter::line(SvgPoint from, SvgPoint to, std::string_view paint, std::string_view tip)
{
    shape("line", { { "x1", from.x }, { "y1", from.y }, { "x2", to.x }, { "y2", to.y } }, paint, tip);
}

void SvgWriter::polyline(const std::vector<SvgPoint>& points, std::string_view paint)
{
    // The attribute's opening quote rides along in the name passed to start, so the points follow
    // directly; close is given plain "polyline" for any end tag.
    std::string& e = start("polyline points=\"");
    // Reserves about 12 characters a point, e.g. "123.4,56.7" plus a blank is 11, so long lines
    // rarely regrow.
    e.reserve(e.size() + points.size() * 12 + paint.size() + 8);
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (i != 0)
            e += ' ';
        appendnumber(e, points[i].x);
        e += ',';
        appendnumber(e, points[i].y);
    }
    e += "\" ";
    e += paint;
    close(e, {}, "polyline");
}

void SvgWriter::circle(SvgPoint centre, double radius, std::string_view paint, std::string_view tip)
{
    shape("circle", { { "cx", centre.x }, { "cy", centre.y }, { "r", radius } }, paint, tip);
}

void SvgWriter::text(SvgPoint at, std::string_view text, Anchor anchor, std::string_view paint, bool upright)
{
    std::string& e = start("text");
    appendattribute(e, "x", at.x);
    appendattribute(e, "y", at.y);
    // Start is SVG's default anchor, so no attribute is written for it.
    if (anchor != Anchor::start)
        e += anchor == Anchor::middle ? " text-anchor=\"middle\"" : " text-anchor=\"end\"";
    if (upright) {
        // rotate(-90 x y) turns the text about its own anchor point, so it stays at `at` and reads
        // upwards.
        e += " transform=\"rotate(-90 ";
        appendnumber(e, at.x);
        e += ' ';
        appendnumber(e, at.y);
        e += ")\"";
    }
    if (!paint.empty()) {
        e += ' ';
        e += paint;
    }
    e += '>';
    e += svgtext(text);
    e += "</text>";
}

std::vector<std::string> SvgWriter::finish()
{
    lines_.push_back("</svg>");
    // lines_ is moved out, leaving the writer without its lines, which is why finish is called
    // only once.
    return std::move(lines_);
}
