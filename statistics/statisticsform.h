// The Statistics window: a brewer's history in charts, one chart per page.
// It holds the figures it was last filled with, never the records.
#pragma once

#include <QMainWindow>

#include <array>
#include <functional>

#include "records/recordlist.h"

class BrewLogModel;
class Messages;
class QAction;
class QChartView;
class QStackedWidget;
class QTabWidget;
struct FormatSettings;

class StatisticsForm : public QMainWindow {
    Q_OBJECT
public:
    // `fs` and `messages` must outlive the window; the main window owns them.
    StatisticsForm(const FormatSettings& fs, Messages& messages, QWidget* parent = nullptr);

    // Works the charts out again from the record list.
    void fill(const RecordList& list, bool MetricUnits);
    // Follows the brew log: while the window is shown, the charts are worked
    // out again after every change to its brews, in the units `metric`
    // gives; and when it is shown again. `model` must outlive the window.
    void watch(const BrewLogModel& model, std::function<bool()> metric);
    // Works the charts out again from the brew log it watches.
    void refill();

    // The pages, in order; each one shows a chart or, when there is nothing
    // to draw, a note saying so.
    enum Page { periodspage, alcoholpage, kitspage, scorespage, temperaturepage, pagecount };
    QTabWidget* statpages = nullptr;
    // The chart of a page, or null when the page shows its note.
    QChartView* chartview(int page) const;

    // Writes the chart of the current page to `path`: SVG when the name ends
    // in ".svg", else PNG. Failures are shown through the messages.
    bool savechart(const QString& path);
    // Asks for the file a chart is saved to, offering `proposed`; empty when
    // cancelled. Tests replace it.
    std::function<QString(QWidget* owner, const QString& proposed)> choosechartname;

    QAction* Savechartas1 = nullptr;
    QAction* Close1 = nullptr;

public slots:
    void Savechartas1Click();
    void statpagesChange(int index);

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void createmenus();

    const FormatSettings& fs_;
    Messages& messages_;
    std::array<QStackedWidget*, pagecount> stacks_ {};
    std::function<void()> rebuild_; // draws the charts from the last figures
    const BrewLogModel* brews_ = nullptr;
    std::function<bool()> metric_;
};
