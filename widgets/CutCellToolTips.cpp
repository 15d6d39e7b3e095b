/*
 * Shows a cell's whole text as a tool-tip when the text is wider than the cell's room. install
 * puts a filter on the view's viewport, and the filter answers the tool-tip events there from the
 * model's display text.
 */
#include "widgets/CutCellToolTips.h"

#include "widgets/CellText.h"
#include "widgets/PlainText.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QToolTip>

namespace {

class Filter : public QObject {
public:
    explicit Filter(QAbstractItemView* view)
        : QObject(view)
        , view_(view) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::ToolTip || watched != view_->viewport())
            return false;
        const auto* help = static_cast<QHelpEvent*>(event);
        const QModelIndex index = view_->indexAt(help->pos());
        const QString text = index.data(Qt::DisplayRole).toString();
        const QRect cell = view_->visualRect(index);
        // A text exactly as wide as the room counts as whole. Off the cells the index is invalid,
        // and a tip still showing is hidden.
        if (index.isValid() && CellText::width(view_->font(), text) > CellText::room(view_, cell))
            QToolTip::showText(help->globalPos(), PlainText::asWritten(text), view_->viewport(),
                               cell);
        else
            QToolTip::hideText();
        // Handled even when nothing is shown, so the event does not go on to the view.
        return true;
    }

private:
    QAbstractItemView* view_;
};

} // namespace

void CutCellToolTips::install(QAbstractItemView* view) {
    // The view is the filter's parent and deletes it.
    view->viewport()->installEventFilter(new Filter(view));
}
