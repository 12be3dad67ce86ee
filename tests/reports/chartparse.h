// The details report's chart read back by Qt's XML parser, as the report
// tests look at it.
#pragma once

#include <QStringList>
#include <QXmlStreamReader>

#include <string>
#include <vector>

// What the chart holds, as an XML parser reads it.
struct ParsedChart {
    QString error;
    QString title;
    std::vector<QString> tips; // the titles of the circles, in order
    int polylines = 0;
    int points = 0; // of all polylines
    bool inside = true; // every circle within the picture
    QStringList elements;
};

inline ParsedChart parsechart(const std::string& svg)
{
    ParsedChart chart;
    QXmlStreamReader xml(QByteArray::fromStdString(svg));
    QString previous; // the element started before, which a title belongs to
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QString name = xml.name().toString();
        chart.elements.append(name);
        const QXmlStreamAttributes a = xml.attributes();
        if (name == "title") {
            const QString text = xml.readElementText();
            if (previous == "svg")
                chart.title = text;
            else if (previous == "circle")
                chart.tips.push_back(text);
            continue;
        }
        if (name == "circle") {
            const double x = a.value("cx").toDouble();
            const double y = a.value("cy").toDouble();
            chart.inside = chart.inside && x >= 0 && x <= 640 && y >= 0 && y <= 320;
        }
        if (name == "polyline") {
            ++chart.polylines;
            chart.points += int(a.value("points").split(' ').size());
        }
        previous = name;
    }
    if (xml.hasError())
        chart.error = xml.errorString() + " at line " + QString::number(xml.lineNumber());
    return chart;
}

// The picture's lines out of a page.
inline std::string svgof(const std::string& page)
{
    const std::size_t from = page.find("<svg ");
    const std::size_t to = page.find("</svg>");
    return from == std::string::npos || to == std::string::npos ? std::string()
                                                                : page.substr(from, to + 6 - from);
}
