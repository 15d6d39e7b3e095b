// Texts from result files are shown as written on every page: a pupil's
// name that looks like HTML is neither drawn as HTML nor followed to the
// files it names. One name holds an image read from a named pipe: a part
// that took it for HTML would block the window in open(), and the watchdog
// ends the run.

#include "common/Messages.h"
#include "tests/support/GridClicks.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/Watchdog.h"
#include "tests/viewer/ui/QuorbinFixture.h"
#include "viewer/ui/ResponsesModel.h"
#include "viewer/ui/StatsModel.h"
#include "widgets/MessageBoxHandler.h"

#include <QApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTableWidget>
#include <QTextDocument>
#include <QToolTip>

#include <functional>

#include <sys/stat.h>

namespace {

// The text as the user reads it where Qt guesses whether it is HTML.
QString asRead(const QString& text) {
    if (!Qt::mightBeRichText(text))
        return text;
    QTextDocument document;
    document.setHtml(text);
    return document.toPlainText();
}

// The tool-tip shown at a point of a view's viewport or header, as read.
QString toolTipAt(QWidget* area, QPoint pos) {
    QToolTip::hideText();
    QHelpEvent help(QEvent::ToolTip, pos, area->mapToGlobal(pos));
    QApplication::sendEvent(area, &help);
    return QToolTip::isVisible() ? asRead(QToolTip::text()) : QString();
}

QString cellToolTip(QTableView* view, int row, int column) {
    const QModelIndex index = view->model()->index(row, column);
    view->scrollTo(index);
    return toolTipAt(view->viewport(), view->visualRect(index).center());
}

QString headerToolTip(QHeaderView* header, int section) {
    const int at = header->sectionViewportPosition(section) + header->sectionSize(section) / 2;
    return toolTipAt(header->viewport(), QPoint(at, header->viewport()->height() / 2));
}

class QuorbinPlainText : public Quorbin {
protected:
    void SetUp() override {
        Quorbin::SetUp();
        ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        texts = {QStringLiteral("<b>жирный</b>"), QStringLiteral("<img src=\"%1\">").arg(pipe),
                 QStringLiteral("&amp;"),
                 // Qt takes an escaped "<" on the first line for HTML too.
                 QStringLiteral("&lt;") + QString(1996, u'Я')};
        for (qsizetype i = 0; i < texts.size(); ++i) {
            const auto* text = reinterpret_cast<const char16_t*>(texts[i].constData());
            ResultSpec spec{text, u"9", u"В", text, 1, 1, daysAgo(1)};
            spec.theme = spec.lesson = spec.question = spec.wrongAnswer = text;
            writeResult(path("9В/") + QString::number(i) + QStringLiteral(".rsl"), spec);
        }
    }

    // A label's text, shown as written.
    QString label(const char* name) const {
        auto* l = ui<QLabel>(name);
        EXPECT_EQ(l->textFormat(), Qt::PlainText) << name;
        return l->text();
    }

    // Chooses the result of that pupil in the list and shows the page; every
    // page is drawn, as the window would, which an image in a label would
    // hang on.
    void showOn(const QString& pupil, const char* page) {
        clickCell(ui<GridView>("SGFiles"), int(students().indexOf(pupil)) + 1);
        ui<QTabWidget>("PageControlMain")->setCurrentWidget(ui<QWidget>(page));
        QTest::qWait(10);
        form->grab();
    }

    bool waitFor(const std::function<bool()>& done) const {
        const bool came = QTest::qWaitFor(done, 20000);
        form->grab();
        return came;
    }

