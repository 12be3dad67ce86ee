/*
 * Paints the grid's heading row from the grid's own row-0 texts and cell formats, and turns mouse
 * presses and releases into sort requests. paintSection lets the style draw a bare section, then
 * paints the format's brush, the heading shortened to fit and, on the sort column, a triangle. A
 * press or double click records the button and column, or marks a border drag; the release
 * compares these and calls the grid's headerClicked. headingWidthNeeded uses the same margins and
 * arrow size as painting, so a section of that width shows the heading whole.
 */
#include "mainform/tsortgridheader.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionHeader>

#include "mainform/tsortgrid.h"

namespace {

constexpr int textMargin = 4;
constexpr int arrowWidth = 9;
constexpr int arrowHeight = 5;

void drawarrow(QPainter* painter, const QRect& area, bool up, const QColor& color)
{
    // The arrow ends textMargin inside the section: for a section whose right() is 99, left = 99 -
    // 4 - 9 + 1 = 87 and the arrow spans 87 to 96.
    int left = area.right() - textMargin - arrowWidth + 1;
    int top = area.center().y() - arrowHeight / 2;
    QPolygon arrow;
    if (up)
        arrow << QPoint(left, top + arrowHeight) << QPoint(left + arrowWidth, top + arrowHeight)
              << QPoint(left + arrowWidth / 2, top);
    else
        arrow << QPoint(left, top) << QPoint(left + arrowWidth, top)
              << QPoint(left + arrowWidth / 2, top + arrowHeight);
    // save and restore keep the antialiasing, pen and brush from reaching the rest of the
    // section's painting.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(color);
    painter->drawPolygon(arrow);
    painter->restore();
}

} // namespace

TSortGridHeader::TSortGridHeader(TSortGrid* grid)
    : QHeaderView(Qt::Horizontal, grid)
    , m_grid(grid)
{
    setObjectName("gridheader");
    // Clicks are ours: the base class would select the column.
    setSectionsClickable(false);
    setSectionsMovable(false);
    setHighlightSections(false);
    setSectionResizeMode(QHeaderView::Interactive);
    setMinimumSectionSize(0);
    setDefaultSectionSize(64);
    setDefaultAlignment(Qt::AlignLeft | Qt::AlignTop);
    // A right click on a heading sorts; it opens no menu.
    setContextMenuPolicy(Qt::PreventContextMenu);
}

QString TSortGridHeader::shortened(const QString& text, const QFontMetrics& metrics, int width)
{
    if (metrics.horizontalAdvance(text) <= width)
        return text;
    // The longest start of the text that still fits with "..": binary search.
    qsizetype low = 0;
    qsizetype high = text.size();
    while (low < high) {
        // Rounding up keeps mid above low, so low = mid always makes progress: with low 3 and high
        // 4, mid is 4, not 3. low is always a length known to fit, or 0.
        qsizetype mid = (low + high + 1) / 2;
        if (metrics.horizontalAdvance(text.left(mid) + QStringLiteral("..")) <= width)
            low = mid;
        else
            high = mid - 1;
    }
    // When ".." alone is wider than width, low stays 0 and the result is "..", never empty.
    return text.left(low) + QStringLiteral("..");
}

int TSortGridHeader::headingWidthNeeded(const QString& heading) const
{
    const QFont font = m_grid->cellFormat(0, 0, false).Font;
    // Two margins around the text, one between text and arrow, the arrow and one pixel: a 30-pixel
    // heading needs 30 + 12 + 9 + 1 = 52.
    return QFontMetrics(font).horizontalAdvance(heading) + 3 * textMargin + arrowWidth + 1;
}

void TSortGridHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    if (!rect.isValid())
        return;
    QStyleOptionHeader option;
    initStyleOptionForIndex(&option, logicalIndex);
    option.rect = rect;
    // Text and sort indicator are cleared so the style draws only the section's frame and
    // background; this method paints both itself.
    option.text.clear();
    option.sortIndicator = QStyleOptionHeader::None;
    style()->drawControl(QStyle::CE_HeaderSection, &option, painter, this);

    TFormatOptions format = m_grid->cellFormat(logicalIndex, 0, false);
    // The brush is painted only when it differs from the button colour the style has already
    // drawn, one pixel inside so the frame stays visible.
    if (format.Brush != QBrush(palette().color(QPalette::Button)))
        painter->fillRect(rect.adjusted(1, 1, -1, -1), format.Brush);

    bool sorted = logicalIndex == m_grid->SortCol();
    QRect textArea = rect.adjusted(textMargin, 2, -textMargin, -2);
    // Only the sort column gives up room for the arrow and its gap.
    if (sorted)
        textArea.setRight(textArea.right() - arrowWidth - textMargin);
    if (!format.HideText && textArea.width() > 0) {
        painter->save();
        painter->setFont(format.Font);
        painter->setPen(format.FontColor);
        QString text = shortened(m_grid->Cells(logicalIndex, 0), QFontMetrics(format.Font), textArea.width());
        painter->drawText(textArea, int(qtalignment(format)), text);
        painter->restore();
    }
    // Sections of 17 pixels or less get no arrow, as it would not fit between the margins.
    if (sorted && rect.width() > arrowWidth + 2 * textMargin)
        drawarrow(painter, rect, m_grid->SortDirection() == sdAscending, format.FontColor);
}

// The same test the base class makes before it starts a border drag.
bool TSortGridHeader::onBorder(int x) const
{
    int col = logicalIndexAt(x);
    if (col < 0)
        return false;
    // The grip margin either side of a boundary counts as border, but not the left edge of the
    // first visual section, which has no column before it to resize.
    int grip = style()->pixelMetric(QStyle::PM_HeaderGripMargin, nullptr, this);
    int start = sectionViewportPosition(col);
    bool atLeft = x < start + grip && visualIndex(col) > 0;
    bool atRight = x > start + sectionSize(col) - grip;
    return atLeft || atRight;
}

void TSortGridHeader::noteTheButtonWentDown(QMouseEvent* event)
{
    int x = event->position().toPoint().x();
    m_pressButton = event->button();
    // A left press on a border starts a resize, so m_pressCol becomes -1 and the release can never
    // count as a click.
    m_borderDrag = event->button() == Qt::LeftButton && onBorder(x);
    m_pressCol = m_borderDrag ? -1 : logicalIndexAt(x);
}

void TSortGridHeader::mousePressEvent(QMouseEvent* event)
{
    noteTheButtonWentDown(event);
    // The base class still runs so it can start the border resize.
    QHeaderView::mousePressEvent(event);
}

// The second click of a double click is a click of its own.
void TSortGridHeader::mouseDoubleClickEvent(QMouseEvent* event)
{
    noteTheButtonWentDown(event);
    QHeaderView::mouseDoubleClickEvent(event);
}

void TSortGridHeader::mouseReleaseEvent(QMouseEvent* event)
{
    // The base class runs first to finish any resize; the press state is reset on every release,
    // so a release with no recorded press sees -1 and sorts nothing.
    QHeaderView::mouseReleaseEvent(event);
    int col = logicalIndexAt(event->position().toPoint().x());
    // Press and release must be in the same column with the same button: pressing in column 2 and
    // releasing in column 3 sorts nothing.
    bool click = !m_borderDrag && col >= 0 && col == m_pressCol && event->button() == m_pressButton;
    m_pressCol = -1;
    m_borderDrag = false;
    // Other buttons, such as the middle one, never sort.
    if (click && (event->button() == Qt::LeftButton || event->button() == Qt::RightButton))
        m_grid->headerClicked(col, event->button());
}
