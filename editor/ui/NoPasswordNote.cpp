#include "editor/ui/NoPasswordNote.h"

#include "formats/TMyClassTable.h"

#include <QStringList>

namespace {

// As many as a status bar can show.
constexpr int kNamedPupils = 3;

// A pupil without a name is found by the grid's row number.
QString pupilName(const TMyStudentRec& pupil, int index) {
    const QString name = ansiToWide(pupil.MyName).trimmed();
    return name.isEmpty() ? QStringLiteral("ученик №%1").arg(index + 1) : name;
}

} // namespace

QString noPasswordNote(const TMyClassTable& table) {
    QStringList names;
    const std::vector<TMyStudentRec>& pupils = table.aTMyStudentRec();
    for (int i = 0; i < int(pupils.size()); ++i)
        if (pupils[i].MyPassword.isEmpty())
            names.append(pupilName(pupils[i], i));
    if (names.isEmpty())
        return {};
    if (names.size() <= kNamedPupils)
        return QStringLiteral("Без пароля: ") + names.join(QStringLiteral(", "));
    return QStringLiteral("Учеников без пароля: %1 (%2, …)")
        .arg(QString::number(names.size()), names.first(kNamedPupils).join(QStringLiteral(", ")));
}
