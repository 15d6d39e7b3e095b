/*
 * Shows the tool-tips of a view's cells, and of a table's headers, as plain text. install puts one
 * filter on all the viewports concerned; on a tool-tip event the filter asks tipAt for the model's
 * text and the rectangle it belongs to. Without a text the event goes on to its usual receiver.
 */
#include "widgets/ItemToolTips.h"

#include "widgets/PlainText.h"

#include <QAbstractItemView>
#include <QHeaderView>
#include <QHelpEvent>
#include <QTableView>
#include <QToolTip>

namespace {

// Answers the tool-tip events of the view's own viewport and of its headers
// before the view does, as the view would but with the text as written.
class Filter : public QObject {
public:
    explicit Filter(QAbstractItemView* view)
        : QObject(view)
        , view_(view) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::ToolTip)
            return false;
        const auto* help = static_cast<QHelpEvent*>(event);
        // The cast holds because install puts the filter on viewports only, and those are widgets.
        auto* area = static_cast<QWidget*>(watched);
        const auto [text, rect] = tipAt(area, help->pos());
        if (text.isEmpty())
            return false; // the view's own tool-tip, if it has one
        // The tip disappears once the pointer leaves the rectangle, which is in the area's own
        // coordinates.
        QToolTip::showText(help->globalPos(), PlainText::asWritten(text), area, rect);
        return true;
    }

private:
    std::pair<QString, QRect> tipAt(QWidget* area, QPoint pos) const {
        if (area == view_->viewport()) {
            const QModelIndex index = view_->indexAt(pos);
            return {index.data(Qt::ToolTipRole).toString(), view_->visualRect(index)};
        }
        // An area other than the view's viewport is a header's viewport, whose parent is the
        // header.
        auto* header = static_cast<QHeaderView*>(area->parentWidget());
        const int section = header->logicalIndexAt(pos);
        // Beyond the last section the index is -1.
        if (section < 0 || !header->model())
            return {};
        // Allows for scrolling: a column now at 120 and 80 wide gives a rectangle from 120 to 200
        // over the header's full height.
        const int at = header->sectionViewportPosition(section);
        const int size = header->sectionSize(section);
        const QRect rect = header->orientation() == Qt::Horizontal
                               ? QRect(at, 0, size, area->height())
                               : QRect(0, at, area->width(), size);
        return {
            header->model()->headerData(section, header->orientation(), Qt::ToolTipRole).toString(),
            rect};
    }

    QAbstractItemView* view_;
};

} // namespace

void ItemToolTips::install(QAbstractItemView* view) {
    // One filter serves all the viewports, and the view, its parent, deletes it.
    auto* filter = new Filter(view);
    view->viewport()->installEventFilter(filter);
    if (auto* table = qobject_cast<QTableView*>(view))
        for (QHeaderView* header : {table->horizontalHeader(), table->verticalHeader()})
            header->viewport()->installEventFilter(filter);
}
