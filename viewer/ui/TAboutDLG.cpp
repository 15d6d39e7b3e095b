#include "viewer/ui/TAboutDLG.h"

#include "viewer/ui/ProductVersion.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

TAboutDLG::TAboutDLG(QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("AboutDLG"));
    setWindowTitle(QStringLiteral("О программе"));

    auto* picture = new QLabel(this);
    picture->setPixmap(style()->standardIcon(QStyle::SP_FileDialogDetailedView).pixmap(160, 160));
    picture->setAlignment(Qt::AlignCenter);
    picture->setFixedSize(290, 190);

    auto* title = new QLabel(QStringLiteral("Дальвента"), this);
    title->setObjectName(QStringLiteral("LabelProduct"));
    QFont titleFont = title->font();
    titleFont.setPointSize(12);
    titleFont.setBold(true);
    title->setFont(titleFont);
    title->setStyleSheet(QStringLiteral("color: blue;"));
    title->setAlignment(Qt::AlignCenter);

    auto* version = new QLabel(kProductVersionLine, this);
    version->setAlignment(Qt::AlignCenter);

    auto* smallPicture = new QLabel(this);
    smallPicture->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(48, 48));

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(ok);
    bottom->addStretch(1);
    bottom->addWidget(smallPicture);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(picture, 0, Qt::AlignHCenter);
    layout->addWidget(title);
    layout->addWidget(version);
    layout->addStretch(1);
    layout->addLayout(bottom);
    setFixedSize(338, 388);
}
