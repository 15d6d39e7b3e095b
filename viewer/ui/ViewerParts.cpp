#include "viewer/ui/ViewerParts.h"

#include "common/widgets/Fonts.h"
#include "common/widgets/Named.h"
#include "common/widgets/StringGridView.h"

#include <QHeaderView>
#include <QLabel>

namespace ViewerParts {

QLabel* label(const char* name, const QString& text, QWidget* parent, bool bold) {
    auto* l = named(new QLabel(text, parent), name);
    if (bold)
        l->setFont(tahoma(8, true));
    return l;
}

StringGridView* resultGrid(const char* name, QWidget* parent) {
    auto* grid = named(new StringGridView(parent), name);
    grid->setFont(tahomaPixels(13)); // the 15-pixel cell height of the grid's design
    grid->verticalHeader()->setDefaultSectionSize(22);
    grid->grid().setColWidth(0, 48);
    grid->hide();
    return grid;
}

} // namespace ViewerParts
