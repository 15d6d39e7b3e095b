/*
 * Builds and styles small widgets for the viewer: a named plain-text label, a hint set in two
 * places at once, and the look of a result grid.
 */
#include "viewer/ui/ViewerParts.h"

#include "widgets/Fonts.h"
#include "widgets/GridView.h"
#include "widgets/Named.h"
#include "widgets/PlainText.h"

#include <QHeaderView>
#include <QLabel>

namespace ViewerParts {

QLabel* label(const char* name, const QString& text, QWidget* parent, bool bold) {
    auto* l = named(PlainText::label(text, parent), name);
    if (bold)
        l->setFont(tahoma(8, true));
    return l;
}

void setHint(QWidget* widget, const QString& hint) {
    widget->setToolTip(hint);
    widget->setStatusTip(hint);
}

void styleResultGrid(GridView* view, const char* name) {
    named(view, name);
    view->setFont(tahomaPixels(13)); // the 15-pixel cell height of the grid's design
    view->verticalHeader()->setDefaultSectionSize(22);
    // GridView::showReset sets the visibility again from the model after each reset.
    view->hide();
}

} // namespace ViewerParts
