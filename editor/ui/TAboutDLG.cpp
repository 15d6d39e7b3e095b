#include "editor/ui/TAboutDLG.h"

#include "editor/ui/EditorVersion.h"

TAboutDLG::TAboutDLG(QWidget* parent)
    : AboutBox(QStringLiteral("Рольвейн"), kEditorVersionLine, parent) {}
