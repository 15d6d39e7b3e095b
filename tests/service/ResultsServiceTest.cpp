// The viewer's work beside its window on real files, with a poll of a few
// hundred milliseconds and a clock of the test's own, against which files
// written now may count as long settled.

#include "service/ResultsService.h"

#include "catalogue/ClassComparison.h"
#include "catalogue/LessonName.h"
#include "catalogue/LessonStats.h"
#include "catalogue/PupilCard.h"
#include "formats/TRezultListsKind.h"
#include "service/FigurePlans.h"
#include "service/FolderWatch.h"
#include "service/ScanJob.h"
#include "tests/support/LessonFixture.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/PupilFixture.h"
#include "tests/support/ResultFiles.h"
#include "tests/support/TestFiles.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <functional>

#include <gtest/gtest.h>

namespace {

constexpr qint64 kSecond = 1'000'000'000;
constexpr int kWaitMs = 10000; // a slow machine's reading, and more

// The figures, or what they are of, a page's follower told last.
template <typename T> T told(const QSignalSpy& spy, int argument) {
    const QVariant value = spy.last().at(argument);
    return (value.metaType() == QMetaType::fromType<QVariant>() ? value.value<QVariant>() : value)
        .value<T>();
}
template <typename Figures> Figures figures(const QSignalSpy& ready) {
    return told<Figures>(ready, 0);
}

class Service : public ::testing::Test {
protected:
    void SetUp() override {
        writeResult(path("9Б/b.rsl"), {u"Агеева Анна", u"9", u"Б", u"Химия", 3, 5, daysAgo(0)});
        writeResult(path("9А/a.rsl"), {u"Иванов Кирилл", u"9", u"А", u"Физика", 1, 7, daysAgo(2)});
        writeResult(path("10А/c.rsl"), {u"Петров Глеб", u"10", u"А", u"Физика", 0, 0, daysAgo(5)});
    }

    QString path(const char* relative) const { return dir.filePath(QString::fromUtf8(relative)); }

    // Files written from now on count as settled until the test says not.
    void start(std::function<Removal(const QString&)> removeFile = removeResultFile) {
        service = std::make_unique<ResultsService>(ResultsService::Options{
            {50, 300}, [this] { return now.load(); }, std::move(removeFile)});
        liveReadings.emplace(service->findChild<ScanJob*>(QStringLiteral("liveReading")),
                             &ScanJob::finished);
        QSignalSpy ended(service.get(), &ResultsService::scanEnded);
        service->scan(dir.path());
        ASSERT_TRUE(ended.wait(kWaitMs));
    }

    // Waits until that many more quiet readings have ended.
    bool readingsEnd(int count) {
        const qsizetype until = liveReadings->count() + count;
        return QTest::qWaitFor([&] { return liveReadings->count() >= until; }, kWaitMs);
    }

    bool listed(const QString& fn) const { return service->shown().rowOf(fn) >= 0; }
    QString studentOf(const QString& fn) const {
        return ansiToWide(service->shown().record(service->shown().rowOf(fn)).FIO);
    }

    // Over the file's own bytes, as a station that rewrites it in place: no
    // folder event tells of it.
    static void rewriteInPlace(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite | QIODevice::Truncate));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    static QByteArray resultBytes(const char16_t* fio) {
        return savedBytes([fio](const QString& p) {
            writeResult(p, {fio, u"9", u"А", u"Физика", 1, 7, daysAgo(2), 0, 30});
        });
    }

    QTemporaryDir dir;
    MessageRecorder messages;
    // Read by the readings' threads too.
    std::atomic<qint64> now = HeaderCache::nowNanoseconds() + 60 * kSecond;
    std::unique_ptr<ResultsService> service;
    std::optional<QSignalSpy> liveReadings;
};

// A page's plan as the viewer reads it with no class lists set.
template <class Plan> SelectionFollower::Planner withoutLists(Plan plan) {
    return [plan](const ShownCatalogue& shown, int row) { return plan(shown, row, QString()); };
}

} // namespace

