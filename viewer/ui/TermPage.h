#pragma once

#include "catalogue/LessonTypes.h"
#include "catalogue/TermFigures.h"
#include "viewer/ui/FiguresPage.h"

#include <optional>

class ResultPercents;
class ShownCatalogue;
class QTableWidget;

// The term's figures as a deputy head reads them: over every class and
// subject of the results within the list's dates and lesson types, the
// classes, the parallels and the school with its total, each a table. A
// double click on a class's row asks for its journal of that subject. Like
// the journal, it is made only while on show, from the catalogue alone.
class TermPage : public FiguresPage {
    Q_OBJECT

public:
    TermPage(ShownCatalogue& shown, QWidget* parent = nullptr);

    // The three tables, a sheet each; paper holds the one a school hands in.
    std::optional<Report> report(const ReportScope& within) const override;
    QString notReady() const override;
    void setCounting(Attempts counting) override;

    // Made anew when next on show.
    void setFollowing(bool on);
    void catalogueChanged();
    // Where the class files are, for who did not sit each lesson; empty:
    // nowhere.
    void setClassesFolder(const QString& folder);
    // The results changed in place: their percents are read again.
    void forgetPercents(const QStringList& files);

signals:
    void journalChosen(const QString& myClass, const QString& letter, const QString& subject);

protected:
    QString titleOf(const QVariant&) const override;
    void clearFigures() override {}
    void showWhole(const QVariant&, const QVariant&) override {}

private:
    // What the figures were made of besides the counting and the class
    // files: the list's sorts and narrowings to a class change none of it.
    struct Basis {
        quint64 revision = 0;
        double from = 0;
        double to = 0;
        LessonTypes types = LessonTypes::all();
        bool operator==(const Basis&) const = default;
    };
    Basis basisNow() const;
    void remake();
    void rebuild();
    void stopReading();
    std::vector<int> recordsWithin() const;
    std::optional<TermFigures> make(QString* problem);
    void showTerm(const QString& problem);
    ReportScope scope() const;
    void chooseJournal(int row);

    ShownCatalogue& shown_;
    ResultPercents* percents_;
    QTableWidget* TermClasses;
    QTableWidget* TermParallels;
    QTableWidget* TermSchool;
    QString classesFolder_;
    std::optional<TermFigures> term_;
    Basis builtOn_;
    bool following_ = false;
    bool stale_ = true;
};
