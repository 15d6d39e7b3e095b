#pragma once

#include <QDialog>

// The About box: the product's title and version.
class TAboutDLG : public QDialog {
    Q_OBJECT

public:
    explicit TAboutDLG(QWidget* parent = nullptr);
};