// A share sends no folder events: only the poll finds a result rewritten in
// place, after however many quiet polls.
TEST_F(Service, ThePollGoesOnAfterQuietReadingsAndFindsRewritesInPlace) {
    start();
    const QString a = path("9А/a.rsl");
    for (const char16_t* fio : {u"Иванов Пётр", u"Иванов Павел", u"Иванов Кирилл"}) {
        ASSERT_TRUE(readingsEnd(2)); // quiet ones
        rewriteInPlace(a, resultBytes(fio));
        const QString student = QString::fromUtf16(fio);
        EXPECT_TRUE(QTest::qWaitFor([&] { return studentOf(a) == student; }, kWaitMs))
            << student.toStdString();
    }
    EXPECT_TRUE(messages.shown.isEmpty()) << messages.shown.join(u'\n').toStdString();
}

// The toggle, and a whole reading the teacher stopped (a slow share), end
// the quiet readings; a whole reading read to its end brings them back.
TEST_F(Service, TheToggleAndAStoppedReadingEndTheQuietReadings) {
    start();
    const auto* watch = service->findChild<FolderWatch*>();
    const auto scheduled = [&] { return watch->readingScheduled(); };
    EXPECT_TRUE(scheduled());
    service->setWatching(false);
    EXPECT_FALSE(scheduled());
    service->setWatching(true);
    EXPECT_TRUE(scheduled());

    QSignalSpy ended(service.get(), &ResultsService::scanEnded);
    service->scan(dir.path());
    service->stopScan();
    ASSERT_TRUE(ended.wait(kWaitMs));
    EXPECT_TRUE(ended.first().at(1).toBool()) << "stopped";
    EXPECT_FALSE(scheduled());
    service->scan(dir.path());
    ASSERT_TRUE(ended.wait(kWaitMs));
    EXPECT_TRUE(scheduled());
}

// A reading held while the teacher answered the delete question began
// before the delete: the deleted result does not come back with it.
TEST_F(Service, ADeletedResultDoesNotComeBackWithAReadingThatBeganBeforeIt) {
    start();
    bool dialogOpen = true;
    service->holdUpdatesWhile([&] { return dialogOpen; });
    writeResult(path("9А/d.rsl"), {u"Борисов Олег", u"9", u"А", u"Физика", 2, 2, daysAgo(1)});
    ASSERT_TRUE(readingsEnd(1)); // it waits for the dialog

    const QString a = path("9А/a.rsl");
    EXPECT_NE(service->remove(a), Removal::Missing);
    EXPECT_FALSE(listed(a));
    QSignalSpy updated(service.get(), &ResultsService::liveUpdated);
    dialogOpen = false;
    ASSERT_TRUE(updated.wait(kWaitMs));
    EXPECT_TRUE(listed(path("9А/d.rsl")));
    EXPECT_FALSE(listed(a));
    EXPECT_EQ(updated.first().first().toInt(), 1); // Борисов, and not Иванов again

    // Written again, it comes back.
    writeResult(a, {u"Иванов Кирилл", u"9", u"А", u"Физика", 1, 7, daysAgo(2)});
    EXPECT_TRUE(QTest::qWaitFor([&] { return listed(a); }, kWaitMs));
}

// A file that could not be deleted (in use) stays out of the list until
// F5, and is no arrival meanwhile.
TEST_F(Service, AResultThatCouldNotBeDeletedStaysOutUntilTheNextWholeReading) {
    start([](const QString&) { return Removal::Failed; });
    const QString a = path("9А/a.rsl");
    EXPECT_EQ(service->remove(a), Removal::Failed);
    QSignalSpy updated(service.get(), &ResultsService::liveUpdated);
    writeResult(path("9А/d.rsl"), {u"Борисов Олег", u"9", u"А", u"Физика", 2, 2, daysAgo(1)});
    ASSERT_TRUE(updated.wait(kWaitMs));
    EXPECT_EQ(updated.first().first().toInt(), 1); // Борисов alone
    ASSERT_TRUE(readingsEnd(2));
    EXPECT_FALSE(listed(a));

    QSignalSpy ended(service.get(), &ResultsService::scanEnded);
    service->scan(dir.path());
    ASSERT_TRUE(ended.wait(kWaitMs));
    EXPECT_TRUE(listed(a));
}

