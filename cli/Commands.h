#pragma once

#include <QStringList>

// The companion's subcommands. Each takes the words after its name and gives
// the exit code: 0 done, 1 a file that could not be used, 2 wrong usage, 3
// nothing that the filters pass.
struct Command {
    const char* name;
    const char* summary;
    QString help;
    int (*run)(const QStringList& words);
};

int runScan(const QStringList& words);
int runShow(const QStringList& words);
int runJournal(const QStringList& words);
int runStats(const QStringList& words);
int runPupil(const QStringList& words);
int runCompare(const QStringList& words);
int runTerm(const QStringList& words);
int runClassCheck(const QStringList& words);
int runClassShow(const QStringList& words);
int runClassImport(const QStringList& words);
int runLessonHeader(const QStringList& words);
int runNewWave(const QStringList& words);

const QList<Command>& commands();
