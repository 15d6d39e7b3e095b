#pragma once

class QIcon;
class QPixmap;

// Whether a picture shows something: at least a third of its pixels painted
// and more than two colours among them, so a blank, a failed render or a
// flat square all fail.
bool showsAPicture(const QPixmap& picture);
// A window's icon, drawn sharp at a title bar's and a task bar's sizes.
bool isAProgramIcon(const QIcon& icon);