// Not watched, the list changes by itself only where files were still being
// written: those are read again once settled, and the result on show too.
TEST_F(Service, NotWatchedOnlyFilesStillBeingWrittenAreReadAgain) {
    start();
    service->setWatching(false);
    const QString a = path("9А/a.rsl");
    const QByteArray whole = resultBytes(u"Иванов Кирилл");
    now = HeaderCache::nowNanoseconds();              // what is written now is fresh
    rewriteInPlace(a, whole.first(whole.size() / 3)); // a station saving over it
    QSignalSpy ended(service.get(), &ResultsService::scanEnded);
    service->scan(dir.path());
    ASSERT_TRUE(ended.wait(kWaitMs));
    service->showing(a);

    QSignalSpy changed(service.get(), &ResultsService::shownFileChanged);
    rewriteInPlace(a, whole);
    const QString d = path("9А/d.rsl");
    writeResult(d, {u"Борисов Олег", u"9", u"А", u"Физика", 2, 2, daysAgo(1)});
    now += 60 * kSecond;
    EXPECT_TRUE(changed.wait(kWaitMs));
    EXPECT_FALSE(listed(d));
}

// A reading of the statistics the teacher stopped stays stopped while the
// list changes, until she chooses a result again.
TEST_F(Service, AStoppedStatisticsReadingStaysStoppedUntilAskedAgain) {
    const LessonFixture lesson(dir.path());
    start();
    SelectionFollower* stats = service->follow(withoutLists(FigurePlans::lessonStats));
    QSignalSpy reading(stats, &SelectionFollower::reading);
    QSignalSpy stopped(stats, &SelectionFollower::stopped);
    const auto choose = [&](const QString& fn) {
        service->shown().select(service->shown().rowOf(fn));
        stats->follow(true);
    };
    choose(lesson.firstResult);
    choose(lesson.folder + QStringLiteral("/other.rsl")); // waits for the first
    stats->stop();
    ASSERT_TRUE(stopped.wait(kWaitMs));
    EXPECT_EQ(reading.count(), 2);

    service->shown().setSort({ShownCatalogue::SortKey::MyDateTime, ShownCatalogue::Order::Up});
    stats->follow();
    EXPECT_EQ(reading.count(), 2);
    stats->follow(true);
    EXPECT_EQ(reading.count(), 3);
}

// Another choice of the attempts counted reads the lesson again; the same
// choice again does not. Белова Дарья wrote it twice.
TEST_F(Service, AnotherChoiceOfAttemptsReadsTheLessonAgain) {
    const LessonFixture lesson(dir.path());
    start();
    SelectionFollower* stats = service->follow(withoutLists(FigurePlans::lessonStats));
    QSignalSpy reading(stats, &SelectionFollower::reading);
    QSignalSpy ready(stats, &SelectionFollower::ready);
    service->shown().select(service->shown().rowOf(lesson.firstResult));
    const struct {
        Attempts attempts;
        int readings;
        int counted;
    } steps[] = {
        {Attempts::All, 1, 6},  {Attempts::All, 1, 6},   {Attempts::Last, 2, 5},
        {Attempts::Last, 2, 5}, {Attempts::First, 3, 5}, {Attempts::All, 4, 6},
    };
    for (const auto& step : steps) {
        stats->count(step.attempts);
        stats->follow();
        EXPECT_EQ(reading.count(), step.readings)
            << AttemptChoice::name(step.attempts).toStdString();
        if (ready.count() < step.readings) {
            ASSERT_TRUE(ready.wait(kWaitMs));
        }
        const auto counted = figures<LessonStats>(ready);
        EXPECT_EQ(counted.counting, step.attempts);
        EXPECT_EQ(counted.attempts, step.counted);
    }
}

