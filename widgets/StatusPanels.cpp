/*
 * Puts two labels into a main window's status bar and catches the window's status-tip events to
 * fill the first. The note is kept in note_, apart from the label, so that a passing hint can
 * cover it and it can come back.
 */
#include "widgets/StatusPanels.h"

#include "widgets/PlainText.h"

#include <QEvent>
#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>
#include <QStatusTipEvent>

StatusPanels::StatusPanels(QMainWindow* window, const QString& versionLine)
    : QObject(window)
    , hint_(PlainText::label({}, window))
    , version_(PlainText::label(versionLine, window)) {
    hint_->setObjectName(QStringLiteral("StatusHint"));
    hint_->setMinimumWidth(300);
    version_->setObjectName(QStringLiteral("StatusVersion"));
    version_->setMinimumWidth(250);
    window->statusBar()->setObjectName(QStringLiteral("StatusBar1"));
    window->statusBar()->addWidget(hint_);
    window->statusBar()->addPermanentWidget(version_);
    window->installEventFilter(this);
}

bool StatusPanels::eventFilter(QObject* watched, QEvent* event) {
    // The hint goes to the first panel; the status bar keeps its other panels
    // instead of showing the hint across them.
    if (event->type() == QEvent::StatusTip) {
        const QString tip = static_cast<QStatusTipEvent*>(event)->tip();
        // Qt sends an empty tip when the mouse leaves a control; the note then returns.
        hint_->setText(tip.isEmpty() ? note_ : tip);
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void StatusPanels::setNote(const QString& note) {
    note_ = note;
    hint_->setText(note);
    // The label is plain text, but a tool-tip guesses at HTML, so the note is converted for it.
    hint_->setToolTip(PlainText::asWritten(note));
}
