#include "widgets/Colours.h"

#include <QWidget>

namespace {

void setRoles(QWidget* widget, std::initializer_list<QPalette::ColorRole> roles,
              const QColor& colour) {
    QPalette palette = widget->palette();
    for (QPalette::ColorRole role : roles)
        palette.setColor(role, colour);
    widget->setPalette(palette);
}

} // namespace

void Colours::setText(QWidget* widget, const QColor& colour) {
    setRoles(widget, {QPalette::WindowText, QPalette::Text}, colour);
}

void Colours::setBar(QWidget* bar, const QColor& colour) {
    setRoles(bar, {QPalette::Highlight}, colour);
}
