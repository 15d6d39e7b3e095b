#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QVariantList>

#include <optional>

// Whose data a report holds: the class, subject, section, lesson, lesson
// type and pupil the results were narrowed to, the dates of the filter, and
// the day the report was made. An empty field is every one of them, and
// says so; the type and the pupil only when chosen.
struct ReportScope {
    QString schoolClass; // "8В"
    QString subject;
    QString theme;
    QString lesson;
    QString lessonType; // "контрольные работы" (see LessonTypes::names)
    QString student;
    std::optional<QDate> from; // none: no first date
    std::optional<QDate> to;   // none: no last date
    QDate made = QDate::currentDate();
    // A report over every lesson by design (the term's) names no section
    // and lesson.
    bool ofLessons = true;

    // The lines above a table: "Класс", "8В"; "Предмет", "все предметы"; …
    QList<QVariantList> lines() const;
    // "Журнал — 8В — Физика — с 01.12.2026 по 16.12.2026".
    QString title(const QString& what) const;
    // "Журнал 8В Физика 2026-12-16.xlsx": what is named, never a character
    // a file name may not hold.
    QString fileName(const QString& what, const QString& suffix) const;
    QString datesText() const;

    // The class as a report names it: "8В", "8", or "литера В" for a letter
    // chosen alone; empty for every class.
    static QString className(const QString& number, const QString& letter);
};
