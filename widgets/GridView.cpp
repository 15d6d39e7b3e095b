/*
 * Keeps a table view in step with a GridModel whose row and column numbers also count the fixed
 * cells. row_ is kept in the grid's numbering and column_ in the model's, and both outlast a
 * reset: rememberLayout saves the widths and the row's place before it, showReset puts widths, row
 * and visibility back after it. A selection made with the keys is raised from currentChanged, one
 * made with the mouse from the release. setGridModel must come before any call that reads the
 * model.
 */
#include "widgets/GridView.h"

#include "widgets/ItemToolTips.h"
#include "widgets/LiveEditDelegate.h"

#include <QAbstractButton>
#include <QEvent>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionHeader>

#include <algorithm>
#include <utility>

GridView::GridView(QWidget* parent)
    : QTableView(parent) {
    setItemDelegate(new LiveEditDelegate(this));
    ItemToolTips::install(this);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setHighlightSections(false);
    // Long headers wrap rather than vanish behind narrow columns.
    horizontalHeader()->setDefaultAlignment(Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));
    verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
    verticalHeader()->setHighlightSections(false);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Found by its type, as QTableView gives no access to its corner button. When none is found,
    // corner_ stays null and no filter is installed.
    corner_ = findChild<QAbstractButton*>();
    if (corner_)
        corner_->installEventFilter(this);
}

void GridView::setGridModel(GridModel* model) {
    model_ = model;
    setModel(model);
    // Connected after setModel, so the view and its headers handle a reset first, and showReset
    // then sets widths on sections that exist again.
    connect(model, &QAbstractItemModel::modelAboutToBeReset, this, &GridView::rememberLayout);
    connect(model, &QAbstractItemModel::modelReset, this, &GridView::showReset);
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current, const QModelIndex& previous) {
                // showRow moves the current cell for the program, which must not count as the
                // user's choice.
                if (showing_ || !current.isValid())
                    return;
                column_ = current.column();
                row_ = model_->gridRow(current.row());
                // A move within the row only updates column_; with the left button down, the
                // signal waits for the release.
                if (current.row() != previous.row() && !pressed_)
                    emit rowSelected(row_);
            });
}

void GridView::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
    // Saved before the base class handles the press, which may move the current cell and so change
    // row_.
    pressedRow_ = row_;
    QTableView::mousePressEvent(event);
}

void GridView::mouseReleaseEvent(QMouseEvent* event) {
    QTableView::mouseReleaseEvent(event);
    // Clears the flag, and stops when no left press is pending.
    if (!std::exchange(pressed_, false))
        return;
    // A click on a row, chosen before or not; or a press that chose a row
    // and left the rows before its release.
    if (indexAt(event->position().toPoint()).isValid() || row_ != pressedRow_)
        emit rowSelected(row_);
}

void GridView::focusOutEvent(QFocusEvent* event) {
    // A release that never comes (the list disabled under the press) must
    // not keep the keys from opening results.
    pressed_ = false;
    QTableView::focusOutEvent(event);
}

void GridView::refresh() {
    model_->reload();
    fitColumns();
}

void GridView::rememberLayout() {
    widths_.clear();
    for (int col = 0; col < model_->columnCount(); ++col)
        widths_.append(columnWidth(col));
    rowFromTop_ = row_ - topRow();
}

void GridView::showReset() {
    // The header forgets its sections' sizes on a reset.
    if (widths_.size() == model_->columnCount())
        for (int col = 0; col < widths_.size(); ++col)
            setColumnWidth(col, widths_[col]);
    if (row_ >= model_->gridRowCount())
        row_ = model_->gridRowCount() - 1;
    showRow();
    setVisible(model_->isShown());
}

void GridView::setRowKeepingPlace(int row) {
    setRow(row);
    // If row 12 was selected with row 9 at the top, rowFromTop_ is 3; choosing row 20 then asks
    // for row 17 at the top.
    setTopRow(row_ - rowFromTop_);
}

