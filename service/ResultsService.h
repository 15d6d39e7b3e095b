#pragma once

#include "catalogue/ClassComparison.h"
#include "catalogue/HeaderCache.h"
#include "catalogue/LessonName.h"
#include "catalogue/LessonStats.h"
#include "catalogue/PupilCard.h"
#include "service/LiveRules.h"
#include "service/LiveSchedule.h"
#include "service/ResultRemoval.h"
#include "service/ScanJob.h"
#include "service/ShownCatalogue.h"

#include <QFuture>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QStringList>

#include <functional>
#include <optional>

struct CacheToSave;
class BackgroundReading;
class FolderWatch;
class StatsReader;

// The viewer's work beside its window, without a widget: the catalogue of
// the results folder with what the list shows of it, the reading of the
// whole folder (at start, on F5, for another folder), the quiet readings
// while the folder is watched, the header cache's save, the lesson
// statistics, and delete. The window says what the teacher wants; the
// signals say what happened, on the window's thread.
class ResultsService : public QObject {
    Q_OBJECT

public:
    struct Options {
        LiveSchedule::Timing timing;
        // The wall clock, in nanoseconds since the epoch, against which a
        // file's times tell whether it may still be being written; read from
        // the readings' threads too.
        HeaderCache::Clock clock = HeaderCache::nowNanoseconds;
        std::function<Removal(const QString& fn)> removeFile = removeResultFile;
    };

    explicit ResultsService(QObject* parent = nullptr);
    explicit ResultsService(Options options, QObject* parent = nullptr);
    // Stops every reading and waits for them and for the cache's save.
    ~ResultsService() override;

    ShownCatalogue& shown() { return shown_; }
    const ShownCatalogue& shown() const { return shown_; }
    // The folder asked for last: the one the list shows, or is being read
    // for it.
    const QString& folder() const { return folder_; }
    bool isScanning() const;

    // Reads the whole folder. During a reading of another folder, that one
    // stops and this one follows; a second call for the same folder is not
    // queued.
    void scan(const QString& folder);
    // The teacher's stop: the list keeps what was read, and nothing more is
    // read quietly until the next whole reading.
    void stopScan();
    // Off, the list changes by itself only where a reading found files
    // still being written: those are read again once they have settled.
    void setWatching(bool on);
    // While busy() says so (a dialog over the list), a quiet reading waits
    // before it changes the list.
    void holdUpdatesWhile(std::function<bool()> busy) { busy_ = std::move(busy); }
    // The result on show: when its file changes, shownFileChanged() says so.
    void showing(const QString& file);
    // Removes the result file, asked already, and its record from the list
    // unless no file was there. Readings under way leave it out; one that
    // could not be removed stays out of the list until the next whole
    // reading.
    Removal remove(const QString& fn);
    // Reads the lesson of the selected result over the results the list
    // shows, counting the attempts chosen, unless those are read already or
    // being read, or their reading was stopped by the teacher and she did
    // not ask for them again.
    void followSelectedLesson(bool readStoppedAgain = false);
    // Which of a pupil's results the statistics count from the next
    // followSelectedLesson() on; all at first.
    void countAttempts(Attempts counting) { statsFollowed_.toCount = counting; }
    void stopStats();
    // The same for the comparison of the classes on the lesson, each
    // pupil's last result counting at first.
    void followSelectedClasses(bool readStoppedAgain = false);
    void compareAttempts(Attempts counting) { comparisonFollowed_.toCount = counting; }
    void stopComparison();
    // The same for the card of the selected result's pupil: all the
    // pupil's results that the list shows.
    void followSelectedPupil(bool readStoppedAgain = false);
    void stopPupil();
    // Stops all work for good. True when nothing runs any more; otherwise
    // shutDownDone() follows.
    bool shutDown();

signals:
    void scanStarted();
    void scanProgress(int done, int total);
    // The list shows the folder as read (stopped: by the teacher, in
    // part), or as it was when the reading failed; the messages say what
    // the teacher should know.
    void scanEnded(const QStringList& messages, bool stopped);
    // The list changed in place. arrived: results new since the list was
    // last read whole; selectionMoved: another result is selected.
    void liveUpdated(int arrived, bool selectionMoved);
    // After every reading: the results left out because their testing
    // stations are still writing them (none: every result is whole).
    void stillWriting(const QStringList& files);
    // Results read again that changed in place, perhaps with the same
    // header: what was worked out from them is to be worked out anew. The
    // pages of figures that follow any of them read again at their next
    // follow.
    void filesRewritten(const QStringList& files);
    void shownFileChanged();
    void statsNone();
    void statsReading(const LessonName& lesson);
    void statsProgress(int done, int total);
    void statsReady(const LessonStats& stats, const LessonName& lesson);
    void statsStopped();
    void statsFailed(const QString& message);
    void comparisonNone();
    void comparisonReading(const LessonName& lesson);
    void comparisonProgress(int done, int total);
    void comparisonReady(const ClassComparison& comparison, const LessonName& lesson);
    void comparisonStopped();
    void comparisonFailed(const QString& message);
    void pupilNone();
    void pupilReading(const PupilCard::Pupil& pupil);
    void pupilProgress(int done, int total);
    void pupilReady(const PupilCard& card, const PupilCard::Pupil& pupil);
    void pupilStopped();
    void pupilFailed(const QString& message);
    void shutDownDone();

private:
    struct Pending {
        ScanJob::Result result;
        int number = 0;
    };

