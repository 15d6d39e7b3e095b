/*
 * Drives the editing of one class list held in memory as MyClassTable, with the grid and the class
 * and letter boxes as its views. Record commands change the table, refill the grid through
 * showTable and raise the unsaved flag; cell and box edits go from the widgets into the table.
 * New, Open and closing ask before dropping unsaved edits, and load and save put file name, title
 * and flag back in step. Construction has a fixed order: widgets, then signal connections, then
 * FormCreate, which uses the widgets and the two files named by the caller.
 */
#include "editor/ui/TFormTable.h"

#include "common/FileExists.h"
#include "common/Messages.h"
#include "editor/ui/NoPasswordNote.h"
#include "editor/ui/OfferedFileName.h"
#include "editor/ui/TAboutDLG.h"
#include "formats/IniFile.h"
#include "widgets/FileDialogs.h"
#include "widgets/RibbonBar.h"
#include "widgets/SettingsFile.h"
#include "widgets/StatusPanels.h"
#include "widgets/StringGridView.h"
#include "widgets/WindowPlacement.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QSignalBlocker>

namespace {

const QString kFilter = QStringLiteral("Файлы списков учников|*.cls|Все файлы|*.*");
const QString kSuffix = QStringLiteral(".cls");

} // namespace

TFormTable::TFormTable(const QString& settingsFile, const QString& recentFile, QWidget* parent)
    : QMainWindow(parent)
    , settingsFile_(settingsFile)
    , recentFile_(recentFile) {
    createComponents();
    connectEvents();
    FormCreate();
}

TFormTable::~TFormTable() {
    // A cell still being edited commits its text while the window's widgets
    // go, after the class table is gone: it has nowhere to go then.
    SGTable->gridModel().setCellEdited({});
}

void TFormTable::FormCreate() {
    curFN = kNoFileName;
    setTitle(QStringLiteral("Рольвейн"));
    LoadMyParam(settingsFile_);
    LoadMyFilesNames(recentFile_);
    // The boxes already show their first items, "1" and "А", so the table starts with the class
    // the user sees. classChosen_ stays false, as nobody chose it.
    MyClassTable.MyClass = wideToAnsi(CBMyClass->currentText());
    MyClassTable.MyClassLitera = wideToAnsi(CBMyClassLitera->currentText());
    setFlagEdit(false);
}

void TFormTable::setTitle(const QString& title) {
    RibbonFormTable->setCaption(title);
    // The title bar marks unsaved changes where "[*]" stands.
    setWindowTitle(title + QStringLiteral("[*]"));
}

void TFormTable::setFlagEdit(bool edited) {
    boFlagEdit_ = edited;
    setWindowModified(edited);
    // A note tells of the file last saved: an edit or another list makes it
    // stale.
    StatusBar1->setNote({});
}

void TFormTable::showFileInTitle() {
    setTitle(QStringLiteral("Рольвейн: ") + QFileInfo(curFN).fileName());
}

void TFormTable::showTable() {
    MyClassTable.ToSG(SGTable->grid());
    SGTable->refresh();
}

// Signals are blocked because editTextChanged would otherwise run CBMyClassChange and its twin,
// which set classChosen_ and the unsaved flag as if the user had typed.
void TFormTable::showClassAndLetter(const QString& myClass, const QString& letter) {
    const QSignalBlocker classBlocker(CBMyClass);
    const QSignalBlocker letterBlocker(CBMyClassLitera);
    CBMyClass->setEditText(myClass);
    CBMyClassLitera->setEditText(letter);
}

// Students start at grid row 1: row 3 is student 2, and row 0 gives -1, which the move commands
// reject and insertion clamps when it picks the cell to edit.
int TFormTable::currentStudent() const { return SGTable->row() - 1; }

void TFormTable::ActionFileNewExecute() {
    if (boFlagEdit_ && !Messages::ask(QStringLiteral(
                           "В редакторе есть не сохранённая инфромация. Создание нового "
                           "файла уничтожит эту информацию. Продолжить создание файла?")))
        return;
    // From here on the old list is given up. classChosen_ goes back to false so that Save offers
    // "noname.cls", not "1А.cls", until the user picks a class.
    curFN = kNoFileName;
    classChosen_ = false;
    MyClassTable.Clear();
    showTable();
    MyClassTable.MyClass = "1";
    MyClassTable.MyClassLitera = wideToAnsi(u"А");
    showClassAndLetter(QStringLiteral("1"), QStringLiteral("А"));
    showFileInTitle();
    setFlagEdit(false);
}

