#pragma once

#include "catalogue/Absentees.h"
#include "catalogue/AttemptChoice.h"
#include "catalogue/SchoolFigures.h"
#include "catalogue/TWorkFilesList.h"
#include "catalogue/WholeResults.h"

#include <QStringList>

#include <map>
#include <optional>
#include <vector>

// The item analysis of one lesson over its results, each read whole: how
// the marks spread and how far the test's figures can be trusted; per
// question how many got it right, how well it tells the strong from the
// weak, with the 95 % bounds of both, what every pupil answered and how
// strong the pupils who chose each answer were, and a verdict in plain
// words with the numbers behind it.
//
// A question is its TestID together with its text: a question changed
// between versions of the lesson is another question. A row's score is its
// weight when answered right, else 0; its rest score is the rest of its
// result's score.
class LessonStats {
public:
    // One distinct answer given to a question.
    struct Response {
        AnsiString answer;                   // as given, an empty answer too
        int count = 0;                       // rows that gave it
        double share = 0;                    // percent of the question's rows, one decimal
        int rightCount = 0;                  // of them answered right
        double meanRest = 0;                 // mean rest score of its rows, two decimals
        std::vector<AnsiString> pupils = {}; // the name of each row's pupil, in the results' order
        // 100 × the correlation, over the question's rows, between giving
        // this answer and the row's rest score, one decimal: above zero, the
        // stronger pupils choose it more often. None when either side does
        // not vary.
        std::optional<double> discrimination = {};
        std::optional<double> discriminationLow = {}, discriminationHigh = {}; // Fisher 95 %
    };

    // What to do about a question, the first rule that holds. A verdict
    // claims only what the 95 % bounds support: a key is doubted when the
    // whole interval says so, not when a small class happens to tip a
    // figure below zero.
    enum class Verdict {
        FewData,    // "мало данных": fewer than 10 rows
        CheckKey,   // "проверьте ключ": the discrimination's upper bound below
                    // zero, or an answer never right, of 3 rows or more, whose
                    // lower bound is above zero
        TooEasy,    // "слишком лёгкий": facility above 90
        TooHard,    // "слишком трудный": below 20
        WeakSpread, // "слабо различает": discrimination none or below 20
        Good,       // "хороший"
    };

    struct Question {
        qint32 TestID = 0;
        AnsiString MyTestText;
        QString versions;    // the lesson versions (MyScript) of its results, ", " between
        int attempts = 0;    // rows, a result asking it twice counting twice
        int right = 0;       // of them answered right
        double facility = 0; // percent of the rows answered right, one decimal
        double facilityLow = 0, facilityHigh = 0; // Wilson 95 %, one decimal
        // 100 × the correlation between the row's score and its rest score,
        // one decimal; none when it cannot be told.
        std::optional<double> discrimination;
        std::optional<double> discriminationLow, discriminationHigh; // Fisher 95 %
        std::optional<double> efficiency;     // discriminative efficiency, one decimal
        std::optional<double> alphaIfDeleted; // three decimals
        std::optional<AnsiString> commonWrongAnswer;
        int commonWrongCount = 0;
        std::vector<Response> responses; // most given first, then by text
        Verdict verdict = Verdict::FewData;
        QString verdictWhy; // the numbers behind the verdict, in a sentence
    };

    Attempts counting = Attempts::All;   // which of a pupil's results count
    int attempts = 0;                    // results counted
    QStringList unreadable;              // files left out, as given
    std::map<int, int> marks;            // how many counted results have each mark
    SchoolFigures figures;               // of the counted results
    SchoolFigures::Tally tally;          // what the figures are made of
    std::optional<double> medianPercent; // one decimal
    // The lowest and the highest percent of the results counted that have
    // one, one decimal each: the spread the median sits in.
    std::optional<double> minPercent, maxPercent;
    std::optional<double> sdPercent; // sample deviation, one decimal
    // Cronbach's, three decimals, over the counted results that have a
    // percent, as the deviation is, and the questions asked in every one.
    std::optional<double> alpha;
    // The questions alpha is over; none when no counted result has a
    // percent, so that no result counted for it.
    std::optional<int> alphaQuestions;
    std::optional<double> sem;       // standard error of a percent, one decimal
    std::vector<Question> questions; // by TestID, then text
    // Whose each counted result is, in the order counted: what the class
    // lists are told against.
    std::vector<Absentees::Pupil> sat;
    // Who of the lists of the classes counted did not sit it: told by
    // whoever has the lists (Absentees::of(lists, sat)), nothing till then.
    Absentees absentees;
    bool stopped = false; // by the progress function: incomplete

    // The files of the records at the given catalogue indexes that are of the
    // lesson of record `of` (subject, section and lesson, however spelled: see
    // LessonKey), oldest first, ties by path: the order in which their
    // results must come to the figures.
    static QStringList lessonFiles(const TWorkFilesList& catalogue, const std::vector<int>& records,
                                   int of);
    // The same records as catalogue indexes.
    static std::vector<int> lessonRecords(const TWorkFilesList& catalogue,
                                          const std::vector<int>& records, int of);
    // The figures of the results, in the order given, over those the choice
    // of attempts takes; no file is opened.
    static LessonStats ofResults(const std::vector<WholeResult>& results,
                                 Attempts counting = Attempts::All);
    // The figures of the files read whole (see readWholeResults), with those
    // left out and the stop told.
    static LessonStats of(const QStringList& files, Attempts counting = Attempts::All,
                          const WholeResults::Progress& progress = {});

    // The questions hardest first: by facility, then by TestID and text.
    std::vector<Question> hardestFirst() const;

    static QString verdictText(Verdict verdict);
    // The verdict on a question of so many rows, of the facility, the
    // discrimination and its upper bound, and the answers given (of those
    // never right, how many gave each and its lower bound count), each
    // figure as rounded.
    static Verdict verdictOf(int rows, double facility, std::optional<double> discrimination,
                             std::optional<double> discriminationHigh,
                             const std::vector<Response>& responses);
    // Why the question has its verdict, with the numbers that decided it, in
    // a sentence for the teacher: "верно ответили 28 из 29: …".
    static QString verdictWhy(const Question& q);
    // An answer as a person reads it: a blank one is "без ответа".
    static QString answerText(const AnsiString& answer);
};
