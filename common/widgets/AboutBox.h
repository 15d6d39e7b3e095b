#pragma once

#include <QDialog>

// The About box of the programs: a picture, the product's title in bold blue,
// its version line, and OK.
class AboutBox : public QDialog {
    Q_OBJECT

public:
    AboutBox(const QString& title, const QString& versionLine, QWidget* parent = nullptr);
};