// The classes of the selected result's lesson are compared on each pupil's
// last result, in class number order; read again only for another choice
// of attempts or other results.
TEST_F(Service, TheClassesOfTheSelectedLessonAreComparedBeside) {
    start();
    SelectionFollower* classes = service->follow(withoutLists(FigurePlans::classComparison));
    QSignalSpy reading(classes, &SelectionFollower::reading);
    QSignalSpy ready(classes, &SelectionFollower::ready);
    service->shown().select(service->shown().rowOf(path("9А/a.rsl")));
    classes->follow();
    ASSERT_TRUE(ready.wait(kWaitMs));
    const auto comparison = figures<ClassComparison>(ready);
    EXPECT_EQ(comparison.counting, Attempts::Last);
    QStringList names;
    for (const ClassComparison::Group& group : comparison.classes)
        names.append(ClassComparison::groupName(group));
    EXPECT_EQ(names, (QStringList{"9А", "10А"})) << "of Физика only, 9 before 10";
    EXPECT_EQ(told<LessonName>(ready, 1).subject, QStringLiteral("Физика"));

    classes->follow();
    EXPECT_EQ(reading.count(), 1);
    classes->count(Attempts::All);
    classes->follow();
    EXPECT_EQ(reading.count(), 2);
    ASSERT_TRUE(ready.wait(kWaitMs));
    EXPECT_EQ(figures<ClassComparison>(ready).counting, Attempts::All);
}

// The card is of the selected result's pupil, over the results the list
// shows; read again only for other results. Figures as worked out in
// PupilCardTest.cpp.
TEST_F(Service, TheCardFollowsTheSelectedPupilOverTheList) {
    const PupilFixture pupil(dir.path());
    start();
    SelectionFollower* card = service->follow(FigurePlans::pupilCard);
    QSignalSpy reading(card, &SelectionFollower::reading);
    QSignalSpy ready(card, &SelectionFollower::ready);
    const auto follow = [&](const QString& fn) {
        service->shown().select(service->shown().rowOf(fn));
        card->follow();
    };
    follow(pupil.physics + QStringLiteral("/k2.rsl"));
    ASSERT_TRUE(ready.wait(kWaitMs));
    EXPECT_EQ(figures<PupilCard>(ready).results.size(), 5u);
    EXPECT_EQ(figures<PupilCard>(ready).trend, 20.5);
    follow(pupil.algebra + QStringLiteral("/k1.rsl")); // his too: read already
    EXPECT_EQ(reading.count(), 1);
    card->count(Attempts::First); // every result of his counts whatever the choice
    card->follow();
    EXPECT_EQ(reading.count(), 1);

    service->shown().setFilter({{}, {}, wideToAnsi(u"Физика"), {}});
    follow(pupil.physics + QStringLiteral("/a.rsl"));
    EXPECT_EQ(reading.count(), 2);
    ASSERT_TRUE(ready.wait(kWaitMs));
    EXPECT_EQ(figures<PupilCard>(ready).results.size(), 3u);

    // His namesake of 7А has a card of his own.
    follow(dir.filePath(QStringLiteral("7А/Физика/k.rsl")));
    ASSERT_TRUE(ready.wait(kWaitMs));
    EXPECT_EQ(figures<PupilCard>(ready).results.size(), 1u);
    EXPECT_EQ(told<PupilCard::Pupil>(ready, 1).MyClassLitera, wideToAnsi(u"А"));
}

// A result still being written is left out, and said to be, until its
// last block is there, however long it has been quiet; and the result on
// show is read again when its file has changed and settled.
TEST_F(Service, AResultStillBeingWrittenWaitsUntilItIsWhole) {
    start();
    const QString e = path("9А/e.rsl");
    const QByteArray whole = resultBytes(u"Зайцев Олег");
    QSignalSpy writing(service.get(), &ResultsService::stillWriting);
    const auto saidWriting = [&] {
        return !writing.isEmpty() && writing.last().first().toStringList() == QStringList{e};
    };
    now = HeaderCache::nowNanoseconds(); // what is written now is fresh
    writeBytes(e, whole.first(whole.size() / 3));
    ASSERT_TRUE(readingsEnd(2));
    EXPECT_FALSE(listed(e));
    EXPECT_TRUE(saidWriting());

    now += 60 * kSecond; // quiet since, and still not whole
    writeBytes(e, whole.first(whole.size() * 2 / 3));
    ASSERT_TRUE(readingsEnd(2));
    EXPECT_FALSE(listed(e));
    EXPECT_TRUE(saidWriting());

    writeBytes(e, whole);
    ASSERT_TRUE(QTest::qWaitFor([&] { return listed(e); }, kWaitMs));
    EXPECT_TRUE(writing.last().first().toStringList().isEmpty());

    service->showing(e);
    QSignalSpy changed(service.get(), &ResultsService::shownFileChanged);
    now = HeaderCache::nowNanoseconds();
    rewriteInPlace(e, whole);
    ASSERT_TRUE(readingsEnd(2));
    EXPECT_EQ(changed.count(), 0); // not while it may still be being written

    now += 60 * kSecond;
    EXPECT_TRUE(changed.wait(kWaitMs));
}

