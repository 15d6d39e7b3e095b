// dalventa term: the term's figures of a results folder, with the lesson
// types, the class files and the forms a deputy head hands in.

#include "formats/TMyClassTableKind.h"
#include "formats/TRezultListsKind.h"
#include "tests/cli/CompanionRun.h"
#include "tests/support/TestFiles.h"
#include "tests/support/Workbooks.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Records and class tables hold AnsiString, so test text passes through the code page conversion
// here before it is stored.
AnsiString a(const QString& text) { return wideToAnsi(text); }

// The texts are borrowed pointers: whoever builds a Sat keeps the strings alive until write() has
// returned. The entries of kTerm point at literals.
struct Sat {
    const char16_t* myClass;
    const char16_t* letter;
    const char16_t* fio;
    const char16_t* subject;
    const char16_t* lesson;
    qint32 type;
    qint32 mark;
    int day; // of December 2026
};

// As the catalogue's table test works it out: a retake, a mark 0, a
// training test, two letters of a parallel and a class of another.
const Sat kTerm[] = {
    {u"8", u"А", u"Авдеев Лев", u"Алгебра", u"Дроби", 3, 5, 1},
    {u"8", u"А", u"Белова Ева", u"Алгебра", u"Дроби", 3, 2, 1},
    {u"8", u"А", u"Белова Ева", u"Алгебра", u"Дроби", 3, 4, 3},
    {u"8", u"А", u"Белова Ева", u"Алгебра", u"Степени", 2, 0, 4},
    {u"8", u"А", u"Авдеев Лев", u"Алгебра", u"Тренировка", 0, 2, 5},
    {u"8", u"Б", u"Громов Ян", u"Алгебра", u"Дроби", 3, 3, 2},
    {u"10", u"А", u"Дёмина Ия", u"Физика", u"Сила", 3, 4, 6},
};

// Each test gets a fresh temporary folder with seven results and the list of class 8А, so a test
// may add or delete files without touching the others.
class TermCommand : public ::testing::Test {
protected:
    // Жуков is on the list of 8А but has no result in kTerm, which makes him absent from each of
    // its lessons. 8Б and 10А get results but no class file.
    void SetUp() override {
        int n = 0;
        for (const Sat& s : kTerm)
            write(s, n++);
        // writeClass() does not create the folder, unlike write().
        QDir().mkpath(classes);
        writeClass(QStringLiteral("8А.cls"), u"8", u"А",
                   {u"Авдеев Лев", u"Белова Ева", u"Жуков Олег"});
    }

    // Saves one result as a file in the folder of its class, so number 0 of 8А becomes 8А/0.rsl.
    // The number must be new within a class folder, as two results with the same number would
    // share one path.
    void write(const Sat& s, int number) {
        // The first arg() fills %1 to %3 in one pass, which leaves %4 as the lowest marker for the
        // number.
        const QString path =
            QStringLiteral("%1/%2%3/%4.rsl")
                .arg(results, QString::fromUtf16(s.myClass), QString::fromUtf16(s.letter))
                .arg(number);
        QDir().mkpath(QFileInfo(path).path());
        TRezultListsKind r;
        r.setMyClass(a(QString::fromUtf16(s.myClass)));
        r.setMyClassLitera(a(QString::fromUtf16(s.letter)));
        r.setFIO(a(QString::fromUtf16(s.fio)));
        r.setMySubject(a(QString::fromUtf16(s.subject)));
        r.setMyTheme(a(QStringLiteral("Раздел")));
        r.setMySubTheme(a(QString::fromUtf16(s.lesson)));
        r.setMyLessonType(s.type);
        r.setResScore(s.mark);
        // The day is padded to two digits, so 1 gives "01.12.2026 9:00:00". The hour is the same
        // for all, so the day alone tells a retake from the first try: Белова's 2 is of the 1st,
        // her 4 of the 3rd.
        r.setMyTestDateTime(
            QStringLiteral("%1.12.2026 9:00:00").arg(s.day, 2, 10, QLatin1Char('0')).toLatin1());
        r.SaveToFile(path);
    }

