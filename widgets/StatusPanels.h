#pragma once

#include <QObject>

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

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* hint_;
    QLabel* version_;
};
