/*
 * Lays out the frame common to the pages of figures and moves it between idle, reading and
 * showing. Each change sets the title, the progress row and the state line here, and leaves the
 * page's own parts to the overrides clearFigures() and showWhole(). The user's actions go out as
 * signals; the page neither starts nor stops a reading itself.
 */
#include "viewer/ui/FiguresPage.h"

#include "catalogue/LessonName.h"
#include "widgets/EventGuard.h"
#include "widgets/Named.h"
#include "widgets/PlainText.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kChooseAgain =
    QStringLiteral("Выберите результат в списке снова, чтобы прочитать результаты заново.");

} // namespace

FiguresPage::FiguresPage(const Parts& parts, QWidget* parent)
    : QWidget(parent)
    , noneTitle_(parts.noneTitle) {
    setObjectName(QLatin1String(parts.page));
    title_ = named(PlainText::label({}, this), parts.title);
    QFont bold = title_->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.2);
    title_->setFont(bold);
    title_->setWordWrap(true);
    auto* titleRow = new QHBoxLayout;
    titleRow->addWidget(title_, 1);
    // Without a name for the list there is no list: choice_ stays null, counting() answers All and
    // setCounting() does nothing.
    if (parts.choice) {
        choice_ = named(new QComboBox(this), parts.choice);
        // The teacher's usual choice first.
        for (const Attempts a : {Attempts::Last, Attempts::First, Attempts::Best, Attempts::All})
            choice_->addItem(AttemptChoice::label(a), int(a));
        choice_->setToolTip(parts.choiceHint);
        setCounting(Attempts::Last);
        // activated comes only from the user's pick, not from setCurrentIndex(), so a page
        // following another's choice does not announce it again.
        connect(choice_, &QComboBox::activated, this,
                [this] { guarded([this] { emit countingChanged(counting()); }); });
        auto* label = new QLabel(QStringLiteral("Учитывать:"), this);
        label->setToolTip(parts.choiceHint);
        label->setBuddy(choice_);
        titleRow->addWidget(label);
        titleRow->addWidget(choice_);
    }
    progress_ = named(new QProgressBar(this), parts.progress);
    progress_->setFormat(QStringLiteral("Прочитано %v из %m"));
    stop_ = named(new QPushButton(QStringLiteral("Остановить"), this), parts.stop);
    connect(stop_, &QPushButton::clicked, this, &FiguresPage::stopRequested);
    auto* progressRow = new QHBoxLayout;
    progressRow->addWidget(progress_, 1);
    progressRow->addWidget(stop_);
    state_ = named(PlainText::label({}, this), parts.state);
    state_->setWordWrap(true);
    state_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    body_ = new QVBoxLayout;
    body_->setContentsMargins(0, 0, 0, 0);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(titleRow);
    layout->addLayout(progressRow);
    layout->addWidget(state_);
    // The body takes all the spare height, so the rows above it keep their own.
    layout->addLayout(body_, 1);
    progress_->hide();
    stop_->hide();
}

// The item's data holds the choice, so the order and wording of the list can change without
// touching this.
Attempts FiguresPage::counting() const {
    return choice_ ? Attempts(choice_->currentData().toInt()) : Attempts::All;
}

void FiguresPage::setCounting(Attempts counting) {
    if (choice_)
        choice_->setCurrentIndex(choice_->findData(int(counting)));
}

QString FiguresPage::lessonTitle(const QVariant& whose) {
    const LessonName lesson = whose.value<LessonName>();
    return lesson.subject + QStringLiteral(" — ") + lesson.theme + QStringLiteral(" — ") +
           lesson.lesson;
}

void FiguresPage::setState(const QString& text, const QString& toolTip) {
    state_->setText(text);
    state_->setToolTip(PlainText::asWritten(toolTip));
    // An empty text hides the line, so it leaves no gap above the figures.
    state_->setVisible(!text.isEmpty());
}

void FiguresPage::setBasis(Attempts counting, int results, const QString& more) {
    setState(QStringLiteral("Все цифры — ") + AttemptChoice::basis(counting, results) +
             (more.isEmpty() ? QString() : QStringLiteral(". ") + more));
}

// The common end of every course without figures. The title is left alone, so after a failure or a
// stop it still names what was being read; showNone() sets its own beforehand.
void FiguresPage::showIdle(const QString& state) {
    progress_->hide();
    stop_->hide();
    clearFigures();
    // Set after clearFigures(), so that this text stands whatever an override does to the line.
    setState(state);
}

void FiguresPage::showNone() {
    title_->setText(noneTitle_);
    showIdle({});
}

void FiguresPage::showReading(const QVariant& whose) {
    title_->setText(titleOf(whose));
    clearFigures();
    // A range of 0 to 0 makes the bar a busy one while the total is unknown; the first
    // showProgress() with a total above 0 turns it into a count.
    progress_->setRange(0, 0);
    progress_->show();
    stop_->show();
    setState(QStringLiteral("Читаются результаты…"));
}

void FiguresPage::showProgress(int done, int total) {
    // The range goes before the value, since a bar ignores a value outside its range: after a
    // total of 10, the 12 of 12 out of 20 would be lost.
    progress_->setRange(0, total);
    progress_->setValue(done);
}

void FiguresPage::showFailed(const QString& message) {
    showIdle(QStringLiteral("Результаты не удалось прочитать: %1. ").arg(message) + kChooseAgain);
}

void FiguresPage::showStopped() { showIdle(QStringLiteral("Чтение остановлено. ") + kChooseAgain); }

void FiguresPage::showFigures(const QVariant& figures, const QVariant& whose) {
    progress_->hide();
    stop_->hide();
    title_->setText(titleOf(whose));
    // Emptied before showWhole(), where a page may call setBasis(); the other way round would wipe
    // that line. clearFigures() is not called here, so showWhole() has to replace whatever is on
    // show.
    setState({});
    showWhole(figures, whose);
}
