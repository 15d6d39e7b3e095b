/*
 * Wraps the reading and writing of an INI file so that a std::exception becomes a message instead
 * of leaving the call. Both load and save run their whole work, callback included, inside guarded.
 */
#include "widgets/SettingsFile.h"

#include "common/Messages.h"

#include <QFileInfo>

#include <exception>

namespace {

// The folder of a file name: its path up to and including the last separator.
QString folderOf(const QString& fn) { return fn.left(fn.lastIndexOf(u'/') + 1); }

} // namespace

void SettingsFile::guarded(const char* routine, const QString& fn,
                           const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception&) {
        // The folder keeps its last slash: "/a/b.ini" gives "/a/", and a name without a slash
        // gives an empty folder.
        Messages::show(QStringLiteral("Ошибка %1(").arg(QLatin1String(routine)) + fn +
                       QStringLiteral("). Проверьте доступность папки ") + folderOf(fn));
    }
}

void SettingsFile::load(const char* routine, const QString& fn,
                        const std::function<void(const IniFile&)>& read) {
    if (!QFileInfo::exists(fn))
        return;
    guarded(routine, fn, [&] { read(IniFile::load(fn)); });
}

void SettingsFile::save(const char* routine, const QString& fn,
                        const std::function<void(IniFile&)>& write) {
    guarded(routine, fn, [&] {
        IniFile ini;
        write(ini);
        // Reached only if write did not throw, so a failed write leaves the old file untouched.
        ini.save(fn);
    });
}
