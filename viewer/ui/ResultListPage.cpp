/*
 * A click on a header goes through sortByHeader to the model's sort, and the model's reset comes
 * back through showListState to the header's arrow and the note. The page keeps no sort or row
 * count of its own: both are read from the shown catalogue each time, so header and note also
 * follow resets that no click caused. Until the first reset the note stays hidden and empty.
 */
#include "viewer/ui/ResultListPage.h"

#include "viewer/ui/FilterPanel.h"
#include "viewer/ui/ListToolBar.h"
#include "viewer/ui/ResultListModel.h"
#include "viewer/ui/ViewerParts.h"
#include "widgets/CutCellToolTips.h"
#include "widgets/EventGuard.h"
#include "widgets/GridView.h"
#include "widgets/Named.h"
#include "widgets/PlainText.h"
#include "widgets/WordElideDelegate.h"

#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QVBoxLayout>

ResultListPage::ResultListPage(ShownCatalogue& shown, QWidget* parent)
    : QWidget(parent)
    , shown_(shown) {
    setObjectName(QStringLiteral("TabSheetAllTests"));
    auto* tools = named(new QWidget(this), "PanelToolsFiles");
    auto* toolsLayout = new QVBoxLayout(tools);
    toolsLayout->setContentsMargins(2, 2, 2, 2);
    tools_ = new ListToolBar(tools);
    toolsLayout->addWidget(tools_);
    filters_ = new FilterPanel(tools);
    toolsLayout->addWidget(filters_);

    SGFiles = new GridView(this);
    filesModel_ = new ResultListModel(shown_, SGFiles);
    SGFiles->setGridModel(filesModel_);
    ViewerParts::styleResultGrid(SGFiles, "SGFiles");
    // Room for a long lesson's title; a longer one is cut after a whole
    // word, its tool-tip whole.
    SGFiles->setColumnsFittedToContents(240);
    for (const int title : {ResultListModel::Lesson, ResultListModel::Section})
        SGFiles->setItemDelegateForColumn(title, new WordElideDelegate(SGFiles));
    SGFiles->horizontalHeader()->setSectionsClickable(true);
    SGFiles->horizontalHeader()->setSortIndicatorShown(true);
    SGFiles->setTabKeyNavigation(false); // Tab leaves the read-only list for the filters
    CutCellToolTips::install(SGFiles);
    ListEmptyNote = named(PlainText::label({}, this), "ListEmptyNote");
    ListEmptyNote->setAlignment(Qt::AlignCenter);
    ListEmptyNote->setWordWrap(true);
    ListEmptyNote->setMargin(12);
    ListEmptyNote->hide();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tools);
    layout->addWidget(SGFiles, 1);
    layout->addWidget(ListEmptyNote);
    layout->addStretch(0);

    connect(SGFiles->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int column) { guarded([&] { sortByHeader(column); }); });
    connect(filesModel_, &QAbstractItemModel::modelReset, this, &ResultListPage::showListState);
}

// The header's length is the sum of its sections, not the part in view. The scroll bar's hint is
// counted even while no bar is drawn, and the frame twice for its two edges.
int ResultListPage::columnsWidth() const {
    return SGFiles->verticalHeader()->width() + SGFiles->horizontalHeader()->length() +
           SGFiles->verticalScrollBar()->sizeHint().width() + 2 * SGFiles->frameWidth();
}

void ResultListPage::sortByHeader(int column) {
    // The range is checked before the cast to Column below.
    if (column < 0 || column >= ResultListModel::ColumnCount)
        return;
    // Read before sorting, which replaces it. With Mark sorted up, a click on Mark sorts it down
    // and the next one up again; a click on another column starts upwards.
    const ShownCatalogue::Sort now = shown_.sort();
    const bool again = now.key == ResultListModel::sortKeyOf(ResultListModel::Column(column)) &&
                       now.order == ShownCatalogue::Order::Up;
    filesModel_->sort(column, again ? Qt::DescendingOrder : Qt::AscendingOrder);
    emit sorted();
}

void ResultListPage::showListState() {
    const ShownCatalogue::Sort sort = shown_.sort();
    // Setting the indicator does not emit sectionClicked, so this never leads back into
    // sortByHeader.
    SGFiles->horizontalHeader()->setSortIndicator(
        ResultListModel::columnOf(sort.key),
        sort.order == ShownCatalogue::Order::Up ? Qt::AscendingOrder : Qt::DescendingOrder);
    // Count() is taken before the filters and rowCount() after them: 40 results with none let
    // through give the second text.
    ListEmptyNote->setText(shown_.catalogue().Count() == 0
                               ? QStringLiteral("В папке результатов нет файлов *.rsl")
                               : QStringLiteral("Нет результатов, подходящих под фильтры"));
    ListEmptyNote->setVisible(shown_.rowCount() == 0);
}
