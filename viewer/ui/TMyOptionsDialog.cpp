/*
 * Edits the viewer's settings on a private copy, bufRecOptions, and hands them back on request.
 * PrepareAndShowModal loads the copy and the fields; from then on each field's textChanged signal
 * writes into the copy, so it follows the typing without a gathering step at the end. OK checks
 * the two folders and may keep the dialog open, while Cancel just closes it. The caller looks at
 * the returned code and calls GetRecOptions only after Accepted, because the copy holds the edits
 * after Cancel too.
 */
#include "viewer/ui/TMyOptionsDialog.h"

#include "common/Messages.h"
#include "widgets/EventGuard.h"
#include "widgets/FileDialogs.h"

#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

TMyOptionsDialog::TMyOptionsDialog(QWidget* parent)
    : QDialog(parent)
    , LabelPathForResult(
          new QLabel(QStringLiteral("Путь к папке с результатами тестирования"), this))
    , LEPathForResult(new QLineEdit(this))
    , SBPathForResult(new QToolButton(this))
    , LESchool(new QLineEdit(this))
    , LETeacher(new QLineEdit(this))
    , LabelClassesFolder(new QLabel(QStringLiteral("Папка списков классов"), this))
    , LEClassesFolder(new QLineEdit(this))
    , SBClassesFolder(new QToolButton(this))
    , BBOk(new QPushButton(QStringLiteral("OK"), this))
    , BBCancel(new QPushButton(QStringLiteral("Отмена"), this)) {
    setObjectName(QStringLiteral("MyOptionsDialog"));
    setWindowTitle(QStringLiteral("Настройки"));
    LEPathForResult->setObjectName(QStringLiteral("LEPathForResult"));
    SBPathForResult->setObjectName(QStringLiteral("SBPathForResult"));
    LESchool->setObjectName(QStringLiteral("LESchool"));
    LETeacher->setObjectName(QStringLiteral("LETeacher"));
    LESchool->setPlaceholderText(QStringLiteral("в заголовке каждой напечатанной страницы"));
    LETeacher->setPlaceholderText(QStringLiteral("в заголовке каждой напечатанной страницы"));
    LEClassesFolder->setObjectName(QStringLiteral("LEClassesFolder"));
    SBClassesFolder->setObjectName(QStringLiteral("SBClassesFolder"));
    // The placeholder says the folder is optional, in line with BBOkClick, which lets an empty one
    // pass without a question.
    LEClassesFolder->setPlaceholderText(
        QStringLiteral("необязательно: по ней статистика и сравнение классов называют, кто не "
                       "сдавал урок"));
    LEClassesFolder->setToolTip(
        QStringLiteral("Папка с файлами списков классов (*.cls). Список класса находится по "
                       "классу и литере, записанным в файле, как бы файл ни назывался"));
    SBClassesFolder->setText(QStringLiteral("..."));
    // A buddy ties the label to its field for keyboard mnemonics and for screen readers.
    LabelClassesFolder->setBuddy(LEClassesFolder);
    BBOk->setObjectName(QStringLiteral("BBOk"));
    BBCancel->setObjectName(QStringLiteral("BBCancel"));
    SBPathForResult->setText(QStringLiteral("..."));
    LabelPathForResult->setBuddy(LEPathForResult);
    BBOk->setDefault(true);

    auto* pathRow = new QHBoxLayout;
    pathRow->addWidget(SBPathForResult);
    pathRow->addWidget(LEPathForResult, 1);
    auto* classesRow = new QHBoxLayout;
    classesRow->addWidget(SBClassesFolder);
    classesRow->addWidget(LEClassesFolder, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BBOk);
    buttons->addWidget(BBCancel);
    auto* whose = new QFormLayout;
    whose->addRow(QStringLiteral("Школа:"), LESchool);
    whose->addRow(QStringLiteral("Учитель:"), LETeacher);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LabelPathForResult);
    layout->addLayout(pathRow);
    layout->addSpacing(8);
    layout->addLayout(whose);
    layout->addSpacing(8);
    layout->addWidget(LabelClassesFolder);
    layout->addLayout(classesRow);
    layout->addStretch(1);
    layout->addLayout(buttons);
    setFixedWidth(524);
    // The hint is right only once the layout holds all its rows, so this has to stay below them.
    // Taking the height from the hint lets a larger desktop font have the room it needs.
    setFixedHeight(sizeHint().height());

    // The connections come after the controls are set up. setText in code fires textChanged just
    // as typing does, which both the loading of the fields and the folder buttons make use of.
    connect(LEPathForResult, &QLineEdit::textChanged, this, [this] { LEPathForResultChange(); });
    // simplified trims the ends and turns inner runs of white space into one space: "  School   5
    // " is stored as "School 5". The field itself keeps what was typed, so the cursor does not
    // jump while a space is being entered.
    connect(LESchool, &QLineEdit::textChanged, this,
            [this](const QString& text) { bufRecOptions.author.school = text.simplified(); });
    connect(LETeacher, &QLineEdit::textChanged, this,
            [this](const QString& text) { bufRecOptions.author.teacher = text.simplified(); });
    // The path is taken unchanged, unlike the names above, since spaces may belong to a folder's
    // name.
    connect(LEClassesFolder, &QLineEdit::textChanged, this,
            [this](const QString& text) { bufRecOptions.classesFolder = text; });
    connect(SBPathForResult, &QToolButton::clicked, this,
            [this] { guarded([this] { SBPathForResultClick(); }); });
    connect(SBClassesFolder, &QToolButton::clicked, this,
            [this] { guarded([this] { SBClassesFolderClick(); }); });
    connect(BBOk, &QPushButton::clicked, this, [this] { guarded([this] { BBOkClick(); }); });
    // Cancel leaves bufRecOptions as edited; the next PrepareAndShowModal overwrites it.
    connect(BBCancel, &QPushButton::clicked, this, &QDialog::reject);
}

