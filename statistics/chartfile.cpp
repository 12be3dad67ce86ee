#include "statistics/chartfile.h"

#include <QBuffer>
#include <QPainter>
#include <QSvgGenerator>
#include <QtCharts/QChartView>

#include "base/messages.h"
#include "platform/dialogfolder.h"
#include "platform/qtext.h"
#include "records/wholefile.h"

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

bool writesvg(QChartView* view, QBuffer& out)
{
    QSvgGenerator svg;
    svg.setOutputDevice(&out);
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

// The picture is made in memory and written as every file is: whole or not
// at all.
bool writechartfile(QChartView* view, const QString& path, Messages& messages)
{
    QByteArray bytes;
    QBuffer out(&bytes);
    out.open(QIODevice::WriteOnly);
    const bool made
        = path.endsWith(".svg", Qt::CaseInsensitive) ? writesvg(view, out) : view->grab().save(&out, "PNG");
    const Status written = made
        ? writewholefile(realfileops(), fromqs(path), { bytes.constData(), std::size_t(bytes.size()) })
        : Status::failed("");
    if (!written.isok())
        messages.showmsg("The chart could not be saved as " + fromqs(path) + ".", written.detail());
    return written.isok();
}