    // The class a list belongs to comes from myClass and letter inside the file, while name only
    // places it in the folder. The two may differ, and the test of the slips uses that.
    void writeClass(const QString& name, const char16_t* myClass, const char16_t* letter,
                    std::initializer_list<const char16_t*> pupils) {
        TMyClassTableKind table;
        table.MyClass = a(QString::fromUtf16(myClass));
        table.MyClassLitera = a(QString::fromUtf16(letter));
        for (const char16_t* pupil : pupils)
            table.AddTMyStudentRecFields(a(QString::fromUtf16(pupil)), "1", {}, {}, {}, {}, 0);
        table.SaveToFile(classes + u'/' + name);
    }

    // The results folder goes right after the subcommand and the options follow it, so a test
    // names only the options it is about.
    Outcome term(const QStringList& options) {
        return dalventa(QStringList{"term", results} + options);
    }

    // Must stay declared before results and classes: members are initialised in order of
    // declaration, and both paths are taken from dir.
    QTemporaryDir dir;
    const QString results = dir.filePath(QStringLiteral("Результаты"));
    const QString classes = dir.filePath(QStringLiteral("Списки"));
};

QStringList keysOf(const QJsonObject& object) { return object.keys(); }

// Looks the keys up in the raw bytes, because QJsonObject sorts its keys and loses the order they
// were written in. The quotes and the colon are part of the search, so MyClass does not match
// MyClassLitera. A key that is not found has position -1, sorts to the front and comes back with a
// "?" before it, so a comparison fails and names it.
QStringList keysInOrder(const QByteArray& json, const QStringList& keys) {
    QList<std::pair<qsizetype, QString>> found;
    for (const QString& key : keys)
        found.append({json.indexOf(('"' + key + "\":").toUtf8()), key});
    std::sort(found.begin(), found.end());
    QStringList order;
    for (const auto& [at, key] : found)
        order.append(at < 0 ? QStringLiteral("?") + key : key);
    return order;
}

} // namespace

