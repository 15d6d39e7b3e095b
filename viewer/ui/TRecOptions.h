#pragma once

#include <QString>

// The viewer's settings that the settings dialog edits.
struct TRecOptions {
    QString MyPathForResult; // the results folder; empty while none is chosen
};
