#include "viewer/ui/TMyOptionsDialog.h"

#include "common/Messages.h"
#include "widgets/EventGuard.h"
#include "widgets/FileDialogs.h"

#include <QFileInfo>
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
    , BBOk(new QPushButton(QStringLiteral("OK"), this))
    , BBCancel(new QPushButton(QStringLiteral("Отмена"), this)) {
    setObjectName(QStringLiteral("MyOptionsDialog"));
    setWindowTitle(QStringLiteral("Настройки"));
    LEPathForResult->setObjectName(QStringLiteral("LEPathForResult"));
    SBPathForResult->setObjectName(QStringLiteral("SBPathForResult"));
    BBOk->setObjectName(QStringLiteral("BBOk"));
    BBCancel->setObjectName(QStringLiteral("BBCancel"));
    SBPathForResult->setText(QStringLiteral("..."));
    LabelPathForResult->setBuddy(LEPathForResult);
    BBOk->setDefault(true);

    auto* pathRow = new QHBoxLayout;
    pathRow->addWidget(SBPathForResult);
    pathRow->addWidget(LEPathForResult, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BBOk);
    buttons->addWidget(BBCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LabelPathForResult);
    layout->addLayout(pathRow);
    layout->addStretch(1);
    layout->addLayout(buttons);
    setFixedSize(524, 116);

    connect(LEPathForResult, &QLineEdit::textChanged, this, [this] { LEPathForResultChange(); });
    connect(SBPathForResult, &QToolButton::clicked, this,
            [this] { guarded([this] { SBPathForResultClick(); }); });
    connect(BBOk, &QPushButton::clicked, this, [this] { guarded([this] { BBOkClick(); }); });
    connect(BBCancel, &QPushButton::clicked, this, &QDialog::reject);
}

int TMyOptionsDialog::PrepareAndShowModal(const QString& cpt, const TRecOptions& r) {
    setWindowTitle(cpt);
    CopyTRecOptions(r, bufRecOptions);
    LEPathForResult->setText(bufRecOptions.MyPathForResult);
    return exec();
}

void TMyOptionsDialog::CopyTRecOptions(const TRecOptions& source, TRecOptions& dest) {
    dest.MyPathForResult = source.MyPathForResult;
}

void TMyOptionsDialog::LEPathForResultChange() {
    // Taken as typed; OK asks about a folder that is not there.
    bufRecOptions.MyPathForResult = LEPathForResult->text();
}

void TMyOptionsDialog::BBOkClick() {
    if (!QFileInfo(bufRecOptions.MyPathForResult).isDir() &&
        !Messages::ask(QStringLiteral("Папка не найдена; сохранить всё равно?")))
        return;
    accept();
}

void TMyOptionsDialog::SBPathForResultClick() {
    const QString folder = FileDialogs::folderName(
        this, QStringLiteral("Выберите папку, в которую будут сохраняться результаты"));
    if (folder.isEmpty())
        return;
    bufRecOptions.MyPathForResult = folder;
    LEPathForResult->setText(folder);
}
