#pragma once

#include "formats/IniFile.h"

#include <QString>

#include <functional>

// How the windows read and write their own settings files: a failure never
// stops the program; it is shown as "Ошибка <routine>(<file>). Проверьте
// доступность папки <folder>", the routine named as the window names it.
namespace SettingsFile {

// Runs action; any failure in it is shown in that form.
void guarded(const char* routine, const QString& fn, const std::function<void()>& action);

// Hands the INI file to read when it exists; a missing file changes nothing.
void load(const char* routine, const QString& fn, const std::function<void(const IniFile&)>& read);

// Writes the INI file anew with what write puts into it.
void save(const char* routine, const QString& fn, const std::function<void(IniFile&)>& write);

} // namespace SettingsFile
