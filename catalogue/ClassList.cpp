/*
 * Builds a class's pupil list from its table and tells who on it has no result. read checks the
 * bytes before loading them, then leaves it to of() to tidy the names and merge those that read
 * alike. Names and classes are compared through key(), so the set given to absentFrom must hold
 * names in that form.
 */
#include "catalogue/ClassList.h"

#include "catalogue/FoldedText.h"
#include "common/IoError.h"
#include "common/RegularFile.h"
#include "formats/TMyClassTableKind.h"

#include <QHash>

#include <algorithm>

ClassList ClassList::of(const TMyClassTable& table) {
    ClassList list;
    // Only the blanks are tidied in what is stored; case and "ё" stay as written for display and
    // are folded in key() alone.
    list.MyClass = wideToAnsi(ansiToWide(table.MyClass).simplified());
    list.MyClassLitera = wideToAnsi(ansiToWide(table.MyClassLitera).simplified());
    QHash<QString, int> met; // a name's key: its place in names
    for (const TMyStudentRec& student : table.aTMyStudentRec()) {
        const QString name = ansiToWide(student.MyName).simplified();
        const QString nameKey = key(student.MyName);
        // Skipped before the lookup, or several blank lines would count as a repeated name.
        if (name.isEmpty())
            continue;
        // "Алёна", "алена" and "АЛЕНА" leave one entry in names and one in repeated, both spelt
        // "Алёна".
        if (met.contains(nameKey)) {
            const AnsiString first = list.names[size_t(met.value(nameKey))];
            if (std::find(list.repeated.begin(), list.repeated.end(), first) == list.repeated.end())
                list.repeated.push_back(first);
            continue;
        }
        // Taken before the name is added, when the size is still the place it will get.
        met.insert(nameKey, int(list.names.size()));
        list.names.push_back(wideToAnsi(name));
    }
    return list;
}

ClassList ClassList::read(const QString& path) {
    const std::optional<QByteArray> bytes = readRegularFile(path, TMyClassTable::FileBound);
    if (!bytes)
        throw IoError(QStringLiteral("Файл списка класса %1 не найден").arg(path));
    // A wrong line count has a message of its own, so a damaged class file is told apart from a
    // file of another kind.
    switch (TMyClassTable::MonitBytes(*bytes, TMyClassTableKind::FileId)) {
    case TMyClassTable::kWholeFile:
        break;
    case TMyClassTable::kWrongLineCount:
        throw IoError(
            QStringLiteral("Файл списка класса %1 повреждён или обрезан: число строк не совпадает "
                           "с записанным в конце")
                .arg(path));
    default:
        throw IoError(QStringLiteral("Файл %1 не является файлом списка класса").arg(path));
    }
    TMyClassTableKind table;
    table.LoadFromBytes(*bytes, TMyClassTableKind::FileId);
    ClassList list = of(table);
    list.file = path;
    return list;
}

QString ClassList::key(const AnsiString& text) {
    return FoldedText::of(ansiToWide(text).simplified());
}

bool ClassList::isOfClass(const AnsiString& myClass, const AnsiString& letter) const {
    // Both parts must match, so a list without a letter is not that of a class with one.
    return key(myClass) == key(MyClass) && key(letter) == key(MyClassLitera);
}

std::vector<AnsiString> ClassList::absentFrom(const QSet<QString>& wrote) const {
    std::vector<AnsiString> absent;
    for (const AnsiString& name : names)
        if (!wrote.contains(key(name)))
            absent.push_back(name);
    return absent;
}

QString ClassList::className() const { return ansiToWide(MyClass + MyClassLitera); }

QString ClassList::repeatedNote() const {
    if (repeated.empty())
        return {};
    QStringList names;
    for (const AnsiString& name : repeated)
        names.append(ansiToWide(name));
    return QStringLiteral("В списке класса повторяются: %1. Результаты учеников с одним именем "
                          "не различить, у них одна строка")
        .arg(names.join(QStringLiteral(", ")));
}
