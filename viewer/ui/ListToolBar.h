#pragma once

#include "service/ShownCatalogue.h"

#include <QWidget>

class QToolButton;

// The buttons over the list of results: read the folder again (F5), the
// four sorts by date and by student, and delete the selected file.
class ListToolBar : public QWidget {
    Q_OBJECT

public:
    explicit ListToolBar(QWidget* parent = nullptr);

    QToolButton* reshowButton() const { return SBReshowAll; }
    QToolButton* deleteButton() const { return SBDelFile; }

signals:
    void reshowAll();
    void sortChosen(const ShownCatalogue::Sort& sort);
    void deleteChosen();

private:
    QToolButton* SBReshowAll;
    QToolButton* SBSortAllBydate;
    QToolButton* SBSortFilesByDT;
    QToolButton* SBSortByTerminalDwn;
    QToolButton* SBSortByTerminalUp;
    QToolButton* SBDelFile;
};
