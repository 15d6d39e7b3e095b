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

// The class file keeps its texts in the code page of the testing stations; a
// character it lacks would be stored as "?", a password then no longer the
// one the student was given.
constexpr char kUnfitText[] = "символы, которых нет в кодировке windows-1251 файлов списков "
                              "классов";

// A value of the CSV that the class file cannot hold as it is.
class UnfitValue : public std::runtime_error {
public:
    UnfitValue(qsizetype row, const QString& column, const QString& value)
        : std::runtime_error("unfit value")
        , message_(QStringLiteral("Строка %1, столбец %2: в значении «%3» %4; файл не записан\n")
                       .arg(row)
                       .arg(column, value, QString::fromUtf8(kUnfitText))) {}
    QString message() const { return message_; }

private:
    QString message_;
};

// The value of the named column in a record, or empty without that column.
QString columnValue(const QStringList& record, const QStringList& header, const QString& column,
                    qsizetype row) {
    const QString value = record.value(header.indexOf(column));
    if (!fitsAnsiCodePage(value))
        throw UnfitValue(row, column, value);
    return value;
}

// The students of a CSV whose header row names its columns; its rows counted
// from the header as row 1.
void addStudents(TMyClassTableKind& table, const QList<QStringList>& records) {
    if (records.isEmpty())
        throw UsageError(QStringLiteral("В файле CSV нет строки заголовков"));
    const QStringList header = records.first();
    if (!header.contains(QStringLiteral("name")))
        throw UsageError(QStringLiteral("В заголовке CSV нет столбца name"));
    for (qsizetype i = 1; i < records.size(); ++i) {
        const QStringList& record = records[i];
        if (record.size() == 1 && record.first().isEmpty())
            continue; // an empty line
        const qsizetype row = i + 1;
        const QString name = columnValue(record, header, QStringLiteral("name"), row);
        const QString password = columnValue(record, header, QStringLiteral("password"), row);
        const QString folder = columnValue(record, header, QStringLiteral("folder"), row);
        table.AddTMyStudentRecFields(wideToAnsi(name), wideToAnsi(password), folder, {}, {}, {}, 0);
    }
}

// The class's number or letter as given, when the class file can hold it.
AnsiString classOption(const Arguments& args, const char* name) {
    const QString value = args.option(QLatin1String(name));
    if (!fitsAnsiCodePage(value))
        throw UsageError(QStringLiteral("В значении --%1 «%2» %3")
                             .arg(QLatin1String(name), value, QString::fromUtf8(kUnfitText)));
    return wideToAnsi(value);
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
    table.MyClass = classOption(args, "class");
    table.MyClassLitera = classOption(args, "letter");
    try {
        addStudents(table, CsvText::parse(QString::fromUtf8(*bytes)));
    } catch (const UnfitValue& unfit) {
        err(unfit.message());
        return 1;
    }
    table.SaveToFile(fn);
    out(QStringLiteral("Записан файл %1: учеников %2\n").arg(fn).arg(table.Count()));
    return 0;
}
