#include "statistics/chartfile.h"

#include <QFileDialog>
#include <QPainter>
#include <QSvgGenerator>
#include <QtCharts/QChartView>

#include "base/messages.h"
#include "platform/qtext.h"

QString askchartname(QWidget* owner, const QString& proposed)
{
    return QFileDialog::getSaveFileName(
        owner, QObject::tr("Save chart as"), proposed, QObject::tr("PNG image (*.png);;SVG image (*.svg)"));
}

namespace {

bool writesvg(QChartView* view, const QString& path)
{
    QSvgGenerator svg;
    svg.setFileName(path);
    svg.setSize(view->size());
    svg.setViewBox(view->rect());
    svg.setTitle(view->chart()->title());
    QPainter painter;
    if (!painter.begin(&svg))
        return false;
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