    void wholeReadingEnded();
    void readLive();
    void liveEnded();
    void adoptPending();
    void adopt(Pending pending);
    LiveRules::ShownFile checkShownFile(const ScanJob::Result& result);
    // A quiet reading running or waiting is dropped.
    void dropLive();
    void liveDone(LiveSchedule::Ended how);
    void saveCacheLater(CacheToSave toSave);
    // Tells the results a reading found rewritten.
    void tellRewritten(const ScanOutcome& outcome);
    // The pages' readings end as the teacher's stop would, and say why.
    void connectFailures();
    QSet<QString> deletedSince(int reading) const;
    void forgetDeletions();
    qint64 now() const { return options_.clock(); }

    Options options_;
    ShownCatalogue shown_;
    FolderWatch* watch_;
    ScanJob* scan_;
    ScanJob* live_;
    StatsReader* stats_;
    QFuture<void> savingCache_;
    QString folder_;
    QString shownFolder_; // of the list, which quiet readings read
    std::optional<QString> nextFolder_;
    bool whole_ = false; // the list holds every result of the folder
    int arrived_ = 0;
    bool shuttingDown_ = false;
    // Readings are numbered as they start; a deleted file is left out of
    // every reading numbered up to the one last started before the delete.
    int readingsStarted_ = 0;
    int scanNumber_ = 0;
    int liveNumber_ = 0;
    QHash<QString, int> deletions_;
    QSet<QString> notRemoved_; // deleted, though their files stayed
    std::optional<Pending> pending_;
    std::function<bool()> busy_;
    QString shownFile_;
    std::optional<HeaderCache::Stamp> shownStamp_;
    // What a page of figures of the selected result's lesson shows, is
    // being read for, or was stopped in.
    struct Followed {
        QStringList files;
        Attempts counted = Attempts::All;
        Attempts toCount = Attempts::All;
        bool stopped = false; // by the teacher
        LessonName lesson;
        // The files, counted as chosen, are to be read: not shown, not
        // being read, and not stopped unless the teacher asks again.
        bool wants(const QStringList& read, bool readStoppedAgain) const;
    };
    // Makes the lesson's files the ones followed; false when they are
    // already.
    bool follow(Followed& followed, const QStringList& files, bool readStoppedAgain);
    // A page that follows any of the files reads again at its next follow.
    void forgetFollowed(const QSet<QString>& rewritten);

    Followed statsFollowed_;
    BackgroundReading* compare_;
    Followed comparisonFollowed_{.files = {},
                                 .counted = Attempts::Last,
                                 .toCount = Attempts::Last,
                                 .stopped = false,
                                 .lesson = {}};
    BackgroundReading* pupil_;
    Followed pupilFollowed_;
};
