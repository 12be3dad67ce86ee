#include "statistics/chartfile.h"

#include <QFileDialog>
#include <QPainter>
#include <QSvgGenerator>
#include <QtCharts/QChartView>

QString askchartname(QWidget* owner, const QString& proposed)
{
    return QFileDialog::getSaveFileName(
        owner, QObject::tr("Save chart as"), proposed, QObject::tr("PNG image (*.png);;SVG image (*.svg)"));
}

bool writechartfile(QChartView* view, const QString& path)
{
    if (!path.endsWith(".svg", Qt::CaseInsensitive))
        return view->grab().save(path, "PNG");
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
