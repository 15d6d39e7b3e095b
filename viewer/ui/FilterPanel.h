#pragma once

#include "reports/ReportScope.h"
#include "service/ShownCatalogue.h"

#include <QWidget>

class QComboBox;
class QDateEdit;
class QLabel;
class QToolButton;

// The filters over the list of results: class and letter, all dates or
// from one day to another, subject and its lesson, lesson type and
// student. The lists offer what the catalogue holds, the lesson types the
// kinds of test a station writes; changed() tells every choice of the
// teacher's.
class FilterPanel : public QWidget {
    Q_OBJECT

public:
    explicit FilterPanel(QWidget* parent = nullptr);

    // The lists filled anew, without changed().
    void showChoices(const ShownCatalogue::Choices& choices);
    // As at start: all dates, both days today.
    void showAllDates();
    // The class, letter and subject chosen, every lesson and student,
    // without changed(); false, and nothing chosen, when a list lacks one.
    bool chooseClassAndSubject(const QString& myClass, const QString& letter,
                               const QString& subject);
    ShownCatalogue::Filter filter() const;
    // What the filters narrowed the results to, for whose data a report is.
    ReportScope scope() const;
    bool allDates() const { return allDates_; }
    // From the first filter to the last, in their order on the panel.
    QList<QWidget*> inTabOrder() const;

signals:
    void changed();

private:
    void setAllDates(bool value);
    void layOut();
    LessonTypes lessonTypes() const;

    QComboBox* ComboBoxMyClass;
    QComboBox* ComboBoxMyLitera;
    QComboBox* ComboBoxFilterBySubject;
    QComboBox* ComboBoxFilterByLesson;
    QComboBox* ComboBoxLessonType;
    QComboBox* CBFilterByFIO;
    QToolButton* SBAllDates;
    QLabel* LabelDateFrom;
    QDateEdit* DTPFilterFrom;
    QLabel* LabelDateTo;
    QDateEdit* DTPFilterTo;
    bool allDates_ = true;
    // The lesson of each item of ComboBoxFilterByLesson.
    LessonChoices lessons_;
};
