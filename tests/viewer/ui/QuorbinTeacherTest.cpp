// What a teacher's day asked of the viewer: a folder chosen in the settings
// is read at once, a deleted result waits in the desktop's trash, a printed
// result bears its student's name and keeps its table whole and headed on
// every page, and a click on a row always shows that row's result as it is
// on disk.

#include "tests/support/GridClicks.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/TestFiles.h"
#include "tests/viewer/ui/QuorbinFixture.h"
#include "widgets/StatusPanels.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QStorageInfo>

#include <algorithm>
#include <functional>

namespace {

class QuorbinTeacher : public Quorbin {
protected:
    // "Настройки" with folder typed and OK pressed; whether the dialog was
    // still open after OK (it is then cancelled).
    bool chooseFolder(const QString& folder) {
        bool openAfterOk = false;
        const ModalDriver driver([&](QWidget* modal) {
            scanningAtOk = form->isScanning();
            // Pasted: QTest types Latin letters only.
            auto* edit = child<QLineEdit>(modal, "LEPathForResult");
            edit->selectAll();
            edit->insert(folder);
            QTest::mouseClick(child<QPushButton>(modal, "BBOk"), Qt::LeftButton);
            openAfterOk = modal->isVisible();
            if (openAfterOk)
                QTest::mouseClick(child<QPushButton>(modal, "BBCancel"), Qt::LeftButton);
        });
        ui<QAction>("ActionOptions")->trigger();
        waitForScan();
        return openAfterOk;
    }

    // A results folder elsewhere holding one result, of Сидоров Лев.
    QString otherFolder() const {
        const QString folder = dir.filePath(QStringLiteral("Другая школа"));
        writeResult(folder + QStringLiteral("/11В/x.rsl"),
                    {u"Сидоров Лев", u"11", u"В", u"История", 2, 2, daysAgo(1)});
        return folder;
    }

    QString hint() const { return ui<QLabel>("StatusHint")->text(); }

    bool scanningAtOk = false; // a scan ran when the settings were taken
};

} // namespace

TEST_F(QuorbinTeacher, AChosenFolderIsReadAtOnceAndAMissingOneAskedAbout) {
    startWithResults();
    const QString other = otherFolder();
    const QString question = QStringLiteral("Папка не найдена; сохранить всё равно?");

    // No: the dialog stays open over the folder typed; cancelled, nothing changed.
    EXPECT_TRUE(chooseFolder(QStringLiteral("/no/such/folder")));
    EXPECT_EQ(messages.asked, QStringList{question});
    EXPECT_EQ(form->recOptions().MyPathForResult, results);
    EXPECT_EQ(students(), (QStringList{"Агеева Анна", "Иванов Кирилл", "Петров Глеб"}));

    // A folder that is there: no question, and its results without F5.
    EXPECT_FALSE(chooseFolder(other));
    EXPECT_EQ(messages.asked, QStringList{question});
    EXPECT_EQ(students(), QStringList{"Сидоров Лев"});
    EXPECT_EQ(items(ui<QComboBox>("ComboBoxMyClass")), (QStringList{"Все", "11"}));
    EXPECT_EQ(ui<QLabel>("LabelStudent")->text(), QStringLiteral("Сидоров Лев"));
    EXPECT_TRUE(messages.shown.isEmpty());
}

TEST_F(QuorbinTeacher, AFolderChosenDuringAScanIsReadWhenTheScanHasStopped) {
    writeMany(3000, 0, path("many"));
    startWithResults();
    const QString other = otherFolder();
    QTest::mouseClick(ui<QToolButton>("SBReshowAll"), Qt::LeftButton);
    chooseFolder(other);
    ASSERT_TRUE(scanningAtOk);
    EXPECT_EQ(students(), QStringList{"Сидоров Лев"});
    EXPECT_EQ(form->catalogue().Count(), 1);
    EXPECT_EQ(hint(), QString()) << "the scan stopped for the other folder is not reported";
}

