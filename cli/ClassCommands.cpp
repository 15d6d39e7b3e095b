// class-check, class-show and class-import: class files through the editor's
// class table.

#include "cli/Arguments.h"
#include "cli/Commands.h"
#include "cli/TextOutput.h"
#include "common/CsvText.h"
#include "common/LineReader.h"
#include "common/NamedFields.h"
#include "common/RegularFile.h"
#include "formats/TMyClassTableKind.h"

#include <QFileInfo>

using namespace TextOutput;

namespace {

// Any code but the three named ones is told as a file not found.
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

// The first line's id is checked before the table is touched, as LoadFromFile is not asked here
// whether it succeeded. On a failed check the message is already written, so the caller only has
// to return 1.
bool loadClass(const QString& fn, TMyClassTableKind& table) {
    if (!LineReader::openWithId(fn, TMyClassTableKind::FileId, LineReader::Encoding::Ansi,
                                {.lines = 1, .bytes = kFirstLinesBytes})) {
        err(QStringLiteral("Файл %1 не найден или не является файлом списка класса\n").arg(fn));
        return false;
    }
    table.LoadFromFile(fn);
    return true;
}

// A field of a student under its name, as JSON and as text.
struct NamedValue {
    QString name;
    QString json;
    QString text;
};

// The student's fields by the names the record gives them; the password only
// when asked for.
QList<NamedValue> studentFields(const TMyStudentRec& s, bool withPassword) {
    QList<NamedValue> fields;
    // The field must stay a reference to the member of s: a copy would have another address, never
    // match MyPassword, and let the password through when it was not asked for.
    forEachField(s, [&](const char* name, const auto& field) {
        // By the field itself, so that no renaming can show a password.
        const bool isPassword = static_cast<const void*>(&field) == &s.MyPassword;
        if (withPassword || !isPassword)
            fields.append({QString::fromLatin1(name), jsonValue(field), fieldText(field)});
    });
    return fields;
}

// Both this and classCsv take their fields from studentFields, so the password rule is kept in one
// place; here the JSON form of each value is used, there the text form.
QString classJson(const TMyClassTableKind& table, bool withPasswords) {
    QStringList students;
    for (const TMyStudentRec& s : table.aTMyStudentRec()) {
        JsonMembers members;
        for (const NamedValue& field : studentFields(s, withPasswords))
            members.append({field.name, field.json});
        students.append(jsonObject(members));
    }
    return jsonObject({{"MyClass", jsonString(ansiToWide(table.MyClass))},
                       {"MyClassLitera", jsonString(ansiToWide(table.MyClassLitera))},
                       {"students", jsonArray(students)}});
}

QString classCsv(const TMyClassTableKind& table, bool withPasswords) {
    QStringList names;
    // An empty record supplies the column names, so a class without students still gets its header
    // row. The same withPasswords must go to both calls, or the values would no longer stand under
    // their names.
    for (const NamedValue& field : studentFields(TMyStudentRec{}, withPasswords))
        names.append(field.name);
    QString text = CsvText::kStart + CsvText::record(names);
    for (const TMyStudentRec& s : table.aTMyStudentRec()) {
        QStringList values;
        for (const NamedValue& field : studentFields(s, withPasswords))
            values.append(field.text);
        text += CsvText::record(values);
    }
    return text;
}

// The class file keeps its texts in the code page of the testing stations; a
// character it lacks would be stored as "?", a password then no longer the
// one the student was given. Says where such a value stands.
QString unfitMessage(const QString& where, const QString& value) {
    return QStringLiteral("%1: в значении «%2» символы, которых нет в кодировке windows-1251 "
                          "файлов списков классов; файл не записан\n")
        .arg(where, value);
}

// Adds the students of a CSV whose header row names its columns. Nothing, or
// the message for the first value the class file cannot hold, by its row
// (the header being row 1) and column.
std::optional<QString> addStudents(TMyClassTableKind& table, const QList<QStringList>& records) {
    // A missing header row or name column is a usage error and is thrown; a value that does not
    // fit is returned as a message. The caller treats the two differently.
    if (records.isEmpty())
        throw UsageError(QStringLiteral("В файле CSV нет строки заголовков"));
    const QStringList header = records.first();
    if (!header.contains(QStringLiteral("name")))
        throw UsageError(QStringLiteral("В заголовке CSV нет столбца name"));
    const QStringList columns = {QStringLiteral("name"), QStringLiteral("password"),
                                 QStringLiteral("folder")};
    // Record 0 is the header, so records[1] is told as row 2. Empty lines are skipped but still
    // counted, as the number comes from i.
    for (qsizetype i = 1; i < records.size(); ++i) {
        const QStringList& record = records[i];
        if (record.size() == 1 && record.first().isEmpty())
            continue; // an empty line
        QStringList values;
        for (const QString& column : columns) {
            // Columns may stand in any order. For a missing password or folder column indexOf
            // gives -1, and value() then returns an empty string, as it does for a row that is too
            // short.
            values.append(record.value(header.indexOf(column)));
            // Checked on the wide text, before wideToAnsi could lose the character. Students of
            // earlier rows are already in the table when this returns, so the caller must not save
            // it.
            if (!fitsAnsiCodePage(values.last()))
                return unfitMessage(QStringLiteral("Строка %1, столбец %2").arg(i + 1).arg(column),
                                    values.last());
        }
        table.AddTMyStudentRecFields(wideToAnsi(values[0]), wideToAnsi(values[1]), values[2], {},
                                     {}, {}, 0);
    }
    return std::nullopt;
}

} // namespace

