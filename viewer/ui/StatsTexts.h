#pragma once

#include <QString>

class LessonStats;

// The lines above the statistics page's chart, made from the statistics
// alone: a figure that is none reads "—", never 0.
struct StatsTexts {
    QString summary; // the basis and the figures of the summary, as their columns say
    QString summaryToolTip;
    QString reliability; // the test's alpha, over how many questions, the standard error
    QString reliabilityToolTip;
    QString unreadable; // the files left out, a few by name; empty when none
    QString unreadableToolTip;
    QString absent; // who of the class lists did not sit it (AbsentTexts)
    QString absentToolTip;

    static StatsTexts of(const LessonStats& stats);
};
