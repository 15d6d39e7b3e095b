#pragma once

#include "catalogue/Journal.h"
#include "service/ShownCatalogue.h"

#include <QMap>
#include <QWidget>

class JournalModel;
class QComboBox;
class QLabel;
class QPushButton;
class QTableView;

// The class journal as the viewer shows it: above the table, the class
// list joined to the journal of one class, a way to choose or take it off,
// the order of its pupils and which attempts the cells show. A class list
// is remembered per class and joined again whenever that class's journal
// is on show.
class JournalPage : public QWidget {
    Q_OBJECT

public:
    JournalPage(ShownCatalogue& shown, QWidget* parent = nullptr);

    JournalModel* model() const { return model_; }
    QTableView* table() const { return JournalTable; }

    // What the settings keep, set without a change of the user's.
    Attempts attempts() const;
    void setAttempts(Attempts attempts);
    ClassList::Order order() const;
    void setOrder(ClassList::Order order);
    // The class list file of each class ("8В").
    const QMap<QString, QString>& classListFiles() const { return classListFiles_; }
    void setClassListFiles(const QMap<QString, QString>& files);
    // While the results folder is read, the page says so in place of a
    // journal.
    void setFolderBeingRead(bool reading);

private:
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
    QComboBox* ComboBoxJournalAttempts;
    QLabel* LabelJournalWaiting;
    QLabel* JournalLegend;
    QTableView* JournalTable;
    QMap<QString, QString> classListFiles_;
    bool folderBeingRead_ = false;
};
