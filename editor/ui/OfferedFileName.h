#pragma once

#include "common/AnsiCodePage.h"

#include <QString>

// The name of a list that has no file yet.
inline const QString kNoFileName = QStringLiteral("noname.cls");

enum class SaveCommand { Save, SaveAs };

// The file name the save dialog offers. Save offers the list's own file and
// Save As none, leaving the new place to the teacher; a list without a file
// offers its class and letter once the teacher chose them ("7Б.cls"), and
// "noname.cls" before. Typed class texts are made a plain file name, so the
// offer never points into another folder or at a device.
QString offeredFileName(SaveCommand command, const QString& currentFile, bool classChosen,
                        const AnsiString& myClass, const AnsiString& letter);