void TFormTable::ActionFileOpenExecute() {
    if (boFlagEdit_ &&
        !Messages::ask(QStringLiteral("В редакторе есть не сохранённая инфромация. Открытие файла "
                                      "уничтожит эту информацию. Продолжить открытие файла?")))
        return;
    const QString fn = FileDialogs::openFileName(this, QString(), kFilter, kSuffix);
    if (fn.isEmpty())
        return;
    // A load that throws ends the command here, so only a file that was read enters the recent
    // list.
    LoadMyFile(fn);
    MyFilesNames.add(curFN);
    showRecentFiles();
}

void TFormTable::LoadMyFile(const QString& fn) {
    // Read aside first: a read that fails leaves the open class, its grid,
    // name and flag as they were, so a later Save cannot write an empty
    // class over the file.
    TMyClassTableKind loaded;
    loaded.LoadFromFile(fn);
    MyClassTable = std::move(loaded);
    showTable();
    curFN = fn;
    showFileInTitle();
    showClassAndLetter(ansiToWide(MyClassTable.MyClass), ansiToWide(MyClassTable.MyClassLitera));
    setFlagEdit(false);
}

void TFormTable::RecentItemClick(const QString& fileName, int index) {
    if (!boFlagEdit_ || Messages::ask(QStringLiteral("В редакторе есть не сохранённые изменения. "
                                                     "Продолжить открытие файла?")))
        LoadMyFile(fileName);
    if (!fileExists(fileName)) {
        Messages::show(QStringLiteral("Файл ") + fileName +
                       QStringLiteral(" не найден и будет удалён из списка открытых файлов."));
        MyFilesNames.removeAt(index);
        showRecentFiles();
    }
}

void TFormTable::ActionFileSaveExecute() {
    // A list whose file is gone from the disk goes through the dialog too, with its old name
    // offered.
    if (curFN != kNoFileName && fileExists(curFN)) {
        MyClassTable.SaveToFile(curFN);
        markSaved();
        return;
    }
    saveAs(offeredName(SaveCommand::Save));
}

void TFormTable::ActionFileSaveAsExecute() { saveAs(offeredName(SaveCommand::SaveAs)); }

QString TFormTable::offeredName(SaveCommand command) const {
    return offeredFileName(command, curFN, classChosen_, MyClassTable.MyClass,
                           MyClassTable.MyClassLitera);
}

void TFormTable::markSaved() {
    setFlagEdit(false);
    // Comes after setFlagEdit, which clears the note; the other way round the user would never see
    // it.
    StatusBar1->setNote(noPasswordNote(MyClassTable));
}

void TFormTable::saveAs(const QString& presetName) {
    const QString fn = FileDialogs::saveFileName(this, presetName, kFilter, kSuffix);
    if (fn.isEmpty())
        return;
    // A failed save raises before anything below: flag, name and title stay.
    MyClassTable.SaveToFile(fn);
    curFN = fn;
    showFileInTitle();
    MyFilesNames.add(curFN);
    showRecentFiles();
    markSaved();
}

void TFormTable::ActionAddRecordExecute() {
    MyClassTable.AddTMyStudentRecFields({}, {}, {}, {}, {}, {}, 0);
    showTable();
    setFlagEdit(true);
    // The added student is taken to be the last one: of 5 students, index 4 in grid row 5.
    editNameOf(MyClassTable.Count() - 1);
}

void TFormTable::ActionRecordInsertExecute() {
    const int student = currentStudent();
    MyClassTable.InsertTMyStudentRecFields(student, {}, {}, {}, {}, {}, {}, 0);
    showTable();
    setFlagEdit(true);
    // With no student row current, student is -1 and the first name cell is edited.
    editNameOf(std::max(student, 0));
}

// The ribbon's buttons take no focus: without this, the name typed next
// would go into whatever had it, another student's cell or the letter box.
void TFormTable::editNameOf(int student) {
    SGTable->setCell(1, student + 1);
    SGTable->setFocus();
}