// The code and its explanation are printed for a damaged file too; the exit status is 0 for a
// whole file and 1 for every other code.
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
    // The format is checked before the file is opened, so a wrong one is a usage error even if the
    // file is missing as well.
    if (outputFormat != QStringLiteral("json") && outputFormat != QStringLiteral("csv"))
        throw UsageError(QStringLiteral("Неизвестный формат %1").arg(outputFormat));
    TMyClassTableKind table;
    if (!loadClass(fn, table))
        return 1;
    const bool passwords = args.has(QStringLiteral("show-passwords"));
    // The JSON gets its closing line break here, while the CSV goes out just as classCsv built it.
    out(outputFormat == QStringLiteral("json") ? classJson(table, passwords) + u'\n'
                                               : classCsv(table, passwords));
    return 0;
}

int runClassImport(const QStringList& words) {
    const Arguments args(words, {"class", "letter"}, {"force"});
    const QString csv = args.positional(0, "файл CSV");
    const QString fn = args.positional(1, "файл списка класса");
    // Both must be given, but either may be empty: "--letter=" passes, for a class without a
    // letter.
    if (!args.has(QStringLiteral("class")) || !args.has(QStringLiteral("letter")))
        throw UsageError(QStringLiteral("Укажите --class и --letter"));
    // Refused before the CSV is even read, so without --force an existing class file ends the
    // command with status 1 and stays as it was.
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
    const QString myClass = args.option(QStringLiteral("class"));
    const QString letter = args.option(QStringLiteral("letter"));
    // Class and letter face the same code page check as the students' values, and must pass it
    // before wideToAnsi converts them below.
    for (const auto& [option, value] :
         {std::pair{"--class", myClass}, std::pair{"--letter", letter}})
        if (!fitsAnsiCodePage(value)) {
            err(unfitMessage(QStringLiteral("Параметр %1").arg(QLatin1String(option)), value));
            return 1;
        }
    TMyClassTableKind table;
    table.MyClass = wideToAnsi(myClass);
    table.MyClassLitera = wideToAnsi(letter);
    // Every row has to pass before SaveToFile is reached: a bad value in row 40 means nothing is
    // written, and with --force the old file is still there. A usage error thrown by addStudents
    // also leaves before the save.
    if (const auto unfit = addStudents(table, CsvText::parse(QString::fromUtf8(*bytes)))) {
        err(*unfit);
        return 1;
    }
    table.SaveToFile(fn);
    out(QStringLiteral("Записан файл %1: учеников %2\n").arg(fn).arg(table.Count()));
    return 0;
}