TEST_F(TermCommand, JsonOfMarkedLessonsWithTheClassesAbsentees) {
    const Outcome run =
        term({"--type", "2,3", "--classes", classes, "--from", "01.12.2026", "--to", "31.12.2026"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QStringList top = {"counting", "from",      "to",     "types",
                             "rows",     "parallels", "school", "total"};
    EXPECT_EQ(keysInOrder(run.out, top), top);
    const QJsonObject json = run.json().object();
    // No --attempts is given, so this is the default. The dates go in as day.month.year and come
    // out in ISO form.
    EXPECT_EQ(json["counting"].toString(), QStringLiteral("last"));
    EXPECT_EQ(json["from"].toString(), QStringLiteral("2026-12-01"));
    EXPECT_EQ(json["to"].toString(), QStringLiteral("2026-12-31"));
    EXPECT_EQ(json["types"].toArray(), (QJsonArray{2, 3}));
    const QJsonArray rows = json["rows"].toArray();
    // The rows are 8А and 8Б in Алгебра and 10А in Физика. For 8А the mean is (5 + 4 + 0) / 3 = 3,
    // with the 0 counted, while sou leaves it out: (100 + 64) / 2 = 82 for a 5 and a 4. Missed are
    // Жуков for Дроби, Авдеев and Жуков for Степени, 3 in all.
    ASSERT_EQ(rows.size(), 3);
    // Белова's retake counts, her 0 is a result but no mark, Жуков sat
    // neither lesson, and the training test is left out.
    EXPECT_EQ(rows[0].toObject(), (QJsonObject{{"MyClass", "8"},
                                               {"MyClassLitera", "А"},
                                               {"MySubject", "Алгебра"},
                                               {"lessons", 2},
                                               {"wrote", 2},
                                               {"results", 3},
                                               {"meanMark", 3},
                                               {"success", 100},
                                               {"quality", 100},
                                               {"sou", 82},
                                               {"listed", 3},
                                               {"missed", 3}}));
    const QStringList rowKeys = {"MyClass", "MyClassLitera", "MySubject", "lessons",
                                 "wrote",   "results",       "meanMark",  "success",
                                 "quality", "sou",           "listed",    "missed"};
    // The search starts at "rows", so the keys found first are those of the first row.
    EXPECT_EQ(keysInOrder(run.out.mid(run.out.indexOf("\"rows\"")), rowKeys), rowKeys);
    EXPECT_EQ(rows[1]["MyClassLitera"].toString(), QStringLiteral("Б"));
    EXPECT_TRUE(rows[1]["listed"].isNull());                        // 8Б has no class file
    // Compared as text, "10" would come before "8".
    EXPECT_EQ(rows[2]["MyClass"].toString(), QStringLiteral("10")); // 8 before 10
    const QJsonArray parallels = json["parallels"].toArray();
    ASSERT_EQ(parallels.size(), 2);
    EXPECT_EQ(keysOf(parallels[0].toObject()).contains(QStringLiteral("MyClassLitera")), false);
    // Авдеев and Белова of 8А and Громов of 8Б, each counted once however many results they have.
    EXPECT_EQ(parallels[0]["wrote"].toInt(), 3);
    EXPECT_TRUE(parallels[0]["missed"].isNull()); // a letter without its file
    // One line for each subject, Алгебра and Физика.
    EXPECT_EQ(json["school"].toArray().size(), 2);
    EXPECT_EQ(json["total"]["results"].toInt(), 5);
    // Дроби, Степени and Сила: Дроби counts once although both 8А and 8Б sat it. The results add
    // up by class as 3 + 1 + 1 = 5.
    EXPECT_EQ(json["total"]["lessons"].toInt(), 3);

    // Every type: the training test is a lesson, and Белова and Жуков missed it.
    const QJsonObject all = term({"--classes", classes}).json().object();
    // A filter that was not given is null, not an empty list or text.
    EXPECT_TRUE(all["types"].isNull());
    EXPECT_TRUE(all["from"].isNull());
    EXPECT_EQ(all["rows"][0]["lessons"].toInt(), 3);
    EXPECT_EQ(all["rows"][0]["missed"].toInt(), 5);
    // A type may be given by its word too. Without --classes nobody is listed, so missed is null
    // and not 0.
    EXPECT_TRUE(term({"--type", "контрольная"}).json()["rows"][0]["missed"].isNull());
}

TEST_F(TermCommand, SlipsAndFailuresEndWithTheirCodes) {
    // A second list for 8А: the small letter "а" and the other file name do not make it another
    // class.
    writeClass(QStringLiteral("другой.cls"), u"8", u"а", {u"Авдеев Лев"});
    const QString twoLists = classes;
    QTemporaryDir damaged;
    writeBytes(damaged.filePath(QStringLiteral("8Б.cls")), "not a class file\n");
    // Code 2 is expected for a wrong option value and for two lists of one class, 1 for a folder
    // or class file that cannot be read, and 3 when no result matches. The text in told must
    // appear in the error output, so the user learns which option or file it was.
    const struct {
        QStringList options;
        int exitCode;
        QString told;
    } cases[] = {
        {{"--type", "7"}, 2, QStringLiteral("--type")},
        {{"--attempts", "worst"}, 2, QStringLiteral("worst")},
        {{"--classes", twoLists}, 2, QStringLiteral("другой.cls")},
        {{"--classes", dir.filePath(QStringLiteral("нет"))}, 1, QStringLiteral("нет")},
        {{"--classes", damaged.path()}, 1, QStringLiteral("8Б.cls")},
        {{"--subject", "История"}, 3, QStringLiteral("Ничего не найдено")},
    };
    for (const auto& c : cases) {
        const Outcome run = term(c.options);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.options.join(u' ').toStdString();
        EXPECT_TRUE(run.err.contains(c.told)) << run.err.toStdString();
        // Standard output stays empty on each of these ends, so nothing there can be taken for a
        // result.
        EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
    }
}

TEST_F(TermCommand, AWorkbookHasTheClassesTheParallelsAndTheSchool) {
    const QString book = dir.filePath(QStringLiteral("итоги.xlsx"));
    const Outcome run = term({"--type", "2,3", "--output", book, "--classes", classes});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonArray sheets = workbookSheets(book);
    ASSERT_EQ(sheets.size(), 3);
    QStringList names;
    for (const QJsonValue& sheet : sheets)
        names.append(sheet["name"].toString());
    EXPECT_EQ(names, (QStringList{"Классы", "Параллели", "Школа"}));
    for (const QJsonValue& sheet : sheets) {
        // A cell is a pair of value and type, so rows[0][0][0] is the value of the first cell of
        // the first row.
        const QJsonArray rows = sheet["rows"].toArray();
        // Whose data: the title, the lesson types and the attempts.
        EXPECT_TRUE(rows[0][0][0].toString().startsWith(QStringLiteral("Итоги по")));
        QStringList labels;
        for (const QJsonValue& row : rows)
            labels.append(row[0][0].toString());
        EXPECT_TRUE(labels.contains(QStringLiteral("Тип урока")));
        EXPECT_TRUE(labels.contains(QStringLiteral("Попытки")));
    }
    const QJsonObject classesSheet = sheets[0].toObject();
    const QJsonArray rows = classesSheet["rows"].toArray();
    // The header is searched for by its first two cells, as the caption lines above it vary with
    // the options.
    const qsizetype header = [&] {
        for (qsizetype i = 0; i < rows.size(); ++i)
            if (rows[i][0][0].toString() == QStringLiteral("Класс") &&
                rows[i][1][0].toString() == QStringLiteral("Предмет"))
                return i;
        // The cast keeps both returns of one type; a plain -1 is an int, and the lambda's return
        // type could not be deduced.
        return qsizetype(-1);
    }();
    // Has to stop the test: with -1 the next line would read row 0 as the first class.
    ASSERT_GE(header, 0);
    // The same figures as the first JSON row, but class and letter share one cell, so each later
    // column stands one place lower: the mean is key 6 there and cell 5 here.
    const QJsonArray first = rows[header + 1].toArray();
    EXPECT_EQ(first[0], (QJsonArray{"8А", "str"}));
    EXPECT_EQ(first[5], (QJsonArray{3, "int"}));  // the mean mark, a number
    EXPECT_EQ(first[8], (QJsonArray{82, "int"})); // СОУ
    EXPECT_EQ(first[10], (QJsonArray{3, "int"})); // missed
    const QJsonArray school = sheets[2]["rows"].toArray();
    EXPECT_EQ(school.last()[0], (QJsonArray{"Всего", "str"}));
}

// Twenty classes in seven subjects on one landscape page, named by the
// school, each class, parallel and the school on a line.
TEST_F(TermCommand, PaperFitsASchoolOnOnePage) {
    // Drops the seven results of SetUp(), so the page holds only the classes made below.
    QDir(results).removeRecursively();
    const char16_t* subjects[] = {u"Алгебра",  u"Геометрия", u"Физика",      u"Химия",
                                  u"Биология", u"История",   u"Русский язык"};
    int n = 0;
    for (int number = 5; number <= 11; ++number)
        for (const char16_t* letter : {u"А", u"Б", u"В"}) {
            // Seven numbers with three letters would make 21 classes. After 11Б, n is 140 and 140
            // / 7 = 20, so 11В is skipped; 11 is the last number, so leaving the inner loop ends
            // both.
            if (n / 7 >= 20)
                break;
            const QString cls = QString::number(number);
            for (const char16_t* subject : subjects) {
                // The cast is needed because utf16() gives ushort pointers; cls outlives the call.
                // Marks run from 3 to 5 and days from 1 to 20, and n gives each file its own
                // number.
                write({reinterpret_cast<const char16_t*>(cls.utf16()), letter, u"Ученик Один",
                       subject, u"Итоговый тест", 3, 3 + n % 3, 1 + n % 20},
                      n);
                ++n;
            }
        }
    const QString pdf = dir.filePath(QStringLiteral("итоги.pdf"));
    const Outcome run = term({"--output", pdf, "--school", "Школа № 7"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QStringList pages = pdfPages(pdf);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages[0].startsWith(QStringLiteral("Школа № 7"))) << pages[0].toStdString();
    // 5А is the first class and 11Б the last, so a table cut at either end fails.
    for (const char* line : {"5А", "11Б", "5-е классы", "Школа", "Русский язык", "СОУ, %"})
        EXPECT_TRUE(holdsEveryWord(pages[0], QString::fromUtf8(line))) << line;
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    // Also false when pdfinfo is not installed, so the test needs that tool on the machine.
    ASSERT_TRUE(info.waitForFinished(20000));
    EXPECT_TRUE(info.readAllStandardOutput().contains("842 x 595")) << "landscape A4";
}