int TMyOptionsDialog::PrepareAndShowModal(const QString& cpt, const TRecOptions& r) {
    setWindowTitle(cpt);
    // The copy is filled before the fields. Each setText below may write its field back into the
    // copy at once, which changes nothing but the white space in the school's and the teacher's
    // names.
    CopyTRecOptions(r, bufRecOptions);
    LEPathForResult->setText(bufRecOptions.MyPathForResult);
    LESchool->setText(bufRecOptions.author.school);
    LETeacher->setText(bufRecOptions.author.teacher);
    LEClassesFolder->setText(bufRecOptions.classesFolder);
    return exec();
}

// Copies just the settings that have a field in the dialog. readers is left out on purpose of the
// result: GetRecOptions leaves the caller's own count standing instead of replacing it with the
// default held in bufRecOptions. A new setting in the dialog needs a line here, or it is lost in
// both directions.
void TMyOptionsDialog::CopyTRecOptions(const TRecOptions& source, TRecOptions& dest) {
    dest.MyPathForResult = source.MyPathForResult;
    dest.author = source.author;
    dest.classesFolder = source.classesFolder;
}

void TMyOptionsDialog::LEPathForResultChange() {
    // Taken as typed; OK asks about a folder that is not there.
    bufRecOptions.MyPathForResult = LEPathForResult->text();
}

void TMyOptionsDialog::BBOkClick() {
    // An empty results folder is asked about as well, because an empty path is no directory.
    // Answering no returns with the dialog open and the typed text in place.
    if (!QFileInfo(bufRecOptions.MyPathForResult).isDir() &&
        !Messages::ask(QStringLiteral("Папка не найдена; сохранить всё равно?")))
        return;
    // Here an empty path means that no class lists are used, so only a path that was entered is
    // looked up. With both folders missing the teacher gets two questions in turn, and a no to
    // either keeps the dialog open.
    if (!bufRecOptions.classesFolder.isEmpty() && !QFileInfo(bufRecOptions.classesFolder).isDir() &&
        !Messages::ask(QStringLiteral("Папка списков классов не найдена; сохранить всё равно?")))
        return;
    accept();
}

void TMyOptionsDialog::SBPathForResultClick() {
    const QString folder = FileDialogs::folderName(
        this, QStringLiteral("Выберите папку, в которую будут сохраняться результаты"));
    // An empty name means that no folder was chosen; the path already in the field stays.
    if (folder.isEmpty())
        return;
    bufRecOptions.MyPathForResult = folder;
    LEPathForResult->setText(folder);
}

void TMyOptionsDialog::SBClassesFolderClick() {
    const QString folder = FileDialogs::folderName(
        this, QStringLiteral("Выберите папку, в которой лежат файлы списков классов"));
    if (folder.isEmpty())
        return;
    // The field's textChanged handler carries the folder into bufRecOptions, so the copy needs no
    // line of its own here.
    LEClassesFolder->setText(folder);
}
