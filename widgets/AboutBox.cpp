/*
 * Builds the whole box in its constructor: picture, title and version from the top down, then a
 * row with OK and an information icon. The caller supplies the texts and the picture. The widgets
 * are children of the dialog, which deletes them with itself.
 */
#include "widgets/AboutBox.h"

#include "widgets/SvgPicture.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

AboutBox::AboutBox(const QString& title, const QString& versionLine, const QString& picture,
                   QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("AboutDLG"));
    setWindowTitle(QStringLiteral("О программе"));

    auto* pictureLabel = new QLabel(this);
    pictureLabel->setObjectName(QStringLiteral("ImagePicture"));
    // A square of 170 pixels centred in the 290 by 190 label leaves 60 pixels at each side and 10
    // above and below.
    pictureLabel->setPixmap(SvgPicture::pixmap(picture, QSize(170, 170)));
    pictureLabel->setAlignment(Qt::AlignCenter);
    pictureLabel->setFixedSize(290, 190);

    auto* titleLabel = new QLabel(title, this);
    titleLabel->setObjectName(QStringLiteral("LabelProduct"));
    QFont titleFont = titleLabel->font();
    titleFont.setPointSize(12);
    titleFont.setBold(true);
    titleLabel->setFont(titleFont);
    titleLabel->setForegroundRole(QPalette::Link); // blue, or light blue on a dark theme
    titleLabel->setAlignment(Qt::AlignCenter);

    auto* version = new QLabel(versionLine, this);
    version->setAlignment(Qt::AlignCenter);

    auto* smallPicture = new QLabel(this);
    smallPicture->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(48, 48));

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    // Made without a parent: addLayout below puts it under the dialog's own layout.
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(ok);
    bottom->addStretch(1);
    bottom->addWidget(smallPicture);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pictureLabel, 0, Qt::AlignHCenter);
    layout->addWidget(titleLabel);
    layout->addWidget(version);
    // Takes up the spare height of the fixed-size box, which keeps the row with OK at the bottom.
    layout->addStretch(1);
    layout->addLayout(bottom);
    setFixedSize(338, 388);
}
