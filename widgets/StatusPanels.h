#pragma once

#include <QObject>
#include <QString>

class QLabel;
class QMainWindow;

// The status bar of the programs' windows: a first panel showing the hint of
// the control under the mouse, a second one with the version line.
class StatusPanels : public QObject {
    Q_OBJECT

public:
    StatusPanels(QMainWindow* window, const QString& versionLine);

    QLabel* hint() const { return hint_; }
    QLabel* version() const { return version_; }

    // A note that the first panel shows whenever no hint is over it, until
    // another note replaces it; empty text takes it away. The panel's
    // tool-tip holds it whole, for when the panel is too narrow.
    void setNote(const QString& note);
    const QString& note() const { return note_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* hint_;
    QLabel* version_;
    QString note_;
};
