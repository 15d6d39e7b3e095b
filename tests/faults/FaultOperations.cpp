/*
 * Builds the operations that the fault sweep runs, and carries out the library ones by name. The
 * builders below make an old and a new version of each document. Each file format pairs a writer
 * of either version with a reader that checks for the old one. The operation list turns each
 * format into a load and a save and puts them after the companion's commands. The sweep starts a
 * library operation as a child process, which finds it again by its name and rebuilds the expected
 * data itself. The builders must therefore give the same content on each call, in either process.
 */
#include "tests/faults/FaultOperations.h"

#include "common/IoError.h"
#include "formats/IniFile.h"
#include "formats/RecentFilesList.h"
#include "formats/TMyClassTableKind.h"
#include "formats/TRezultListsKind.h"
#include "formats/WaveFile.h"

#include <QFile>

#include <algorithm>
#include <cstdio>

namespace {

// The two versions of each file: the one an operation finds, and the one a
// save writes over it.
enum class Version { Old, New };

// Small files, so that a sweep over every call stays short.
TRezultListsKind result(Version version) {
    // The name, the score and the question records differ between the versions, so a save that
    // kept the old file can be told from one that replaced it.
    const bool isNew = version == Version::New;
    TRezultListsKind r;
    r.setFIO(wideToAnsi(isNew ? u"Петров Глеб" : u"Иванов Кирилл"));
    r.setMyClass("9");
    r.setMyClassLitera(wideToAnsi(u"А"));
    r.setMySubject(wideToAnsi(u"Физика"));
    r.setMyTestDateTime("10.12.2026 9:30:00");
    r.setResScore(isNew ? 5 : 3);
    // Three questions in both versions. The last argument is true for question 1 alone in the old
    // one and for all three in the new one.
    for (int i = 1; i <= 3; ++i)
        r.ResultTable.AddTResultRecFields(i, 0, wideToAnsi(u"Вопрос"), {}, {}, {}, 1, 1, 30, {},
                                          "4", "4", 1, isNew || i == 1);
    // One answer keeps this list from being empty, so that same() has an answer record to compare.
    r.MyAnswerList.AddTAnswerRecFields(1, 1, "4", {}, {}, {}, true, {});
    return r;
}

// The letter and the three names are shared. Class 9 with "p1" for each student becomes class 10
// with "p2".
TMyClassTableKind classTable(Version version) {
    const bool isNew = version == Version::New;
    TMyClassTableKind table;
    table.MyClass = isNew ? "10" : "9";
    table.MyClassLitera = wideToAnsi(u"А");
    for (const char16_t* name : {u"Агеева Анна", u"Борисов Пётр", u"Ёлкина Вера"})
        table.AddTMyStudentRecFields(wideToAnsi(name), isNew ? "p2" : "p1", {}, {}, {}, {}, 0);
    return table;
}

// Both versions have 4000 bytes and differ in each of them, 0x20 against 0x10, so their size alone
// cannot tell them apart.
WaveSound wave(Version version) {
    const bool isNew = version == Version::New;
    WaveSound sound;
    sound.samples = QByteArray(4000, isNew ? '\x10' : '\x20');
    return sound;
}

// Sets one number and one text outside ASCII. The same() for settings reads back exactly these two
// keys, so a key added here goes unchecked until it is added there too.
IniFile settings(Version version) {
    const bool isNew = version == Version::New;
    IniFile ini;
    ini.writeInteger(QStringLiteral("Form"), QStringLiteral("Top"), isNew ? 20 : 10);
    ini.writeString(QStringLiteral("MyRecOptions"), QStringLiteral("MyPathForResult"),
                    isNew ? QStringLiteral("/школа/результаты") : QStringLiteral("/результаты"));
    return ini;
}

// The new version is the old two names plus a third, added last.
RecentFilesList recentFiles(Version version) {
    const bool isNew = version == Version::New;
    RecentFilesList list;
    for (const char16_t* name : {u"/классы/9А.cls", u"/классы/10Б.cls"})
        list.add(QString::fromUtf16(name));
    if (isNew)
        list.add(QStringLiteral("/классы/11В.cls"));
    return list;
}

// Compares the header fields, then the question and answer records pair by pair. std::equal gets
// both ends of both lists, so a list that was cut short is unequal instead of being read past its
// end.
bool same(const TRezultListsKind& a, const TRezultListsKind& b) {
    const auto& ra = a.ResultTable.aTResultRec();
    const auto& rb = b.ResultTable.aTResultRec();
    const auto& aa = a.MyAnswerList.aTAnswerRec();
    const auto& ab = b.MyAnswerList.aTAnswerRec();
    return TResultTable::headerFields(a.ResultTable) == TResultTable::headerFields(b.ResultTable) &&
           std::equal(ra.begin(), ra.end(), rb.begin(), rb.end(),
                      [](const auto& x, const auto& y) {
                          return TResultRec::dataFields(x) == TResultRec::dataFields(y);
                      }) &&
           std::equal(aa.begin(), aa.end(), ab.begin(), ab.end(), [](const auto& x, const auto& y) {
               return TAnswerRec::dataFields(x) == TAnswerRec::dataFields(y);
           });
}

// As for results, a differing number of students makes the tables unequal. Beyond the records, the
// class and its letter are compared.
bool same(const TMyClassTableKind& a, const TMyClassTableKind& b) {
    const auto& sa = a.aTMyStudentRec();
    const auto& sb = b.aTMyStudentRec();
    return a.MyClass == b.MyClass && a.MyClassLitera == b.MyClassLitera &&
           std::equal(sa.begin(), sa.end(), sb.begin(), sb.end(), [](const auto& x, const auto& y) {
               return TMyStudentRec::dataFields(x) == TMyStudentRec::dataFields(y);
           });
}

// The fallback -1 is neither version's number (10 or 20), so a key lost from one side shows up as
// a difference.
bool same(const IniFile& a, const IniFile& b) {
    return a.readInteger(QStringLiteral("Form"), QStringLiteral("Top"), -1) ==
               b.readInteger(QStringLiteral("Form"), QStringLiteral("Top"), -1) &&
           a.readString(QStringLiteral("MyRecOptions"), QStringLiteral("MyPathForResult"), {}) ==
               b.readString(QStringLiteral("MyRecOptions"), QStringLiteral("MyPathForResult"), {});
}

// Runs in the sweep's own process while it prepares a folder; the failing calls are set up in the
// child's environment. Stops the program on an error, since a run from a half-prepared folder
// would prove nothing.
void writeFile(const QDir& folder, const QString& name, const QByteArray& bytes) {
    QFile file(folder.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot prepare %s", qPrintable(file.fileName()));
}

// A file format as the libraries write and read it: two versions of one
// file, and whether what a path holds reads as the first.
struct FileFormat {
    const char* name;
    const char* file;
    // Reports a failure by throwing IoError, the one type that runLibraryOperation turns into an
    // exit code.
    std::function<void(const QString& path, Version version)> write;
    // Compares with the old version because that is what prepare writes. False becomes exit code
    // 3, while a read error is thrown.
    std::function<bool(const QString& path)> readsAsFirst;
};

// The names here become operation names and must stay distinct, as runLibraryOperation takes the
// first match.
const QList<FileFormat>& fileFormats() {
    static const QList<FileFormat> all = {
        {"result file", "r.rsl",
         [](const QString& path, Version version) { result(version).SaveToFile(path); },
         [](const QString& path) {
             TRezultListsKind loaded;
             loaded.LoadFromFile(path);
             return same(loaded, result(Version::Old));
         }},
        {"class file", "9А.cls",
         [](const QString& path, Version version) { classTable(version).SaveToFile(path); },
         [](const QString& path) {
             TMyClassTableKind loaded;
             loaded.LoadFromFile(path);
             return same(loaded, classTable(Version::Old));
         }},
        {"wave file", "w.wav",
         [](const QString& path, Version version) { WaveFile::write(path, wave(version)); },
         [](const QString& path) {
             return WaveFile::read(path).samples == wave(Version::Old).samples;
         }},
        {"settings", "Quorbin.ini",
         [](const QString& path, Version version) { settings(version).save(path); },
         [](const QString& path) { return same(IniFile::load(path), settings(Version::Old)); }},
        {"recent files", "Rolvane.fnm",
         [](const QString& path, Version version) { recentFiles(version).save(path); },
         [](const QString& path) {
             RecentFilesList loaded;
             loaded.load(path);
             return loaded.names() == recentFiles(Version::Old).names();
         }},
    };
    return all;
}

// A library operation's name: the format's, then "save" or "load".
QString operationName(const FileFormat& format, bool saves) {
    // The format "class file" gives "class file load" and "class file save". The list and the
    // lookup both build names here, so what the sweep passes after "--op" is found again.
    return QString::fromUtf8(format.name) +
           (saves ? QStringLiteral(" save") : QStringLiteral(" load"));
}

// The arguments are functions of the folder because its path is known only when a sweep has made
// its temporary one.
QList<FaultOperation> companionOperations() {
    // Shared by scan and show: two results in class folders and one directly in the results
    // folder.
    const auto results = [](const QDir& d) {
        d.mkpath("results/9А");
        d.mkpath("results/10Б");
        result(Version::Old).SaveToFile(d.filePath("results/9А/a.rsl"));
        result(Version::New).SaveToFile(d.filePath("results/10Б/b.rsl"));
        result(Version::New).SaveToFile(d.filePath("results/c.rsl"));
    };
    return {
        {"dalventa scan",
         [](const QDir& d) {
             // The sweep compares this output byte for byte with that of the run where nothing
             // failed, so a result dropped without an error is noticed.
             return QStringList{"scan", d.filePath("results"), "--format", "json"};
         },
         results,
         {"results/9А/a.rsl", "results/10Б/b.rsl", "results/c.rsl"},
         {}},
        {"dalventa show",
         [](const QDir& d) {
             // Of the three prepared files just the one shown is listed as an input, so the sweep
             // checks that one for changes.
             return QStringList{"show", d.filePath("results/9А/a.rsl")};
         },
         results,
         {"results/9А/a.rsl"},
         {}},
        {"dalventa class-import",
         [](const QDir& d) {
             // The class file is already there when the command runs, so the sweep can tell an old
             // file kept from a new one or a damaged one.
             return QStringList{"class-import",
                                d.filePath("9А.csv"),
                                d.filePath("9А.cls"),
                                "--class",
                                "9",
                                "--letter",
                                "А",
                                "--force"};
         },
         [](const QDir& d) {
             // Two students against the three of the old class file, so the imported file differs
             // from the one it replaces. The second row leaves its folder empty.
             writeFile(d, "9А.csv",
                       QStringLiteral("name,password,folder\r\nАгеева Анна,p1,/дом/агеева\r\n"
                                      "Борисов Пётр,p2,\r\n")
                           .toUtf8());
             classTable(Version::Old).SaveToFile(d.filePath("9А.cls"));
         },
         {"9А.csv"},
         "9А.cls"},
        {"dalventa new-wave",
         [](const QDir& d) {
             // Reads no prepared file, so there are no inputs; the wave that prepare writes is
             // there to be replaced.
             return QStringList{"new-wave", d.filePath("w.wav"), "--force"};
         },
         [](const QDir& d) { WaveFile::write(d.filePath("w.wav"), wave(Version::Old)); },
         {},
         "w.wav"},
    };
}

} // namespace

// Built on the first call and kept until the program ends. A Sweep holds a reference to its
// operation, so the list must not be rebuilt or changed while one runs.
const QList<FaultOperation>& faultOperations() {
    static const QList<FaultOperation> all = [] {
        QList<FaultOperation> operations = companionOperations();
        for (const FileFormat& format : fileFormats()) {
            const QString file = QString::fromUtf8(format.file);
            const auto prepare = [format, file](const QDir& d) {
                // Loads and saves both start from the old version: a load is checked against it,
                // and a save has a whole file to lose.
                format.write(d.filePath(file), Version::Old);
            };
            // A load's file must come through untouched; a save's is replaced.
            operations.append(
                {.name = operationName(format, false), .prepare = prepare, .inputs = {file}});
            operations.append(
                {.name = operationName(format, true), .prepare = prepare, .target = file});
        }
        return operations;
    }();
    return all;
}

// Tries the load and then the save of each format until the name matches. An unknown name gives 2,
// apart from the codes for a failure (1) and for wrong data (3).
int runLibraryOperation(const QString& name, const QDir& folder) {
    for (const FileFormat& format : fileFormats())
        for (bool saves : {false, true}) {
            if (operationName(format, saves) != name)
                continue;
            const QString path = folder.filePath(QString::fromUtf8(format.file));
            try {
                if (saves) {
                    // Nothing is read back here; the sweep compares the file's bytes with those
                    // the faultless run left.
                    format.write(path, Version::New);
                    return 0;
                }
                return format.readsAsFirst(path) ? 0 : 3;
            } catch (const IoError& error) {
                // The message is needed: the sweep counts a non-zero exit with an empty error
                // stream as silent. An exception of another type would end the process and be
                // counted as a crash.
                std::fprintf(stderr, "%s\n", qPrintable(error.message()));
                return 1;
            }
        }
    std::fprintf(stderr, "no operation %s\n", qPrintable(name));
    return 2;
}