    const Watchdog watchdog{std::chrono::seconds(120), "a text taken for HTML"};
    QString pipe = dir.filePath(QStringLiteral("pipe"));
    QStringList texts;
};

TEST_F(QuorbinPlainText, EveryPageShowsTheResultsTextsAsWritten) {
    startWithResults();
    choose(ui<QComboBox>("ComboBoxMyClass"), QStringLiteral("9"));
    choose(ui<QComboBox>("ComboBoxMyLitera"), QStringLiteral("В"));
    ASSERT_EQ(students().size(), texts.size());
    for (const QString& text : texts) {
        SCOPED_TRACE(text.left(40).toStdString());
        showOn(text, "TabSheetOneLesson");
        for (const char* name : {"LabelStudent", "LabelSubject", "LabelTheme", "LabelLesson"})
            EXPECT_TRUE(label(name).contains(text)) << name;
        QString answer;
        {
            const ModalDriver driver([&](QWidget* dialog) {
                answer = child<QPlainTextEdit>(dialog, "MemoStudentAnswer")->toPlainText();
                child<QPushButton>(dialog, "BitBtnOk")->click();
            });
            doubleClickCell(ui<StringGridView>("SGTable"), 2);
        }
        EXPECT_EQ(answer, text);

        showOn(text, "StatsPage");
        auto* questions = ui<QTableView>("StatsTable");
        ASSERT_TRUE(waitFor([&] { return questions->model()->rowCount() > 0; }));
        EXPECT_TRUE(label("StatsTitle").contains(text));
        EXPECT_TRUE(cellToolTip(questions, 0, StatsModel::Text).startsWith(text));
        QTest::mouseClick(questions->viewport(), Qt::LeftButton, {},
                          questions->visualRect(questions->model()->index(0, 0)).center());
        EXPECT_TRUE(label("ResponsesTitle").contains(text));
        auto* responses = ui<QTableView>("ResponsesTable");
        QStringList answerTips;
        for (int row = 0; row < responses->model()->rowCount(); ++row)
            answerTips << cellToolTip(responses, row, ResponsesModel::Answer);
        EXPECT_TRUE(answerTips.contains(text));
        EXPECT_EQ(cellToolTip(responses, 0, ResponsesModel::Pupils), text);

        showOn(text, "JournalPage");
        auto* journal = ui<QTableView>("JournalTable");
        ASSERT_TRUE(waitFor([&] { return journal->model()->columnCount() > 0; }));
        QStringList lessonTips;
        for (int column = 0; column < journal->model()->columnCount(); ++column)
            lessonTips << headerToolTip(journal->horizontalHeader(), column);
        EXPECT_TRUE(lessonTips.contains(text + QStringLiteral(" — ") + text));

        showOn(text, "PupilPage");
        EXPECT_TRUE(waitFor([&] { return !ui<QWidget>("PupilProgress")->isVisible(); }));
        EXPECT_EQ(label("PupilTitle").left(text.size()), text);

        showOn(text, "ComparePage");
        EXPECT_TRUE(waitFor([&] { return ui<QTableWidget>("CompareClasses")->rowCount() > 0; }));
        EXPECT_TRUE(label("CompareTitle").contains(text));
    }
}

// The list cuts the long name in its cell; its tool-tip is the whole name.
TEST_F(QuorbinPlainText, ACutNamesToolTipIsTheNameAsWritten) {
    startWithResults();
    const QString& longName = texts.last();
    auto* list = ui<GridView>("SGFiles");
    const int row = int(students().indexOf(longName));
    ASSERT_GE(row, 0);
    EXPECT_EQ(cellToolTip(list, row, 0), longName);
}

TEST_F(QuorbinPlainText, AMessageBoxShowsItsTextAsWritten) {
    MessageBoxHandler boxes(QStringLiteral("Кворбин"));
    MessageHandler* recorder = Messages::install(&boxes);
    for (const QString& text : texts) {
        QString shown;
        {
            const ModalDriver driver([&](QWidget* modal) {
                auto* box = qobject_cast<QMessageBox*>(modal);
                ASSERT_NE(box, nullptr);
                EXPECT_EQ(box->textFormat(), Qt::PlainText);
                shown = box->text();
                box->accept();
            });
            Messages::show(text);
        }
        EXPECT_EQ(shown, text);
    }
    Messages::install(recorder);
}

} // namespace
