/*
 * Turns a cell counted from 1 into a point of the grid's viewport and sends mouse events there.
 */
#include "tests/support/GridClicks.h"

#include "widgets/GridView.h"

#include <QTest>

namespace {

QPoint cellCentre(GridView* view, int row, int col) {
    // Runs the event loop, so a pending layout is done before visualRect is read.
    QTest::qWait(10);
    // The model counts from 0: cell 1, 1 is index 0, 0.
    return view->visualRect(view->model()->index(row - 1, col - 1)).center();
}

} // namespace

void clickCell(GridView* view, int row, int col) {
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cellCentre(view, row, col));
}

void doubleClickCell(GridView* view, int row, int col) {
    const QPoint centre = cellCentre(view, row, col);
    // The press of a real double click comes first.
    QTest::mousePress(view->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, centre);
}
