// The pages of the viewer beside the selected result, how they follow it,
// and the export and print of the page on show, each naming whose data it
// holds.

#include "common/Messages.h"
#include "common/RegularFile.h"
#include "paper/PrintedReport.h"
#include "reports/ResultListCsv.h"
#include "viewer/ui/FilterPanel.h"
#include "viewer/ui/JournalModel.h"
#include "viewer/ui/JournalPage.h"
#include "viewer/ui/PupilPage.h"
#include "viewer/ui/ReportOutput.h"
#include "viewer/ui/ResultListPage.h"
#include "viewer/ui/ResultPane.h"
#include "viewer/ui/ResultTexts.h"
#include "viewer/ui/TFormMain.h"
#include "viewer/ui/TermPage.h"
#include "widgets/FileDialogs.h"
#include "widgets/GridView.h"
#include "widgets/RibbonBar.h"
#include "widgets/StatusPanels.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>
#include <QTableView>

#include <algorithm>

void TFormMain::pageChanged() {
    // The journal is built only while on show: a school's catalogue is large.
    journalPage_->model()->setFollowing(PageControlMain->currentWidget() == journalPage_);
    termPage_->setFollowing(PageControlMain->currentWidget() == termPage_);
    statsMayHaveChanged();
}

void TFormMain::openJournalOf(const QString& myClass, const QString& letter,
                              const QString& subject) {
    if (!list_->filters()->chooseClassAndSubject(myClass, letter, subject)) {
        Messages::show(QStringLiteral("В фильтрах списка нет класса %1%2 или предмета %3")
                           .arg(myClass, letter, subject));
        return;
    }
    ShowWithFilter();
    PageControlMain->setCurrentWidget(journalPage_);
}

void TFormMain::openFromJournal(const QString& fn) {
    // Chosen in the list too, so that delete and the statistics act on the
    // result on show.
    const int row = shown().rowOf(fn);
    if (row >= 0) {
        shown().select(row);
        list_->grid()->setRow(row + 1);
        showSelectedResult();
    } else {
        openAndShow(fn);
    }
    PageControlMain->setCurrentWidget(resultPane_);
}

void TFormMain::openPupilCard(const QString& latestFile, const QString& name) {
    const int row = shown().rowOf(latestFile);
    if (latestFile.isEmpty() || row < 0) {
        // A pupil of the class list who has not written a test yet, or whose
        // results left the list since.
        Messages::show(QStringLiteral("У ученика %1 нет результатов в списке.").arg(name));
        return;
    }
    shown().select(row);
    list_->grid()->setRow(row + 1);
    showSelectedResult();
    PageControlMain->setCurrentWidget(pupilPage_);
}

void TFormMain::statsMayHaveChanged(bool readStoppedAgain) {
    // Read only while on show: the results of a lesson are many files.
    for (const auto& [page, follower] : followed_)
        if (PageControlMain->currentWidget() == page)
            follower->follow(readStoppedAgain);
}

void TFormMain::countAttempts(Attempts counting) {
    for (FiguresPage* page : pages_)
        page->setCounting(counting);
    for (const auto& [page, follower] : followed_)
        follower->count(counting);
    statsMayHaveChanged();
}

std::optional<FiguresPage::Report> TFormMain::pageReport() const {
    const auto page = std::find(pages_.cbegin(), pages_.cend(), PageControlMain->currentWidget());
    if (page == pages_.cend())
        return std::nullopt;
    std::optional<FiguresPage::Report> report = (*page)->report(list_->filters()->scope());
    if (!report)
        Messages::show((*page)->notReady());
    return report;
}

void TFormMain::ActionExportCSVExecute() {
    if (PageControlMain->currentWidget() == resultPane_) {
        exportList();
        return;
    }
    exportPage(QStringLiteral(".csv"), QStringLiteral("Файлы CSV|*.csv|Все файлы|*.*"));
}

void TFormMain::ActionExportExcelExecute() {
    exportPage(QStringLiteral(".xlsx"),
               QStringLiteral("Книги Excel|*.xlsx|Файлы CSV|*.csv|Все файлы|*.*"));
}

void TFormMain::exportPage(const QString& suffix, const QString& filter) {
    if (const std::optional<FiguresPage::Report> page = pageReport())
        if (const QString saved = ReportOutput::save(this, *page, suffix, filter); !saved.isEmpty())
            StatusBar1->hint()->setText(saved);
}

void TFormMain::exportList() {
    if (shown().rowCount() == 0) {
        Messages::show(QStringLiteral("В списке нет результатов для экспорта."));
        return;
    }
    const QString fn = FileDialogs::saveFileName(
        this,
        ReportOutput::inDocuments(list_->filters()->scope().fileName(QStringLiteral("Результаты"),
                                                                     QStringLiteral(".csv"))),
        QStringLiteral("Файлы CSV|*.csv|Все файлы|*.*"), QStringLiteral(".csv"));
    if (fn.isEmpty())
        return;
    const QString csv =
        ResultListCsv::text(shown().rowCount(), [this](int row) -> const TWorkFilesRec& {
            return shown().record(row);
        });
    writeWholeFile(fn, csv.toUtf8());
    StatusBar1->hint()->setText(QStringLiteral("Список результатов (%1) сохранён в файл %2")
                                    .arg(shown().rowCount())
                                    .arg(fn));
}

void TFormMain::ActionPrintExecute() {
    QWidget* page = PageControlMain->currentWidget();
    // What is printed is taken now: the page may change while the dialog is open.
    PrintedReport report;
    QString docName;
    if (page == resultPane_) {
        // The result pane is blank while the list is empty, whatever was opened.
        if (curFN.isEmpty() || shown().rowCount() == 0) {
            Messages::show(QStringLiteral("Не выбран результат для печати."));
            return;
        }
        report = ResultPane::printed(RezultLists);
        docName = ResultTexts::of(RezultLists).documentName;
    } else {
        const std::optional<FiguresPage::Report> pageReported = pageReport();
        if (!pageReported)
            return;
        report = pageReported->printed;
        docName = pageReported->fileName;
    }
    report.school = MyRecOptions.author.school;
    report.teacher = MyRecOptions.author.teacher;
    // A result's table goes across.
    if (const QString saved = ReportOutput::print(this, report, docName, page == resultPane_);
        !saved.isEmpty())
        StatusBar1->hint()->setText(saved);
}
