#pragma once

// The windows at fonts half as large again as usual (144 dots per inch,
// the rest of the window unscaled), as a teacher who enlarged the desktop's
// fonts sees them.

#include <QAbstractButton>
#include <QFont>
#include <QFontInfo>
#include <QLabel>

#include <gtest/gtest.h>

// Set before the application object exists, which reads them; a test
// executable of its own therefore.
inline const bool kLargerFonts = [] {
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    qputenv("QT_FONT_DPI", "144");
    return true;
}();

inline void expectLargerFonts() {
    ASSERT_TRUE(kLargerFonts);
    ASSERT_GE(QFontInfo(QFont(QStringLiteral("Tahoma"), 8)).pixelSize(), 15);
}

// Every label and button shown in the window has the room its text needs
// (buttons showing an icon alone keep their size).
inline void expectWholeTexts(QWidget* window) {
    int checked = 0;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisible() || !(qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w)))
            continue;
        const QString text = qobject_cast<QLabel*>(w) ? qobject_cast<QLabel*>(w)->text()
                                                      : qobject_cast<QAbstractButton*>(w)->text();
        if (text.isEmpty())
            continue;
        const QSize needed = w->minimumSizeHint();
        const std::string what = w->objectName().toStdString() + " \"" + text.toStdString() + '"';
        ++checked;
        EXPECT_GE(w->width(), needed.width()) << what;
        EXPECT_GE(w->height(), needed.height()) << what;
    }
    EXPECT_GT(checked, 5);
}
