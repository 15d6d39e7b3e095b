#include "viewer/ui/TAboutDLG.h"

#include "viewer/ui/ProductVersion.h"

TAboutDLG::TAboutDLG(QWidget* parent)
    : AboutBox(QStringLiteral("Дальвента"), kProductVersionLine, parent) {}