void GridView::fitColumns() {
    // The grid's widths or the cells', but never narrower than the longest
    // word of the header, so every header can be read.
    const QFontMetrics metrics(horizontalHeader()->font());
    const int padding = 2 * style()->pixelMetric(QStyle::PM_HeaderMargin) + 4;
    int headerHeight = metrics.height();
    for (int col = 0; col < model_->columnCount(); ++col) {
        int widestWord = 0;
        const QString header = model_->headerData(col, Qt::Horizontal, Qt::DisplayRole).toString();
        for (const QString& word : header.split(u' ', Qt::SkipEmptyParts))
            widestWord = std::max(widestWord, metrics.horizontalAdvance(word));
        // A wanted width of 60 with a longest word of 70 and a padding of 12 gives 82.
        const int width = std::max(columnWidthWanted(col), widestWord + padding);
        setColumnWidth(col, width);
        // Measures the header wrapped at the width just set; 1000 only leaves room downwards. The
        // tallest header sets the height of them all.
        const QRect wrapped = metrics.boundingRect(QRect(0, 0, width - padding, 1000),
                                                   Qt::TextWordWrap | Qt::AlignCenter, header);
        headerHeight = std::max(headerHeight, wrapped.height());
    }
    horizontalHeader()->setFixedHeight(headerHeight + padding);
    // The vertical header stands for the grid's column 0 and takes its width.
    if (model_->fixedCols() > 0)
        verticalHeader()->setFixedWidth(model_->colWidth(0));
}

int GridView::columnWidthWanted(int col) const {
    if (widestFitted_ == 0)
        return model_->colWidth(model_->gridCol(col));
    // The view measures the rows in view and a sample of the others.
    return std::min(sizeHintForColumn(col), widestFitted_);
}

bool GridView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == corner_ && event->type() == QEvent::Paint) {
        paintCorner(corner_);
        // Stops the button from painting itself over the drawn header.
        return true;
    }
    return QTableView::eventFilter(watched, event);
}

// The corner is the grid's top-left fixed cell, headed like the others.
void GridView::paintCorner(QWidget* corner) {
    QStyleOptionHeader option;
    option.initFrom(corner);
    option.rect = corner->rect();
    option.position = QStyleOptionHeader::OnlyOneSection;
    option.textAlignment = Qt::AlignCenter;
    // The corner may be painted before a model is set.
    option.text = model_ ? model_->cornerText() : QString();
    QPainter painter(corner);
    style()->drawControl(QStyle::CE_Header, &option, &painter, corner);
}

void GridView::setRow(int row) {
    const int fixed = model_->fixedRows();
    // The inner max keeps the upper bound from falling below the lower, which std::clamp requires:
    // with one fixed row and no others, both are 1.
    row_ = std::clamp(row, fixed, std::max(fixed, model_->gridRowCount() - 1));
    showRow();
}

void GridView::setCell(int col, int row) {
    // With one fixed column, the grid's column 3 is the model's column 2; a fixed column becomes
    // 0.
    column_ = std::max(0, col - model_->fixedCols());
    setRow(row);
}

// rowAt gives -1 when no row lies at the top, which then counts as the model's first row.
int GridView::topRow() const { return model_->gridRow(std::max(0, rowAt(0))); }

void GridView::setTopRow(int row) {
    // With one fixed row, grid row 5 is the model's row 4. Rows past the end stop at the last; an
    // empty model gives -1, an invalid index and no scrolling.
    const int first = std::max(row, model_->fixedRows()) - model_->fixedRows();
    const QModelIndex index = model_->index(std::min(first, model_->rowCount() - 1), 0);
    if (index.isValid())
        scrollTo(index, QAbstractItemView::PositionAtTop);
}

void GridView::showRow() {
    showing_ = true;
    // Clamped in a local, so column_ keeps its value through a reset that leaves fewer columns.
    const int column = std::clamp(column_, 0, std::max(0, model_->columnCount() - 1));
    const QModelIndex index = model_->index(row_ - model_->fixedRows(), column);
    if (index.isValid()) {
        // NoUpdate is zero and adds nothing to the flags below, so without row selection only the
        // one cell is selected.
        const auto rows = selectionBehavior() == QAbstractItemView::SelectRows
                              ? QItemSelectionModel::Rows
                              : QItemSelectionModel::NoUpdate;
        selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | rows);
        scrollTo(index);
    }
    showing_ = false;
}
