#include "platform/themeicons.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace {

const char* const actionfolder = ":/icons/actions/";

// Drawn once at each size a toolbar, a menu or a window title may ask for,
// so no image plug-in is needed at run time.
QIcon drawnicon(const QString& svgfile, std::initializer_list<int> sizes)
{
    QSvgRenderer renderer(svgfile);
    QIcon icon;
    if (!renderer.isValid())
        return icon;
    for (const int size : sizes) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        renderer.render(&painter);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace

QIcon themeicon(const QString& name)
{
    if (QIcon::hasThemeIcon(name))
        return QIcon::fromTheme(name);
    return drawnicon(actionfolder + name + ".svg", { 16, 20, 22, 24, 32, 40, 48, 64 });
}

QStringList ownthemeiconnames()
{
    QStringList names;
    for (const QFileInfo& file : QDir(actionfolder).entryInfoList({ "*.svg" }, QDir::Files, QDir::Name))
        names << file.completeBaseName();
    return names;
}

QIcon applicationicon()
{
    const QString id = QString::fromLatin1(applicationid);
    if (QIcon::hasThemeIcon(id))
        return QIcon::fromTheme(id);
    return drawnicon(":/icons/" + id + ".svg", { 16, 22, 24, 32, 48, 64, 128, 256 });
}
