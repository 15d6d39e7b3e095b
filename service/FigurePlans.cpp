/*
 * Turns a selected row into a plan: the files to read, a value naming the lesson or pupil, a flag,
 * and the work that computes the figures. The files are picked from the catalogue when the plan is
 * made; the work runs later, with a progress callback that can stop it. A stopped work yields no
 * value, so partial figures never leave it.
 */
#include "service/FigurePlans.h"

#include "catalogue/ClassComparison.h"
#include "catalogue/LessonName.h"
#include "catalogue/LessonStats.h"
#include "catalogue/PupilCard.h"

namespace FigurePlans {

namespace {

using Progress = BackgroundReading::Progress;

// The lesson as the selected record spells it.
QVariant lessonOf(const TWorkFilesRec& r) {
    return QVariant::fromValue(
        LessonName{ansiToWide(r.MySubject), ansiToWide(r.MyTheme), ansiToWide(r.MySubTheme)});
}

// Figures read whole, or none when the reading was stopped.
template <typename Figures> std::optional<QVariant> unlessStopped(Figures figures) {
    if (figures.stopped)
        return std::nullopt;
    return QVariant::fromValue(std::move(figures));
}

} // namespace

SelectionFollower::Plan lessonStats(const ShownCatalogue& shown, int row,
                                    const QString& classesFolder) {
    // The row counts lines as shown, while the file search takes the entry that rows() holds for
    // it. The row must lie within rows(), as nothing checks it here.
    const int of = shown.rows()[size_t(row)];
    QStringList files = LessonStats::lessonFiles(shown.catalogue(), shown.rows(), of);
    // The work captures copies of the files and the folder, not the catalogue, so it does not
    // depend on shown when it runs.
    return {files, lessonOf(shown.record(row)), true,
            [files, classesFolder](Attempts counting, const Progress& progress) {
                LessonStats stats = LessonStats::of(files, counting, progress);
                // Absentees are worked out from those who sat, and after a stop that list would be
                // incomplete.
                if (!stats.stopped)
                    stats.absentees = Absentees::ofFolder(classesFolder, stats.sat);
                return unlessStopped(std::move(stats));
            }};
}

SelectionFollower::Plan classComparison(const ShownCatalogue& shown, int row,
                                        const QString& classesFolder) {
    const int of = shown.rows()[size_t(row)];
    std::vector<ClassComparison::ClassFiles> classes =
        ClassComparison::classFiles(shown.catalogue(), shown.rows(), of);
    // The flat list is filled before the classes move into the work: classes of 2 and 3 files give
    // 5 here, while the work keeps them grouped.
    QStringList files;
    for (const ClassComparison::ClassFiles& c : classes)
        files += c.files;
    return {
        files, lessonOf(shown.record(row)), true,
        [classes = std::move(classes), classesFolder](Attempts counting, const Progress& progress) {
            ClassComparison comparison = ClassComparison::of(classes, counting, progress);
            if (!comparison.stopped)
                comparison.tellAbsent(Absentees::ofFolder(classesFolder, comparison.sat));
            return unlessStopped(std::move(comparison));
        }};
}

SelectionFollower::Plan pupilCard(const ShownCatalogue& shown, int row) {
    const PupilCard::Pupil pupil = PupilCard::Pupil::of(shown.record(row));
    QStringList files = PupilCard::pupilFiles(shown.catalogue(), shown.rows(), pupil);
    // The attempts choice is left unnamed because the card is computed without it.
    return {files, QVariant::fromValue(pupil), false, [files](Attempts, const Progress& progress) {
                return unlessStopped(PupilCard::of(files, progress));
            }};
}

} // namespace FigurePlans
