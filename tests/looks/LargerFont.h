#pragma once

// The windows at fonts half as large again as usual (144 dots per inch,
// the rest of the window unscaled), as a teacher who enlarged the desktop's
// fonts sees them.

#include <QAbstractButton>
#include <QFont>
#include <QFontInfo>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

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

// The labels and text buttons shown in the window (buttons showing an icon
// alone keep their size).
inline QList<QWidget*> textsShown(QWidget* window) {
    QList<QWidget*> shown;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        const auto* label = qobject_cast<QLabel*>(w);
        const auto* button = qobject_cast<QAbstractButton*>(w);
        const QString text = label ? label->text() : button ? button->text() : QString();
        if (w->isVisible() && !text.isEmpty())
            shown.append(w);
    }
    return shown;
}

inline bool fits(const QWidget* w) {
    const QSize needed = w->minimumSizeHint();
    return w->width() >= needed.width() && w->height() >= needed.height();
}

// Every label and text button shown has the room its text needs, once the
// window has laid itself out (slow under the sanitizers).
inline void expectWholeTexts(QWidget* window) {
    const QList<QWidget*> shown = textsShown(window);
    EXPECT_GT(shown.size(), 5);
    // The failures below name what does not fit.
    (void)QTest::qWaitFor([&] { return std::all_of(shown.begin(), shown.end(), fits); }, 3000);
    for (const QWidget* w : shown)
        EXPECT_TRUE(fits(w)) << w->metaObject()->className() << " «"
                             << (qobject_cast<const QLabel*>(w)
                                     ? qobject_cast<const QLabel*>(w)->text()
                                     : qobject_cast<const QAbstractButton*>(w)->text())
                                    .toStdString()
                             << "» " << w->objectName().toStdString() << ' ' << w->size().width()
                             << 'x' << w->size().height() << " for " << w->minimumSizeHint().width()
                             << 'x' << w->minimumSizeHint().height();
}