// Delete keeps the question it always asked; what it does after Yes depends
// on the trash the desktop has.
TEST_F(QuorbinTeacher, ADeletedResultGoesToTheTrashWhereOneTakesIt) {
    // The home trash takes files of the home's file system only.
    if (QStorageInfo(dir.path()) != QStorageInfo(QDir::home()))
        GTEST_SKIP() << "the temporary folder is not on the home's file system";
    startWithResults();
    const QString work = dir.filePath(QStringLiteral("work"));
    QDir().mkpath(work);
    const QString startedIn = QDir::currentPath();
    QDir::setCurrent(work); // where Qt 6.4 puts what it cannot trash
    const struct {
        const char* desktop;
        std::function<QString(const QString& folder)> dataFolder;
        bool trashed;
    } cases[] = {
        {"a trash in the user's data folder", [](const QString& folder) { return folder; }, true},
        {"a trash that takes no files",
         [](const QString& folder) {
             QDir().mkpath(folder + QStringLiteral("/Trash"));
             writeBytes(folder + QStringLiteral("/Trash/files"), "");
             return folder;
         },
         false},
        {"no data folder can be made",
         [](const QString& folder) {
             writeBytes(folder, "");
             return folder + QStringLiteral("/data");
         },
         false},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.desktop);
        const QString data = c.dataFolder(dir.filePath(QStringLiteral("data%1").arg(++n)));
        qputenv("XDG_DATA_HOME", QFile::encodeName(data));
        const QString fn = form->shownFile();
        const QString name = QFileInfo(fn).fileName();
        const QByteArray bytes = readBytes(fn);
        messages.answers = {true};
        QTest::mouseClick(ui<QToolButton>("SBDelFile"), Qt::LeftButton);

        EXPECT_FALSE(QFileInfo::exists(fn));
        const QString inTrash = data + QStringLiteral("/Trash/files/") + name;
        if (c.trashed) {
            EXPECT_EQ(readBytes(inTrash), bytes);
            EXPECT_EQ(hint(), QStringLiteral("Результат перемещён в корзину: ") + fn);
        } else {
            EXPECT_FALSE(QFileInfo::exists(inTrash));
            EXPECT_EQ(hint(), QStringLiteral("Результат удалён: ") + fn);
        }
        EXPECT_FALSE(QFileInfo::exists(work + QStringLiteral("/files/") + name));
        EXPECT_TRUE(messages.shown.isEmpty());
    }
    QDir::setCurrent(startedIn);
    EXPECT_EQ(students(), QStringList());
}

namespace {

// The words of a question, each of them found once in a whole result:
// every fifth question is long enough to take several lines of its cell.
QStringList questionWords(int number) {
    QStringList words{QStringLiteral("Вопрос"), QStringLiteral("%1:").arg(number)};
    if (number % 5 == 0)
        for (int i = 0; i < 40; ++i)
            words.append(QStringLiteral("опыт%1н%2")
                             .arg(number, 2, 10, QChar(u'0'))
                             .arg(i, 2, 10, QChar(u'0')));
    return words;
}

// Sixty questions, every fifth long enough to take several lines of its cell.
void writeLongResult(const QString& fn, const ResultSpec& spec) {
    ResultSpec sixty = spec;
    sixty.rows = 60;
    writeResult(fn, sixty);
    TRezultListsKind r;
    r.LoadFromFile(fn);
    for (int i = 1; i <= 60; ++i)
        r.ResultTable.SetMyTestText(i - 1, wideToAnsi(questionWords(i).join(u' ')));
    r.SaveToFile(fn);
}

// The text of each page of a PDF file.
} // namespace

