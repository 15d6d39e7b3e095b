/*
 * Fills the shared About box with the editor's title, version and picture.
 */
#include "editor/ui/TAboutDLG.h"

#include "desktop/ProgramPictures.h"
#include "editor/ui/EditorVersion.h"

TAboutDLG::TAboutDLG(QWidget* parent)
    : AboutBox(QStringLiteral("Рольвейн"), kEditorVersionLine, ProgramPictures::kRolvane, parent) {}
