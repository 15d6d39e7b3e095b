#pragma once

#include <QWidget>

class QAction;
class QLabel;
class QHBoxLayout;
class QToolButton;

// The ribbon of the programs: its caption on top, the application menu
// button, the tab "Главная" with captioned groups of large buttons, and the
// help button at the right.
class RibbonBar : public QWidget {
    Q_OBJECT

public:
    explicit RibbonBar(const QString& caption, QWidget* parent = nullptr);

    QString caption() const;
    void setCaption(const QString& caption);

    void addGroup(const QString& title, const QList<QAction*>& actions);

    QToolButton* applicationMenuButton() const { return menuButton_; }
    QToolButton* helpButton() const { return helpButton_; }

signals:
    void helpButtonClicked();

private:
    QLabel* caption_;
    QToolButton* menuButton_;
    QToolButton* helpButton_;
    QHBoxLayout* groups_;
};
