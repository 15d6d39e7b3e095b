#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>

#include <functional>

class QAbstractButton;
class QAction;
class QWidget;

// Keyboard shortcuts of the windows' commands, named in their tool-tips as
// "Открыть (Ctrl+O)" so that a teacher finds them by pointing at a button.
namespace Shortcuts {

// The hint followed by the keys, as the tool-tips show it.
QString hintWithKeys(const QString& hint, const QKeySequence& keys);
// Adds the keys to the widget's tool-tip.
void nameInToolTip(QWidget* widget, const QKeySequence& keys);

// The action's shortcut, working wherever its window has the focus.
void assign(QAction* action, const QKeySequence& keys);
// Keys that click the button, wherever its window has the focus.
void assign(QAbstractButton* button, const QKeySequence& keys);
// Keys that run command only while widget itself has the focus.
void whileFocused(QWidget* widget, const QList<QKeySequence>& keys,
                  const std::function<void()>& command);

} // namespace Shortcuts
