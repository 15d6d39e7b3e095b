#include "tests/viewer/ui/QuorbinFixture.h"

#include "tests/support/ModalDriver.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>

QDateTime daysAgo(int days, QTime time) {
    return QDateTime(QDate::currentDate().addDays(-days), time);
}

void writeResult(const QString& path, const ResultSpec& spec) {
    QDir().mkpath(QFileInfo(path).path());
    TRezultListsKind r;
    r.setFIO(wideToAnsi(QStringView(spec.fio)));
    r.setMyClass(wideToAnsi(QStringView(spec.myClass)));
    r.setMyClassLitera(wideToAnsi(QStringView(spec.letter)));
    r.setMySubject(wideToAnsi(QStringView(spec.subject)));
    r.setMyTheme(wideToAnsi(u"Раздел"));
    r.setMySubTheme(wideToAnsi(u"Тема урока"));
    r.setMyScript(wideToAnsi(u"Версия 7"));
    r.setMyLessonType(spec.lessonType);
    r.setqOks(spec.oks);
    r.setqErrors(spec.errors);
    r.setqBalls(3);
    r.setqMaxBalls(5);
    r.setResScore(4);
    r.setMyTestDateTime(spec.when.toString(QStringLiteral("dd.MM.yyyy H:mm:ss")).toLatin1());
    for (int i = 0; i < spec.rows; ++i) {
        const bool right = i == 0;
        r.ResultTable.AddTResultRecFields(i + 1, 0, wideToAnsi(u"Сколько будет 2 + 2?"), {}, {}, {},
                                          1, 3, 45, {}, right ? "4" : "5", "4", 1, right);
    }
    r.SaveToFile(path);
}

void writeMany(int count, int rows, const QString& folder) {
    for (int i = 0; i < count; ++i)
        writeResult(folder + QStringLiteral("/%1.rsl").arg(i),
                    {u"Ученик", u"8", u"В", u"Музыка", 1, 1, daysAgo(1), 0, rows});
}

QString Quorbin::printedText() {
    const QString pdf = dir.filePath(QStringLiteral("результат.pdf"));
    QFile::remove(pdf);
    form->activateWindow(); // for the shortcut
    EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
    {
        const ModalDriver driver([&](QWidget* modal) {
            auto* dialog = qobject_cast<QPrintDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
            dialog->printer()->setOutputFileName(pdf);
            dialog->done(QDialog::Accepted); // as "Печать", keeping the file set here
        });
        QTest::keyClick(form.get(), Qt::Key_P, Qt::ControlModifier);
    }
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    EXPECT_TRUE(process.waitForFinished(20000)) << "pdftotext did not run";
    return QString::fromUtf8(process.readAllStandardOutput()).simplified();
}
