// Saving a chart as a picture, for the windows that show charts.
#pragma once

#include <QString>

class Messages;
class QChartView;
class QWidget;

// The file a chart is saved to and the format chosen for it.
struct ChartFile {
    QString name; // empty when cancelled
    bool svg = false;
};

// Asks for the file a chart is saved to, offering `proposed`, in the folder
// used last; the filter chosen decides the format.
ChartFile askchartname(QWidget* owner, const QString& proposed);
// `name` with the extension of the chosen format in place of an image
// extension it may have.
QString withextension(QString name, bool svg);
// Writes the chart as the view shows it: SVG when the name ends in ".svg",
// else PNG. SVG text keeps its size on the screen, on an opaque background.
// False, said through `messages`, when it could not be written.
bool writechartfile(QChartView* view, const QString& path, Messages& messages);