void TFormTable::ActionRecordDelExecute() {
    const int student = currentStudent();
    if (!Messages::ask(QStringLiteral("Вы действительно решили удалить ") +
                       ansiToWide(MyClassTable.GetMyName(student)) + u'?'))
        return;
    MyClassTable.Del(student);
    showTable();
    setFlagEdit(true);
}

// Exchanges two whole records through copies: both are read before either is written, or one
// student would overwrite the other. The callers check the indexes first.
void TFormTable::swapStudents(int first, int second) {
    TMyStudentRec a;
    TMyStudentRec b;
    MyClassTable.GetTMyStudentRec(first, a);
    MyClassTable.GetTMyStudentRec(second, b);
    MyClassTable.SetTMyStudentRec(first, b);
    MyClassTable.SetTMyStudentRec(second, a);
    showTable();
    setFlagEdit(true);
}

void TFormTable::ActionMoveUpExecute() {
    const int i = currentStudent();
    // Index 0 has nobody above it; the upper limit rejects a row past the last student.
    if (MyClassTable.Count() == 0 || i < 1 || i > MyClassTable.Count() - 1)
        return;
    swapStudents(i - 1, i);
    // Student i now has index i - 1, which is grid row i: from row 3, student 2 becomes student 1
    // in row 2.
    SGTable->setRow(i); // the moved student stays selected
}

void TFormTable::ActionMoveDownExecute() {
    const int i = currentStudent();
    // The last student has nobody below: with 4 students, index 3 is refused and 2 is the highest
    // that moves.
    if (MyClassTable.Count() == 0 || i < 0 || i > MyClassTable.Count() - 2)
        return;
    swapStudents(i, i + 1);
    // The student's new index i + 1 lies in grid row i + 2, one below where it was.
    SGTable->setRow(i + 2);
}

void TFormTable::RibbonFormTableHelpButtonClick() {
    if (about_)
        about_->exec();
}

void TFormTable::CBMyClassChange() {
    MyClassTable.MyClass = wideToAnsi(CBMyClass->currentText());
    classChosen_ = true;
    setFlagEdit(true);
}

void TFormTable::CBMyClassLiteraChange() {
    MyClassTable.MyClassLitera = wideToAnsi(CBMyClassLitera->currentText());
    classChosen_ = true;
    setFlagEdit(true);
}

void TFormTable::SGTableSetEditText(int ACol, int ARow, const QString& Value) {
    MyClassTable.EditSG(ACol, ARow, Value);
    setFlagEdit(true);
}

void TFormTable::SGTableDblClick() {
    // Only column 3, the personal folder, answers a double click here; the other columns are left
    // alone.
    if (MyClassTable.Count() == 0 || SGTable->col() != 3)
        return;
    const QString folder =
        FileDialogs::folderName(this, QStringLiteral("Выберите личную папку ученика"));
    if (folder.isEmpty())
        return;
    const int student = currentStudent();
    MyClassTable.SetStudentDir(student, folder);
    showTable();
    setFlagEdit(true);
}

void TFormTable::LoadMyParam(const QString& fn) {
    SettingsFile::load("LoadMyParam", fn, [this](const IniFile& ini) {
        WindowPlacement{10, 10, 400, 200}.readInto(this, ini);
    });
}

void TFormTable::SaveMyParam(const QString& fn) {
    SettingsFile::save("SaveMyParam", fn,
                       [this](IniFile& ini) { WindowPlacement::write(this, ini); });
}

void TFormTable::LoadMyFilesNames(const QString& fn) {
    SettingsFile::guarded("LoadMyFilesNames", fn, [&] { MyFilesNames.load(fn); });
    // Needed even when no list was read: this call also puts New, Open, Save and Exit into the
    // application menu.
    showRecentFiles();
}

void TFormTable::SaveMyFilesNames(const QString& fn) {
    SettingsFile::guarded("SaveMyFilesNames", fn, [&] { MyFilesNames.save(fn); });
}

void TFormTable::closeEvent(QCloseEvent* event) {
    if (boFlagEdit_ && !Messages::ask(QStringLiteral("В редакторе есть не сохранённая инфромация. "
                                                     "Всё равно закрыть программу?"))) {
        // Refusing the event keeps the window open; the settings and recent files are written only
        // once closing is agreed.
        event->ignore();
        return;
    }
    SaveMyParam(settingsFile_);
    SaveMyFilesNames(recentFile_);
    QMainWindow::closeEvent(event);
}
