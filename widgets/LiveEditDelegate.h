#pragma once

#include <QStyledItemDelegate>

// A cell editor whose every change of text is written to the model at once,
// not when the editor closes: the document never lags behind what the user
// sees, so a save, a close or an open made while the editor is still open
// neither loses the typed text nor goes past the unsaved-changes question.
class LiveEditDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    // The model's echo of the editor's own text leaves the editor alone, so
    // the cursor stays where the user is typing.
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
};