TEST_F(QuorbinTeacher, APrintedResultIsNamedAfterItsStudentAndKeepsItsTableWholeAndHeaded) {
    writeLongResult(path("9Б/Химия/b.rsl"),
                    {u"Агеева Анна", u"9", u"Б", u"Химия", 3, 5, daysAgo(0, QTime(10, 0))});
    startWithResults();
    const QString day = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    const QString pdf = dir.filePath(QStringLiteral("печать.pdf"));
    QString docName;
    QString offered;
    {
        const ModalDriver driver([&](QWidget* modal) {
            QPrinter* printer = qobject_cast<QPrintDialog*>(modal)->printer();
            docName = printer->docName();
            offered = printer->outputFileName();
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(pdf);
            qobject_cast<QDialog*>(modal)->done(QDialog::Accepted);
        });
        ui<QAction>("ActionPrint")->trigger();
    }
    EXPECT_EQ(docName, QStringLiteral("Агеева Анна ") + day);
    // In the documents folder where it exists, else at home.
    const QDir documents(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    EXPECT_EQ(offered,
              (documents.exists() ? documents : QDir::home())
                  .filePath(QStringLiteral("Агеева Анна ") + day + QStringLiteral(".pdf")));
    EXPECT_EQ(hint(), QStringLiteral("Сохранено в файл ") + pdf);

    const QStringList pages = pdfPages(pdf);
    ASSERT_GT(pages.size(), 1) << pages.join(u'\n').toStdString();
    for (const char* caption :
         {"Класс: 9 \"Б\"", "Предмет: Химия", "Раздел: Раздел", "Тема: Тема урока", "Дата: "})
        EXPECT_TRUE(pages[0].contains(QString::fromUtf8(caption))) << caption;
    // The header row heads every page; each question stands whole on one.
    for (const QString& page : pages)
        EXPECT_TRUE(holdsEveryWord(page, QStringLiteral("Правильность Баллов получено")))
            << page.left(300).toStdString();
    for (int i = 1; i <= 60; ++i) {
        const QStringList words = questionWords(i);
        EXPECT_TRUE(std::any_of(pages.begin(), pages.end(),
                                [&](const QString& page) {
                                    return std::all_of(
                                        words.begin(), words.end(),
                                        [&](const QString& word) { return page.contains(word); });
                                }))
            << "question " << i << " is cut by a page's end";
    }
}

TEST_F(QuorbinTeacher, EveryClickOnARowShowsItsResultAsItIsOnDisk) {
    startWithResults();
    auto* list = ui<GridView>("SGFiles");
    const QString outside = dir.filePath(QStringLiteral("outside.rsl"));
    writeResult(outside, {u"Сидоров Лев", u"11", u"В", u"История", 2, 2, daysAgo(30)});
    // After "Открыть", the highlighted row, clicked in any column, shows its result again.
    for (int col : {1, 3}) {
        dialogs.answers = {outside};
        ui<QAction>("ActionFileOpen")->trigger();
        ASSERT_EQ(ui<QLabel>("LabelStudent")->text(), QStringLiteral("Сидоров Лев"));
        clickCell(list, 1, col);
        EXPECT_EQ(form->shownFile(), path("9Б/Химия/b.rsl")) << "column " << col;
        EXPECT_EQ(ui<QLabel>("LabelStudent")->text(), QStringLiteral("Агеева Анна"));
    }

    // Rewritten on disk: the click reads it anew.
    writeResult(path("9Б/Химия/b.rsl"),
                {u"Агеева Анна", u"9", u"Б", u"Химия", 7, 1, daysAgo(0, QTime(10, 0))});
    clickCell(list, 1);
    EXPECT_EQ(ui<QLabel>("LabelOK")->text(), QStringLiteral("Правильных ответов 7"));

    // A click reads once, whether it changes the row or not, and so does a
    // double click: a file gone is missed once each time.
    const QString gone = QStringLiteral("Не найден файл результатов ") + path("9А/Физика/a.rsl");
    QFile::remove(path("9А/Физика/a.rsl"));
    clickCell(list, 2);
    EXPECT_EQ(messages.shown, QStringList{gone});
    clickCell(list, 2);
    doubleClickCell(list, 2);
    EXPECT_EQ(messages.shown, (QStringList{gone, gone, gone}));

    // The keys move and show as they did.
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(ui<QLabel>("LabelStudent")->text(), QStringLiteral("Петров Глеб"));
}
