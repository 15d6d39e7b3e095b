#pragma once

#include "catalogue/Journal.h"
#include "service/ShownCatalogue.h"
#include "viewer/ui/FiguresPage.h"

#include <QMap>

class JournalModel;
class QAction;
class QComboBox;
class QMenu;
class QLabel;
class QPushButton;
class QTableView;

// The class journal as the viewer shows it: above the table, the class
// list joined to the journal of one class, a way to choose or take it off,
// the order of its pupils and which attempts the cells, the means and the
// school's figures are over. A class list is remembered per class and
// joined again whenever that class's journal is on show.
class JournalPage : public FiguresPage {
    Q_OBJECT

public:
    JournalPage(ShownCatalogue& shown, QWidget* parent = nullptr);

    JournalModel* model() const { return model_; }
    QTableView* table() const { return JournalTable; }

    std::optional<Report> report(const ReportScope& within) const override;
    QString notReady() const override;
    // The order of a class list's pupils, and the class list file of each
    // class ("8В").
    void readSettings(const IniFile& ini) override;
    void writeSettings(IniFile& ini) const override;
    void setCounting(Attempts counting) override;

    ClassList::Order order() const;
    // While the results folder is read, the page says so in place of a
    // journal.
    void setFolderBeingRead(bool reading);

signals:
    // A double click on a cell of marks: the latest of its results.
    void resultChosen(const QString& file);
    // "Карточка ученика" of a row's menu: the row's latest result, empty
    // for a pupil of the class list without one, and the row's name.
    void pupilCardChosen(const QString& latestFile, const QString& name);

protected:
    QString titleOf(const QVariant& whose) const override;
    // The basis line waits while the journal is off show: it is told again.
    void showEvent(QShowEvent* event) override;
    void clearFigures() override {}
    void showWhole(const QVariant&, const QVariant&) override {}

private:
    void setOrder(ClassList::Order order);
    void setClassListFiles(const QMap<QString, QString>& files);
    // The class, and which results the journal's figures are over.
    void showJournalState();
    void JournalTableContextPopup(const QPoint& at);
    // The file remembered for the class, whatever the case it is named in.
    QString classListFile(const QString& className) const;
    void SBClassListClick();
    void SBClassListOffClick();
    void showClassList();
    void showWaiting(int done, int total);
    void showLegend();

    ShownCatalogue& shown_;
    JournalModel* model_;
    QPushButton* SBClassList;
    QPushButton* SBClassListOff;
    QLabel* LabelClassList;
    QComboBox* ComboBoxJournalOrder;
    QLabel* LabelJournalWaiting;
    QLabel* JournalLegend;
    QTableView* JournalTable;
    QMenu* JournalMenu;
    QAction* ActionPupilCard;
    QMap<QString, QString> classListFiles_;
    bool folderBeingRead_ = false;
};
