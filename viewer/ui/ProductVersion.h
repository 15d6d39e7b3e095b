#pragma once

#include <QString>

// The version line of the status bar and the About box.
inline const QString kProductVersionLine = QStringLiteral("Версия 1.0.0.13 от 28.01.2021");
