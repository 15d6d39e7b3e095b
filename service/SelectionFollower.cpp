/*
 * Turns the selected row into a plan of files, runs it on a background reading and passes its
 * progress, stop and failure on as signals. What was last asked stays in files_, counted_ and
 * stopped_, so that asking for the same again starts no second reading.
 */
#include "service/SelectionFollower.h"

#include <algorithm>

SelectionFollower::SelectionFollower(const ShownCatalogue& shown, Planner planner, QObject* parent)
    : QObject(parent)
    , shown_(shown)
    , planner_(std::move(planner))
    , reading_(new BackgroundReading(this)) {
    connect(reading_, &BackgroundReading::progress, this, &SelectionFollower::progress);
    connect(reading_, &BackgroundReading::stopped, this, [this] {
        stopped_ = true;
        emit stopped();
    });
    // Asked again, a failed reading is read anew, as a stopped one is.
    connect(reading_, &BackgroundReading::failed, this, [this](const QString& message) {
        stopped_ = true;
        emit failed(message);
    });
}

void SelectionFollower::follow(bool readStoppedAgain) {
    const int row = shown_.selectedRow();
    if (row < 0) {
        reading_->cancel();
        files_.clear();
        emit none();
        return;
    }
    Plan plan = planner_(shown_, row);
    // With counts false, another choice of attempts alone starts no reading: the figures would
    // come out the same.
    const bool same = plan.files == files_ && (toCount_ == counted_ || !plan.counts);
    if (same && !(stopped_ && readStoppedAgain))
        return;
    // Noted before the reading starts, so that a call made while it runs finds the same files and
    // leaves it alone.
    files_ = std::move(plan.files);
    whose_ = std::move(plan.whose);
    counted_ = toCount_;
    stopped_ = false;
    emit reading(whose_);
    // Told on the window's thread, and only while this is still the reading
    // asked for.
    reading_->read([read = std::move(plan.read), counting = counted_, whose = whose_,
                    this](const BackgroundReading::Progress& progress) -> std::function<void()> {
        std::optional<QVariant> figures = read(counting, progress);
        if (!figures)
            return {};
        return [this, figures = std::move(*figures), whose] { emit ready(figures, whose); };
    });
}

void SelectionFollower::forget(const QSet<QString>& rewritten) {
    // One rewritten file is enough; a reading already under way is not cancelled here.
    if (std::any_of(files_.cbegin(), files_.cend(),
                    [&](const QString& file) { return rewritten.contains(file); }))
        files_.clear();
}
