#pragma once

#include "editor/ui/OfferedFileName.h"
#include "formats/RecentFilesList.h"
#include "formats/TMyClassTableKind.h"

#include <QMainWindow>

class QAction;
class QComboBox;
class QMenu;
class RibbonBar;
class StatusPanels;
class StringGridView;
class TAboutDLG;

// The class-list editor's window: a class file's number, letter and students,
// edited in a grid, with the recently used files at hand.
class TFormTable : public QMainWindow {
    Q_OBJECT

public:
    // The settings and recent-files files are read now and written at close.
    TFormTable(const QString& settingsFile, const QString& recentFile, QWidget* parent = nullptr);
    ~TFormTable() override;

    void setAboutBox(TAboutDLG* about) { about_ = about; }

    // Unsaved changes, marked in the title bar.
    bool boFlagEdit() const { return boFlagEdit_; }
    void setFlagEdit(bool edited);

    // What the window holds, for whoever drives it.
    const QString& currentFile() const { return curFN; }
    const TMyClassTableKind& classTable() const { return MyClassTable; }

    void LoadMyFile(const QString& fn);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void ActionFileNewExecute();
    void ActionFileOpenExecute();
    void ActionFileSaveAsExecute();
    void ActionFileSaveExecute();
    void ActionAddRecordExecute();
    void ActionRecordInsertExecute();
    void ActionRecordDelExecute();
    void ActionExitExecute() { close(); }
    void ActionMoveUpExecute();
    void ActionMoveDownExecute();
    void RecentItemClick(const QString& fileName, int index);
    void RibbonFormTableHelpButtonClick();
    void CBMyClassChange();
    void CBMyClassLiteraChange();
    void SGTableDblClick();
    void SGTableSetEditText(int ACol, int ARow, const QString& Value);

    RibbonBar* RibbonFormTable;
    QAction* ActionFileNew;
    QAction* ActionFileOpen;
    QAction* ActionFileSaveAs;
    QAction* ActionFileSave;
    QAction* ActionRecentFiles;
    QAction* ActionAddRecord;
    QAction* ActionRecordInsert;
    QAction* ActionRecordDel;
    QAction* ActionExit;
    QAction* ActionMoveUp;
    QAction* ActionMoveDown;
    QComboBox* CBMyClass;
    QComboBox* CBMyClassLitera;
    StringGridView* SGTable;
    StatusPanels* StatusBar1;

    void FormCreate();
    void LoadMyParam(const QString& fn);
    void SaveMyParam(const QString& fn);
    void LoadMyFilesNames(const QString& fn);
    void SaveMyFilesNames(const QString& fn);

    void createComponents();
    void createActions();
    QWidget* createClassPage();
    void connectEvents();
    void showRecentFiles();
    void addRecentItems(QMenu* menu);

    void setTitle(const QString& title);
    void showFileInTitle();
    void showTable();
    void showClassAndLetter(const QString& myClass, const QString& letter);
    void saveAs(const QString& presetName);
    QString offeredName(SaveCommand command) const;
    void markSaved();
    int currentStudent() const;
    void editNameOf(int student);
    void swapStudents(int first, int second);

    void assignShortcuts();

    QString curFN;
    TMyClassTableKind MyClassTable;
    RecentFilesList MyFilesNames;
    bool boFlagEdit_ = false;
    // The teacher set the class or letter of this list since start or New.
    bool classChosen_ = false;
    QString settingsFile_;
    QString recentFile_;
    TAboutDLG* about_ = nullptr;
};
