// class-check, class-show and class-import: class files through the editor's
// class table.

#include "cli/Arguments.h"
#include "cli/Commands.h"
#include "cli/TextOutput.h"
#include "common/CsvText.h"
#include "common/LineReader.h"
#include "common/RegularFile.h"
#include "editor/data/TMyClassTableKind.h"

#include <QFileInfo>

using namespace TextOutput;

namespace {

QString explanation(qint32 code) {
    switch (code) {
    case TMyClassTable::kWholeFile:
        return QStringLiteral("файл списка класса цел");
    case TMyClassTable::kWrongLineCount:
        return QStringLiteral(
            "число строк не совпадает с записанным в конце: файл повреждён или обрезан");
    case TMyClassTable::kWrongId:
        return QStringLiteral("это не файл списка класса (первая строка не \"cls\")");
    default:
        return QStringLiteral("файл не найден");
    }
}

bool loadClass(const QString& fn, TMyClassTableKind& table) {
    if (!LineReader::openWithId(fn, TMyClassTableKind::FileId, LineReader::Encoding::Ansi, 1)) {
        err(QStringLiteral("Файл %1 не найден или не является файлом списка класса\n").arg(fn));
        return false;
    }
    table.LoadFromFile(fn);
    return true;
}

// The student's fields by name; the password only when asked for.
QList<std::pair<QString, QString>> studentFields(const TMyStudentRec& s, bool withPassword) {
    QList<std::pair<QString, QString>> fields = {{"MyName", ansiToWide(s.MyName)}};
    if (withPassword)
        fields.append({"MyPassword", ansiToWide(s.MyPassword)});
    fields.append({{"StudentDir", s.StudentDir},
                   {"MyPhotoFN", s.MyPhotoFN},
                   {"Reserv1", ansiToWide(s.Reserv1)},
                   {"Reserv2", ansiToWide(s.Reserv2)},
                   {"Reserv3", QString::number(s.Reserv3)}});
    return fields;
}

QString classJson(const TMyClassTableKind& table, bool withPasswords) {
    QStringList students;
    for (const TMyStudentRec& s : table.aTMyStudentRec()) {
        JsonMembers members;
        for (const auto& [name, value] : studentFields(s, withPasswords))
            members.append({name, name == QStringLiteral("Reserv3") ? value : jsonString(value)});
        students.append(jsonObject(members));
    }
    return jsonObject({{"MyClass", jsonString(ansiToWide(table.MyClass))},
                       {"MyClassLitera", jsonString(ansiToWide(table.MyClassLitera))},
                       {"students", jsonArray(students)}});
}

QString classCsv(const TMyClassTableKind& table, bool withPasswords) {
    QStringList names;
    for (const auto& field : studentFields(TMyStudentRec{}, withPasswords))
        names.append(field.first);
    QString text = CsvText::kStart + CsvText::record(names);
    for (const TMyStudentRec& s : table.aTMyStudentRec()) {
        QStringList values;
        for (const auto& field : studentFields(s, withPasswords))
            values.append(field.second);
        text += CsvText::record(values);
    }
    return text;
}

// The students of a CSV whose header row names its columns.
void addStudents(TMyClassTableKind& table, const QList<QStringList>& records) {
    if (records.isEmpty())
        throw UsageError(QStringLiteral("В файле CSV нет строки заголовков"));
    const QStringList header = records.first();
    const qsizetype name = header.indexOf(QStringLiteral("name"));
    const qsizetype password = header.indexOf(QStringLiteral("password"));
    const qsizetype folder = header.indexOf(QStringLiteral("folder"));
    if (name < 0)
        throw UsageError(QStringLiteral("В заголовке CSV нет столбца name"));
    for (const QStringList& record : records.mid(1)) {
        if (record.size() == 1 && record.first().isEmpty())
            continue; // an empty line
        table.AddTMyStudentRecFields(wideToAnsi(record.value(name)),
                                     wideToAnsi(record.value(password)), record.value(folder), {},
                                     {}, {}, 0);
    }
}

} // namespace

int runClassCheck(const QStringList& words) {
    const Arguments args(words, {}, {});
    const QString fn = args.positional(0, "файл списка класса");
    const qint32 code = TMyClassTable::MonitFile(fn, TMyClassTableKind::FileId);
    out(QStringLiteral("%1 %2\n").arg(code).arg(explanation(code)));
    return code == TMyClassTable::kWholeFile ? 0 : 1;
}

int runClassShow(const QStringList& words) {
    const Arguments args(words, {"format"}, {"show-passwords"});
    const QString fn = args.positional(0, "файл списка класса");
    const QString outputFormat = args.option(QStringLiteral("format"), QStringLiteral("json"));
    if (outputFormat != QStringLiteral("json") && outputFormat != QStringLiteral("csv"))
        throw UsageError(QStringLiteral("Неизвестный формат %1").arg(outputFormat));
    TMyClassTableKind table;
    if (!loadClass(fn, table))
        return 1;
    const bool passwords = args.has(QStringLiteral("show-passwords"));
    out(outputFormat == QStringLiteral("json") ? classJson(table, passwords) + u'\n'
                                               : classCsv(table, passwords));
    return 0;
}

int runClassImport(const QStringList& words) {
    const Arguments args(words, {"class", "letter"}, {"force"});
    const QString csv = args.positional(0, "файл CSV");
    const QString fn = args.positional(1, "файл списка класса");
    if (!args.has(QStringLiteral("class")) || !args.has(QStringLiteral("letter")))
        throw UsageError(QStringLiteral("Укажите --class и --letter"));
    if (QFileInfo::exists(fn) && !args.has(QStringLiteral("force"))) {
        err(QStringLiteral("Файл %1 уже существует; чтобы заменить его, добавьте --force\n")
                .arg(fn));
        return 1;
    }
    const std::optional<QByteArray> bytes = readRegularFile(csv);
    if (!bytes) {
        err(QStringLiteral("Файл %1 не найден\n").arg(csv));
        return 1;
    }
    TMyClassTableKind table;
    table.MyClass = wideToAnsi(args.option(QStringLiteral("class")));
    table.MyClassLitera = wideToAnsi(args.option(QStringLiteral("letter")));
    addStudents(table, CsvText::parse(QString::fromUtf8(*bytes)));
    table.SaveToFile(fn);
    out(QStringLiteral("Записан файл %1: учеников %2\n").arg(fn).arg(table.Count()));
    return 0;
}
