#include "statistics/chartfile.h"

#include <QPainter>
#include <QSvgGenerator>
#include <QtCharts/QChartView>

#include "base/messages.h"
#include "platform/dialogfolder.h"
#include "platform/qtext.h"

ChartFile askchartname(QWidget* owner, const QString& proposed)
{
    const QString svgfilter = QObject::tr("SVG image (*.svg)");
    QString filter;
    const QString name = choosesavefile(owner, QObject::tr("Save chart as"), proposed,
        QObject::tr("PNG image (*.png)") + ";;" + svgfilter, &filter);
    return { name, filter == svgfilter };
}

QString withextension(QString name, bool svg)
{
    for (const char* other : { ".png", ".svg" })
        if (name.endsWith(other, Qt::CaseInsensitive))
            name.chop(4);
    return name + (svg ? ".svg" : ".png");
}

namespace {

bool writesvg(QChartView* view, const QString& path)
{
    QSvgGenerator svg;
    svg.setFileName(path);
    svg.setSize(view->size());
    svg.setViewBox(view->rect());
    // Text keeps the size it has on the screen, and the chart's rounded
    // corners show the window's colour as they do there.
    svg.setResolution(view->logicalDpiX());
    svg.setTitle(view->chart()->title());
    QPainter painter;
    if (!painter.begin(&svg))
        return false;
    painter.fillRect(view->rect(), view->palette().color(view->backgroundRole()));
    view->render(&painter);
    return painter.end();
}

} // namespace

bool writechartfile(QChartView* view, const QString& path, Messages& messages)
{
    const bool written
        = path.endsWith(".svg", Qt::CaseInsensitive) ? writesvg(view, path) : view->grab().save(path, "PNG");
    if (!written)
        messages.showmsg("The chart could not be saved as " + fromqs(path) + ".");
    return written;
}
