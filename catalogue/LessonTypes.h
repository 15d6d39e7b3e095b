#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

#include <optional>

// Which lesson types (a result's MyLessonType) a filter lets through: 0 and
// 1 are training tests, without and with a time limit, 2 a quiz with a mark
// ("Опрос с оценкой"), 3 a test paper ("Контрольная работа"). Training
// results are best kept out of the figures a school reports on marks.
class LessonTypes {
public:
    static constexpr qint32 kLast = 3;

    // Every type, also one no station writes.
    static LessonTypes all() { return LessonTypes(); }
    static LessonTypes training() { return LessonTypes(0b0011); }
    static LessonTypes quizzes() { return LessonTypes(0b0100); }
    static LessonTypes testPapers() { return LessonTypes(0b1000); }

    // As the companion takes them: type numbers 0 to 3 and the words
    // "тренировочный" (0 and 1), "опрос" (2) and "контрольная" (3), or the
    // words the window's choices show, separated by commas: "2,3",
    // "опрос,контрольная". None for anything else.
    static std::optional<LessonTypes> parse(const QString& text);

    bool passes(qint32 type) const;
    bool isAll() const { return !chosen_; }
    // As a report names them: "опросы с оценкой, контрольные работы";
    // "все" for all().
    QString names() const;
    // The type numbers let through, ascending; empty for all().
    QList<qint32> codes() const;
    bool operator==(const LessonTypes&) const = default;

private:
    LessonTypes() = default;
    explicit LessonTypes(quint8 chosen)
        : chosen_(chosen) {}

    quint8 chosen_ = 0; // a bit per type; none set: all of them
};
