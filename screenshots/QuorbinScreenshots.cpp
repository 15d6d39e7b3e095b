// The viewer on the demo results, one result selected; the journal of class
// 8В joined to its class list, the statistics of a lesson with who of the
// demo's class lists did not sit it, the item analysis of another with the
// answers to one of its questions, the eighth classes compared on a lesson,
// a pupil's card and the school's term; and its About box.

#include "screenshots/Screenshot.h"
#include "viewer/ui/TAboutDLG.h"
#include "viewer/ui/TFormMain.h"
#include "viewer/ui/TFormShowStudentErrors.h"
#include "viewer/ui/TMyOptionsDialog.h"
#include "widgets/GridView.h"

#include <QComboBox>
#include <QHeaderView>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>

namespace {

// The first row of a view with a cell of that text in the column, or the
// first row.
int rowWith(const QAbstractItemView* view, int column, const QString& text) {
    const QAbstractItemModel* model = view->model();
    for (int row = 0; row < model->rowCount(); ++row)
        if (model->index(row, column).data().toString() == text)
            return row;
    return 0;
}

void shoot(const Screenshot::Folders& folders) {
    const QString settings = folders.work.filePath(QStringLiteral("Quorbin.ini"));
    Screenshot::writeText(
        settings,
        "[Form]\nTop=10\nLeft=10\nWidth=1100\nHeight=680\n\n[MyRecOptions]\n"
        "MyPathForResult=" +
            folders.demo.filePath(QStringLiteral("results")).toUtf8() +
            "\nClassesFolder=" + folders.demo.filePath(QStringLiteral("classes")).toUtf8() +
            "\n\n[JournalClassLists]\n8В=" +
            folders.demo.filePath(QStringLiteral("classes/8В.cls")).toUtf8() + "\n");
    TFormMain form(settings);
    TAboutDLG about(&form);
    TMyOptionsDialog options(&form);
    TFormShowStudentErrors answer(&form);
    form.setDialogs(&about, &options, &answer);
    form.show();
    Screenshot::settle(1000); // the scan of the demo folder runs after the window shows
    // The fifth result chosen as a click on it chooses it.
    auto* list = form.findChild<GridView*>(QStringLiteral("SGFiles"));
    list->setCurrentIndex(list->model()->index(3, 0));
    Screenshot::save(&form, folders.out.filePath(QStringLiteral("quorbin.png")));
    // The whole list, newest first as a click on "Дата" twice sorts it.
    auto* splitter = form.findChild<QSplitter*>(QStringLiteral("Splitter1"));
    const QList<int> panes = splitter->sizes();
    const QSize size = form.size();
    form.resize(1600, size.height());
    splitter->setSizes({880, 720});
    for (int click = 0; click < 2; ++click)
        emit list->horizontalHeader()->sectionClicked(6);
    Screenshot::save(&form, folders.out.filePath(QStringLiteral("quorbin-list.png")));
    form.resize(size);
    splitter->setSizes(panes);
    // The whole class, as a teacher chooses it.
    for (const auto& [name, text] : {std::pair{"ComboBoxMyClass", QStringLiteral("8")},
                                     std::pair{"ComboBoxMyLitera", QStringLiteral("В")}}) {
        auto* combo = form.findChild<QComboBox*>(QLatin1String(name));
        combo->setCurrentIndex(combo->findText(text));
        emit combo->activated(combo->currentIndex());
    }
    auto* pages = form.findChild<QTabWidget*>(QStringLiteral("PageControlMain"));
    pages->setCurrentWidget(form.findChild<QWidget*>(QStringLiteral("JournalPage")));
    // The class list's end: the pupils without a result, and the rows that
    // count them and give the school's figures.
    Screenshot::settle(300);
    form.findChild<QTableView*>(QStringLiteral("JournalTable"))->scrollToBottom();
    Screenshot::save(&form, folders.out.filePath(QStringLiteral("quorbin-journal.png")));
    list->setCurrentIndex(list->model()->index(1, 0));
    pages->setCurrentWidget(form.findChild<QWidget*>(QStringLiteral("StatsPage")));
    Screenshot::settle(1000); // the lesson's results are read beside the window
    Screenshot::save(&form, folders.out.filePath(QStringLiteral("quorbin-stats.png")));
    // "Законы Ньютона" on a larger window, the hardest question that tells
    // the strong from the weak too little opened to who answered what.
    form.resize(1600, 1000);
    splitter->setSizes({280, 1320});
    list->setCurrentIndex(
        list->model()->index(rowWith(list, 1, QStringLiteral("Законы Ньютона")), 0));
    Screenshot::settle(1000);
    auto* questions = form.findChild<QTableView*>(QStringLiteral("StatsTable"));
    const int verdictColumn = questions->model()->columnCount() - 1;
    questions->setCurrentIndex(questions->model()->index(
        rowWith(questions, verdictColumn, QStringLiteral("слабо различает")), 1));
    // Room for every answer to it and all the pupils who gave them.
    form.findChild<QSplitter*>(QStringLiteral("StatsSplitter"))->setSizes({130, 270, 250});
    Screenshot::save(&form, folders.out.filePath(QStringLiteral("quorbin-item-analysis.png")));
    // The parallel of the eighth classes side by side on «Квадратные уравнения».
    auto* letter = form.findChild<QComboBox*>(QStringLiteral("ComboBoxMyLitera"));
    letter->setCurrentIndex(0);
    emit letter->activated(0);
    list->setCurrentIndex(
        list->model()->index(rowWith(list, 1, QStringLiteral("Квадратные уравнения")), 0));
    pages->setCurrentWidget(form.findChild<QWidget*>(QStringLiteral("ComparePage")));
    Screenshot::settle(1500);
    Screenshot::save(&form, folders.out.filePath(QStringLiteral("quorbin-compare.png")));
    // A pupil who sat tests in four subjects, some twice: his card, a trend
    // a subject.
    list->setCurrentIndex(
        list->model()->index(rowWith(list, 0, QStringLiteral("Ёжиков Платон")), 0));
    pages->setCurrentWidget(form.findChild<QWidget*>(QStringLiteral("PupilPage")));
    Screenshot::settle(1500);
    Screenshot::save(&form, folders.out.filePath(QStringLiteral("quorbin-pupil.png")));
    // The term of the whole school, quizzes and test papers alike, with
    // whoever of the class lists did not sit each lesson.
    for (auto* combo : {form.findChild<QComboBox*>(QStringLiteral("ComboBoxMyClass"))}) {
        combo->setCurrentIndex(0);
        emit combo->activated(0);
    }
    splitter->setSizes({0, 1600});
    pages->setCurrentWidget(form.findChild<QWidget*>(QStringLiteral("TermPage")));
    Screenshot::settle(500);
    Screenshot::save(&form, folders.out.filePath(QStringLiteral("quorbin-term.png")));
    form.resize(size);
    splitter->setSizes(panes);
    pages->setCurrentIndex(0);
    about.show();
    Screenshot::save(&about, folders.out.filePath(QStringLiteral("quorbin-about.png")));
}

} // namespace

int main(int argc, char* argv[]) { return Screenshot::run(argc, argv, shoot); }