// A result rewritten in place with the same header (a station that saves
// the answers again) is told as rewritten, and the pages that follow it read
// again: the statistics show what the file holds now.
TEST_F(Service, APageFollowsAResultRewrittenWithTheSameHeader) {
    start();
    const QString a = path("9А/a.rsl");
    SelectionFollower* stats = service->follow(withoutLists(FigurePlans::lessonStats));
    QSignalSpy ready(stats, &SelectionFollower::ready);
    QSignalSpy rewritten(service.get(), &ResultsService::filesRewritten);
    service->shown().select(service->shown().rowOf(a));
    stats->follow();
    ASSERT_TRUE(ready.wait(kWaitMs));
    const auto rightOf = [&] { return figures<LessonStats>(ready).questions.front().right; };
    const int rightBefore = rightOf();

    // The same header; every answer of the file wrong now.
    TRezultListsKind result;
    result.LoadFromFile(a);
    for (int row = 0; row < result.ResultTable.Count(); ++row)
        result.ResultTable.SetVeryty(row, false);
    rewriteInPlace(a, savedBytes([&](const QString& p) { result.SaveToFile(p); }));
    ASSERT_TRUE(rewritten.wait(kWaitMs));
    EXPECT_TRUE(rewritten.last().first().toStringList().contains(a));
    stats->follow(); // as the window does when told
    ASSERT_TRUE(ready.wait(kWaitMs));
    EXPECT_EQ(rightOf(), rightBefore - 1);
}

// A listed result written over in parts keeps its row, its selection and
// the list's count of arrivals while it is not whole; then it shows anew.
TEST_F(Service, AResultWrittenOverInPartsKeepsItsRowUntilWhole) {
    start();
    const QString a = path("9А/a.rsl");
    service->shown().select(service->shown().rowOf(a));
    QSignalSpy updated(service.get(), &ResultsService::liveUpdated);
    QSignalSpy writing(service.get(), &ResultsService::stillWriting);
    now = HeaderCache::nowNanoseconds();
    const QByteArray whole = resultBytes(u"Иванов Павел");
    rewriteInPlace(a, whole.first(whole.size() / 2));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return !writing.isEmpty() && writing.last().first().toStringList() == QStringList{a};
        },
        kWaitMs));
    EXPECT_EQ(studentOf(a), QStringLiteral("Иванов Кирилл"));
    EXPECT_EQ(service->shown().selectedFile(), a);
    EXPECT_TRUE(updated.isEmpty());

    now += 60 * kSecond;
    rewriteInPlace(a, whole);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return studentOf(a) == QStringLiteral("Иванов Павел"); }, kWaitMs));
    EXPECT_EQ(service->shown().selectedFile(), a);
    EXPECT_EQ(updated.last().first().toInt(), 0) << "no arrival";
}

// The result on show is read again when its file is rewritten, also while
// another pupil's result is still being written.
TEST_F(Service, TheResultOnShowFollowsItsFileWhileAnotherIsBeingWritten) {
    start();
    const QString a = path("9А/a.rsl");
    service->showing(a);
    QSignalSpy changed(service.get(), &ResultsService::shownFileChanged);
    const QByteArray other = resultBytes(u"Новиков Олег");
    writeBytes(path("9А/fresh.rsl"), other.first(other.size() / 2)); // stays cut
    rewriteInPlace(a, resultBytes(u"Иванов Павел"));
    EXPECT_TRUE(changed.wait(kWaitMs));
}
