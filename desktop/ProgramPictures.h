#pragma once

#include <QString>

// The programs' own pictures, built into them as resources: the same SVG
// files are installed as their icons on the desktop.
namespace ProgramPictures {

inline const QString kQuorbin = QStringLiteral(":/pictures/quorbin.svg");
inline const QString kRolvane = QStringLiteral(":/pictures/rolvane.svg");
inline const QString kPellacor = QStringLiteral(":/pictures/pellacor.svg");

} // namespace ProgramPictures
