#pragma once

#include "service/ShownCatalogue.h"

#include <QWidget>

class FilterPanel;
class GridView;
class ListToolBar;
class QLabel;
class ResultListModel;

// The list of results with its buttons and filters above it, and, when it
// has no rows, why: no result in the folder, or none through the filters.
// A click on a column's header sorts by it; again, the other way.
class ResultListPage : public QWidget {
    Q_OBJECT

public:
    ResultListPage(ShownCatalogue& shown, QWidget* parent = nullptr);

    ListToolBar* tools() const { return tools_; }
    FilterPanel* filters() const { return filters_; }
    GridView* grid() const { return SGFiles; }
    // As wide as the list's columns want, with its row numbers and scroll bar.
    int columnsWidth() const;

signals:
    // The teacher sorted the list by a column's header.
    void sorted();

private:
    void sortByHeader(int column);
    // The sort on the header, and why an empty list is empty.
    void showListState();

    ShownCatalogue& shown_;
    ListToolBar* tools_;
    FilterPanel* filters_;
    GridView* SGFiles;
    ResultListModel* filesModel_;
    QLabel* ListEmptyNote;
};
