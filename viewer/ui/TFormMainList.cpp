// The list of results beyond its filters: sorting by a column's header, the
// sort shown on the header, and a word in place of an empty list.

#include "viewer/ui/ResultListModel.h"
#include "viewer/ui/TFormMain.h"
#include "widgets/GridView.h"

#include <QHeaderView>
#include <QLabel>

void TFormMain::sortByHeader(int column) {
    if (column < 0 || column >= int(ResultListModel::columns().size()))
        return;
    const SortKey key = ResultListModel::sortKeyOf(column);
    const bool again = shownSort_.key == key && shownSort_.order == Order::Up;
    sortShown({key, again ? Order::Down : Order::Up});
}

void TFormMain::showListState() {
    SGFiles->horizontalHeader()->setSortIndicator(
        ResultListModel::columnOf(shownSort_.key),
        shownSort_.order == Order::Up ? Qt::AscendingOrder : Qt::DescendingOrder);
    const bool empty = MyFilteredWFL.Count() == 0;
    ListEmptyNote->setText(MyWFL.Count() == 0
                               ? QStringLiteral("В папке результатов нет файлов *.rsl")
                               : QStringLiteral("Нет результатов, подходящих под фильтры"));
    ListEmptyNote->setVisible(empty);
}
