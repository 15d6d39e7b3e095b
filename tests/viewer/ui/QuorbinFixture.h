#pragma once

// The viewer's window on a results folder of three results, as the window
// tests share it.

#include "tests/support/Child.h"
#include "tests/support/FileDialogScript.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ResultFiles.h"
#include "tests/support/TestFiles.h"
#include "viewer/ui/TAboutDLG.h"
#include "viewer/ui/TFormMain.h"
#include "viewer/ui/TFormShowStudentErrors.h"
#include "viewer/ui/TMyOptionsDialog.h"
#include "widgets/GridView.h"
#include "widgets/RibbonBar.h"
#include "widgets/StringGridView.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTime>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

// "Вcего" with a Latin "c", as the viewer writes it.
inline const QString kTotal = QStringLiteral("В") + u'c' + QStringLiteral("его в уроке ");

class Quorbin : public ::testing::Test {
protected:
    void SetUp() override {
        // Deleted results go to a trash of the test's own.
        qputenv("XDG_DATA_HOME", QFile::encodeName(dir.filePath(QStringLiteral("data"))));
        writeResult(path("9Б/Химия/b.rsl"),
                    {u"Агеева Анна", u"9", u"Б", u"Химия", 3, 5, daysAgo(0, QTime(10, 0))});
        writeResult(path("9А/Физика/a.rsl"),
                    {u"Иванов Кирилл", u"9", u"А", u"Физика", 1, 7, daysAgo(2)});
        writeResult(path("10А/Физика/c.rsl"),
                    {u"Петров Глеб", u"10", u"А", u"Физика", 0, 0, daysAgo(5), 7, 0});
    }

    QString path(const char* relative) const {
        return results + u'/' + QString::fromUtf8(relative);
    }

    void writeSettings(const QString& folder) {
        writeBytes(settings, "[Form]\nTop=20\nLeft=30\nWidth=1000\nHeight=700\n\n[MyRecOptions]\n"
                             "MyPathForResult=" +
                                 folder.toUtf8() + "\n" + moreSettings);
    }

    void start() {
        form = std::make_unique<TFormMain>(settings);
        about = new TAboutDLG(form.get());
        options = new TMyOptionsDialog(form.get());
        answer = new TFormShowStudentErrors(form.get());
        form->setDialogs(about, options, answer);
        form->show();
        settle();
    }

    // The window's part of that name.
    template <class T> T* ui(const char* name) const { return child<T>(form.get(), name); }

    // Lets the window run its start, lay itself out and end its scan.
    void settle() const {
        QTest::qWait(20);
        waitForScan();
    }

    void waitForScan() const {
        if (form) {
            EXPECT_TRUE(QTest::qWaitFor([this] { return !form->isScanning(); }, 20000));
        }
    }

    void startWithResults() {
        writeSettings(results);
        start();
    }

    // A column of every row of a grid as it shows them; column 1 is the
    // student in the list of results.
    static QStringList column(GridView* view, int col) {
        QStringList cells;
        for (int row = 0; row < view->model()->rowCount(); ++row)
            cells.append(view->model()->index(row, col - 1).data().toString());
        return cells;
    }

    QStringList students() const {
        return ui<GridView>("SGFiles")->isVisible() ? column(ui<GridView>("SGFiles"), 1)
                                                    : QStringList();
    }

    static QStringList items(QComboBox* combo) {
        QStringList out;
        for (int i = 0; i < combo->count(); ++i)
            out.append(combo->itemText(i));
        return out;
    }

    // Picks an item as the user does, with the arrow keys of the closed list.
    static void choose(QComboBox* combo, const QString& text) {
        const int target = combo->findText(text);
        ASSERT_GE(target, 0) << text.toStdString();
        while (combo->currentIndex() != target)
            QTest::keyClick(combo, combo->currentIndex() < target ? Qt::Key_Down : Qt::Key_Up);
    }

    // Prints with Ctrl+P into a PDF file, as "Печать в файл" does; its text.
    QString printedText();

    QTemporaryDir dir;
    QString results = dir.filePath(QStringLiteral("Результаты"));
    QString settings = dir.filePath(QStringLiteral("Quorbin.ini"));
    // Written after the folder by writeSettings().
    QByteArray moreSettings;
    MessageRecorder messages;
    FileDialogScript dialogs;
    std::unique_ptr<TFormMain> form;
    TAboutDLG* about = nullptr;
    TMyOptionsDialog* options = nullptr;
    TFormShowStudentErrors* answer = nullptr;
};
