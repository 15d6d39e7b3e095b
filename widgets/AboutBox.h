#pragma once

#include <QDialog>

// The About box of the programs: the program's picture (an SVG file), the
// product's title in bold blue, its version line, and OK.
class AboutBox : public QDialog {
    Q_OBJECT

public:
    AboutBox(const QString& title, const QString& versionLine, const QString& picture,
             QWidget* parent = nullptr);
};
