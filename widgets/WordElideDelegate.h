#pragma once

#include <QStyledItemDelegate>

// Cells whose text is a title: where the column is too narrow for it, the
// title is cut after its last whole word that fits, with "…" (see
// elideAtWord), rather than in the middle of a word. One line a row keeps
// a long list even and quick to scan; the whole title is the cell's
// tool-tip (CutCellToolTips).
class WordElideDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    // The text the cell shows within the option's rectangle.
    QString shownText(const QStyleOptionViewItem& option, const QModelIndex& index) const;
};
