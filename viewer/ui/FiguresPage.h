#pragma once

#include "catalogue/AttemptChoice.h"
#include "paper/PrintedReport.h"
#include "reports/ReportScope.h"
#include "reports/ReportTable.h"

#include <QVariant>
#include <QWidget>

#include <optional>

class IniFile;
class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QVBoxLayout;

// A page of figures beside the result list (the journal, the statistics,
// the comparison, the pupil's card): its title, which results it counts,
// the reading's progress with a stop, a line saying what the page is doing
// or which results its figures are over, then the page's own parts. The
// window asks every page the same: its report for export and print, and
// its settings.
class FiguresPage : public QWidget {
    Q_OBJECT

public:
    // What the window saves or prints of the page.
    struct Report {
        // The page first, which CSV holds; a workbook holds them all, a
        // sheet each.
        QList<ReportTable> sheets;
        PrintedReport printed;
        QString fileName;      // without a suffix
        QString saved;         // "… сохранён в файл %1"
        bool csvWhole = false; // CSV holds every sheet, one after another
    };

    // The page's report within the list's narrowing; none while the page
    // has nothing whole to give, and notReady() says why.
    virtual std::optional<Report> report(const ReportScope& within) const = 0;
    virtual QString notReady() const = 0;
    // The page's own settings, beside the window's.
    virtual void readSettings(const IniFile& ini) { Q_UNUSED(ini); }
    virtual void writeSettings(IniFile& ini) const { Q_UNUSED(ini); }

    // The pages that count attempts share one choice: set here without
    // countingChanged(), the way every page follows the one the teacher
    // changed.
    bool countsAttempts() const { return choice_ != nullptr; }
    Attempts counting() const;
    virtual void setCounting(Attempts counting);

    // A page that follows the selected result tells its reading's course.
    void showNone();
    void showReading(const QVariant& whose);
    void showProgress(int done, int total);
    // The reading failed: nothing to show but why.
    void showFailed(const QString& message);
    // The reading was stopped before its end: nothing to show.
    void showStopped();
    void showFigures(const QVariant& figures, const QVariant& whose);

signals:
    void stopRequested();
    // The teacher chose other attempts to count.
    void countingChanged(Attempts counting);

protected:
    // The object names of the page's parts, by which tests find them.
    struct Parts {
        const char* page;
        const char* title;
        const char* progress;
        const char* stop;
        const char* state;
        const char* choice; // none: every result counts
        QString choiceHint; // what the choice means on this page
        QString noneTitle;  // what to do while nothing is selected
    };
    FiguresPage(const Parts& parts, QWidget* parent);

    // Where the page puts its own parts, under the state line.
    QVBoxLayout* body() const { return body_; }
    QLabel* title() const { return title_; }
    // The line under the title: what the page does, why it shows nothing,
    // or which results its figures are over.
    void setState(const QString& text, const QString& toolTip = {});
    // "Все цифры — по последней попытке каждого ученика: 24 результата".
    void setBasis(Attempts counting, int results, const QString& more = {});

    // The title of what the figures are of.
    virtual QString titleOf(const QVariant& whose) const = 0;
    // "Физика — Механика — Законы Ньютона", of a LessonName.
    static QString lessonTitle(const QVariant& whose);
    // Nothing on show: the page's own parts are emptied.
    virtual void clearFigures() = 0;
    virtual void showWhole(const QVariant& figures, const QVariant& whose) = 0;

private:
    void showIdle(const QString& state);

    QString noneTitle_;
    QLabel* title_;
    QComboBox* choice_ = nullptr;
    QProgressBar* progress_;
    QPushButton* stop_;
    QLabel* state_;
    QVBoxLayout* body_;
};
