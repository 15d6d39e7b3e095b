/*
 * Fills the shared About box with this program's name, version line and picture.
 */
#include "viewer/ui/TAboutDLG.h"

#include "desktop/ProgramPictures.h"
#include "viewer/ui/ProductVersion.h"

TAboutDLG::TAboutDLG(QWidget* parent)
    : AboutBox(QStringLiteral("Дальвента"), kProductVersionLine, ProgramPictures::kQuorbin,
               parent) {}
