#pragma once

// Result files as a testing station writes them, in Windows-1251, for tests
// of everything that reads a results folder.

#include <QDateTime>
#include <QString>

struct ResultSpec {
    const char16_t* fio;
    const char16_t* myClass;
    const char16_t* letter;
    const char16_t* subject;
    qint32 oks;
    qint32 errors;
    QDateTime when;
    qint32 lessonType = 0;
    int rows = 2;
    const char16_t* theme = u"Раздел";
    const char16_t* lesson = u"Тема урока";
    const char16_t* question = u"Сколько будет 2 + 2?";
    const char16_t* wrongAnswer = u"5";
};

QDateTime daysAgo(int days, QTime time = QTime(9, 30));
// Mark 4, rows questions; the first answered right ("4").
void writeResult(const QString& path, const ResultSpec& spec);
// count results of one student in one folder, of rows questions each.
void writeMany(int count, int rows, const QString& folder);
