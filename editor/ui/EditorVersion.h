#pragma once

#include <QString>

// The version line of the status bar and the About box.
inline const QString kEditorVersionLine = QStringLiteral("Версия 1.0.0.7 от 17.11.2020");
