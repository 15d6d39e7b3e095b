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
};

QDateTime daysAgo(int days, QTime time = QTime(9, 30));
// Section "Раздел", lesson "Тема урока", mark 4, rows questions.
void writeResult(const QString& path, const ResultSpec& spec);
// count results of one student in one folder, of rows questions each.
void writeMany(int count, int rows, const QString& folder);
