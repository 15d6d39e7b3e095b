#include "widgets/Shortcuts.h"

#include <QAbstractButton>
#include <QAction>
#include <QKeyEvent>

namespace {

// Runs a command for the keys pressed while its widget has the focus. A key
// press, unlike a shortcut, reaches the widget only when it has the focus,
// and before the widget's own handling of the key.
class FocusedKeys : public QObject {
public:
    FocusedKeys(QWidget* widget, QList<QKeySequence> keys, std::function<void()> command)
        : QObject(widget)
        , keys_(std::move(keys))
        , command_(std::move(command)) {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const auto* press = static_cast<QKeyEvent*>(event);
        // Enter on the number pad counts as Enter.
        const QKeyCombination keys(press->modifiers() & ~Qt::KeypadModifier, Qt::Key(press->key()));
        if (!keys_.contains(QKeySequence(keys)))
            return false;
        command_();
        return true;
    }

private:
    QList<QKeySequence> keys_;
    std::function<void()> command_;
};

} // namespace

QString Shortcuts::hintWithKeys(const QString& hint, const QKeySequence& keys) {
    return hint + QStringLiteral(" (") + keys.toString(QKeySequence::NativeText) + u')';
}

void Shortcuts::nameInToolTip(QWidget* widget, const QKeySequence& keys) {
    widget->setToolTip(hintWithKeys(widget->toolTip(), keys));
}

void Shortcuts::assign(QAction* action, const QKeySequence& keys) {
    action->setShortcut(keys);
    action->setToolTip(hintWithKeys(action->toolTip(), keys));
}

void Shortcuts::assign(QAbstractButton* button, const QKeySequence& keys) {
    button->setShortcut(keys);
    nameInToolTip(button, keys);
}

void Shortcuts::whileFocused(QWidget* widget, const QList<QKeySequence>& keys,
                             const std::function<void()>& command) {
    new FocusedKeys(widget, keys, command);
}
