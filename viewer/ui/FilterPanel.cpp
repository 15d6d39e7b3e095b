/*
 * Holds the controls that narrow the result list and turns their state into two forms: filter()
 * for selecting results and scope() for describing the selection in a report. The lists are filled
 * from outside through showChoices(), and a user's change goes out as changed(), which carries no
 * data: the receiver asks for the state anew. The lesson list depends on the subject list, and its
 * index has a meaning only together with the lessons_ kept from the same filling. Changes made by
 * the program are meant to stay silent.
 */
#include "viewer/ui/FilterPanel.h"

#include "common/DateTimeValue.h"
#include "viewer/ui/ViewerParts.h"
#include "widgets/ChoiceCombo.h"
#include "widgets/EventGuard.h"
#include "widgets/Fonts.h"
#include "widgets/Named.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QStyle>
#include <QToolButton>

#include <algorithm>
#include <array>

namespace {

// The lesson types the list lets through, as the teacher chooses them.
struct LessonTypeChoice {
    QString text;
    LessonTypes types;
};

// The order here is the order of the items in ComboBoxLessonType, and lessonTypes() looks a choice
// up by its index, so a new entry needs no other change.
const std::array<LessonTypeChoice, 4>& lessonTypeChoices() {
    static const std::array<LessonTypeChoice, 4> choices{{
        {QStringLiteral("Все"), LessonTypes::all()},
        {QStringLiteral("Контрольные"), LessonTypes::testPapers()},
        {QStringLiteral("Опросы"), LessonTypes::quizzes()},
        {QStringLiteral("Тренировочные"), LessonTypes::training()},
    }};
    return choices;
}

QComboBox* dropDownList(const char* name, QWidget* parent) {
    auto* combo = named(new QComboBox(parent), name);
    combo->setEditable(false); // pick an item, never type
    combo->setFont(tahoma(10, true));
    // The width comes from the minimum length below and not from the longest item, so a long
    // lesson title cannot stretch the panel.
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo->setMinimumContentsLength(3);
    return combo;
}

QDateEdit* datePicker(const char* name, QWidget* parent) {
    auto* picker = named(new QDateEdit(parent), name);
    picker->setCalendarPopup(true);
    picker->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    ViewerParts::setHint(picker, QStringLiteral("Фильтр выбора даты"));
    return picker;
}

} // namespace

FilterPanel::FilterPanel(QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("PanelFilterFiles"));
    ComboBoxMyClass = dropDownList("ComboBoxMyClass", this);
    ComboBoxMyLitera = dropDownList("ComboBoxMyLitera", this);
    ComboBoxFilterBySubject = dropDownList("ComboBoxFilterBySubject", this);
    ComboBoxFilterByLesson = dropDownList("ComboBoxFilterByLesson", this);
    ComboBoxFilterByLesson->setEnabled(false); // till a subject is chosen
    ViewerParts::setHint(ComboBoxFilterByLesson,
                         QStringLiteral("Урок выбранного предмета; сначала выберите предмет"));
    ComboBoxLessonType = dropDownList("ComboBoxLessonType", this);
    for (const LessonTypeChoice& choice : lessonTypeChoices())
        ComboBoxLessonType->addItem(choice.text);
    ViewerParts::setHint(ComboBoxLessonType,
                         QStringLiteral("Контрольные работы, опросы с оценкой или тренировочные "
                                        "тесты"));
    CBFilterByFIO = dropDownList("CBFilterByFIO", this);
    SBAllDates = named(new QToolButton(this), "SBAllDates");
    SBAllDates->setText(QStringLiteral("Все даты"));
    SBAllDates->setIcon(style()->standardIcon(QStyle::SP_FileDialogInfoView));
    SBAllDates->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    SBAllDates->setCheckable(true);
    SBAllDates->setChecked(true);
    SBAllDates->setAutoRaise(true);
    ViewerParts::setHint(SBAllDates, QStringLiteral("Отображать за все даты"));
    LabelDateFrom = ViewerParts::label("LabelDateFrom", QStringLiteral("от"), this);
    DTPFilterFrom = datePicker("DTPFilterFrom", this);
    LabelDateTo = ViewerParts::label("LabelDateTo", QStringLiteral("до"), this);
    DTPFilterTo = datePicker("DTPFilterTo", this);
    // Comes after all the controls are made, since layOut() places them by their members.
    layOut();

    // Only the user's choices: the program fills the lists and sets the
    // pickers with their signals blocked.
    for (QComboBox* list : {ComboBoxMyClass, ComboBoxMyLitera, ComboBoxFilterByLesson,
                            ComboBoxLessonType, CBFilterByFIO})
        connect(list, &QComboBox::activated, this, [this] { guarded([this] { emit changed(); }); });
    // Kept apart from the other lists because the lesson has to be reset before changed() goes
    // out; otherwise a receiver would read the new subject with the old lesson. setCurrentIndex()
    // does not emit activated, so the reset adds no second changed().
    connect(ComboBoxFilterBySubject, &QComboBox::activated, this, [this] {
        guarded([this] {
            // A title names a lesson only within its subject: another
            // subject starts from all its lessons.
            ComboBoxFilterByLesson->setCurrentIndex(0);
            emit changed();
        });
    });
    // Unlike activated, dateChanged also fires when the code sets a date, so a program's setDate()
    // needs the picker's signals blocked, as in showAllDates().
    for (QDateEdit* picker : {DTPFilterFrom, DTPFilterTo})
        connect(picker, &QDateEdit::dateChanged, this,
                [this] { guarded([this] { emit changed(); }); });
    // By the time clicked arrives the button has already flipped, so isChecked() is the new state.
    connect(SBAllDates, &QToolButton::clicked, this, [this] {
        guarded([this] {
            setAllDates(SBAllDates->isChecked());
            emit changed();
        });
    });
}

void FilterPanel::layOut() {
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(ViewerParts::label("Label1", QStringLiteral("Класс:"), this, true), 0, 0);
    auto* classRow = new QHBoxLayout;
    classRow->addWidget(ComboBoxMyClass);
    classRow->addWidget(ComboBoxMyLitera);
    classRow->addStretch(1);
    layout->addLayout(classRow, 0, 1);
    auto* dateRow = new QHBoxLayout;
    dateRow->addWidget(SBAllDates);
    dateRow->addWidget(LabelDateFrom);
    dateRow->addWidget(DTPFilterFrom);
    dateRow->addWidget(LabelDateTo);
    dateRow->addWidget(DTPFilterTo);
    dateRow->addStretch(1);
    // Spans both columns, so that the dates do not widen the column of captions.
    layout->addLayout(dateRow, 1, 0, 1, 2);
    layout->addWidget(ViewerParts::label("Label3", QStringLiteral("Предмет"), this), 2, 0);
    layout->addWidget(ComboBoxFilterBySubject, 2, 1);
    layout->addWidget(ViewerParts::label("LabelLesson", QStringLiteral("Урок"), this), 3, 0);
    layout->addWidget(ComboBoxFilterByLesson, 3, 1);
    layout->addWidget(ViewerParts::label("LabelLessonType", QStringLiteral("Тип урока"), this), 4,
                      0);
    layout->addWidget(ComboBoxLessonType, 4, 1);
    layout->addWidget(ViewerParts::label("Label2", QStringLiteral("Ученик"), this), 5, 0);
    layout->addWidget(CBFilterByFIO, 5, 1);
    layout->setColumnStretch(1, 1);
}

void FilterPanel::showChoices(const ShownCatalogue::Choices& choices) {
    ::showChoices(ComboBoxMyClass, choices.classes);
    ::showChoices(ComboBoxMyLitera, choices.letters);
    ::showChoices(ComboBoxFilterBySubject, choices.subjects);
    // Kept beside the list it fills: filter() and scope() find the lesson by its index in this
    // copy, so the two must be replaced together.
    lessons_ = choices.lessons;
    ::showChoices(ComboBoxFilterByLesson, lessons_.list);
    // Index 0 is the choice of all subjects and -1 an empty list; in both cases there is no single
    // subject for a lesson to belong to.
    ComboBoxFilterByLesson->setEnabled(choices.subjects.selectedIndex() > 0);
    ::showChoices(CBFilterByFIO, choices.students);
}

// All or nothing: the three positions are found first, and one missing value returns false with
// every list as it was. On success the lesson and the pupil go back to their first choice, while
// dates and lesson type stay. No changed() is emitted, so the caller has to refresh what depends
// on the filter.
bool FilterPanel::chooseClassAndSubject(const QString& myClass, const QString& letter,
                                        const QString& subject) {
    // Letter case aside, as the lists offer one spelling of each.
    const std::pair<QComboBox*, int> chosen[] = {
        {ComboBoxMyClass, ComboBoxMyClass->findText(myClass, Qt::MatchFixedString)},
        {ComboBoxMyLitera, ComboBoxMyLitera->findText(letter, Qt::MatchFixedString)},
        {ComboBoxFilterBySubject, ComboBoxFilterBySubject->findText(subject, Qt::MatchFixedString)},
    };
    for (const auto& [list, at] : chosen)
        if (at < 0)
            return false;
    for (const auto& [list, at] : chosen)
        list->setCurrentIndex(at);
    ComboBoxFilterByLesson->setCurrentIndex(0);
    CBFilterByFIO->setCurrentIndex(0);
    return true;
}

void FilterPanel::showAllDates() {
    // Without the blockers each setDate() that alters a date would emit changed(), up to twice,
    // and the first time with only one picker moved.
    const QSignalBlocker fromBlocker(DTPFilterFrom);
    const QSignalBlocker toBlocker(DTPFilterTo);
    DTPFilterFrom->setDate(QDate::currentDate());
    DTPFilterTo->setDate(QDate::currentDate());
    setAllDates(true);
}

// Sets the flag that filter() and scope() go by. The pickers are only hidden and keep their dates,
// which count again once the flag is off. Emits nothing; a caller that needs changed() does so
// itself.
void FilterPanel::setAllDates(bool value) {
    allDates_ = value;
    for (QWidget* w :
         std::initializer_list<QWidget*>{LabelDateFrom, DTPFilterFrom, LabelDateTo, DTPFilterTo})
        w->setVisible(!value);
}

// The class, letter, subject and pupil go in as the lists' current texts, the first choice
// included, whereas the lesson goes by its index. With all dates on, from and to stay as the
// Filter was made.
ShownCatalogue::Filter FilterPanel::filter() const {
    ShownCatalogue::Filter filter{wideToAnsi(ComboBoxMyClass->currentText()),
                                  wideToAnsi(ComboBoxMyLitera->currentText()),
                                  wideToAnsi(ComboBoxFilterBySubject->currentText()),
                                  wideToAnsi(CBFilterByFIO->currentText())};
    filter.lesson = lessons_.lessonAt(ComboBoxFilterByLesson->currentIndex());
    filter.types = lessonTypes();
    if (!allDates_) {
        // From the first millisecond of the "от" day to the last of the "до" day.
        filter.from = DateTimeValue::fromQDateTime(DTPFilterFrom->date().startOfDay());
        // With both pickers on 5 March the range runs from the start of that day to 23:59:59.999,
        // so a result of 14:30 is inside; a plain midnight here would shut it out.
        filter.to =
            DateTimeValue::fromQDateTime(QDateTime(DTPFilterTo->date(), QTime(23, 59, 59, 999)));
    }
    return filter;
}

// Reads the same controls as filter(), but leaves a field empty where nothing is narrowed, and
// keeps whole days instead of moments.
ReportScope FilterPanel::scope() const {
    // A list's first choice, "Все", narrows nothing.
    const auto chosen = [](const QComboBox* list) {
        return list->currentIndex() > 0 ? list->currentText() : QString();
    };
    ReportScope scope;
    scope.schoolClass = ReportScope::className(chosen(ComboBoxMyClass), chosen(ComboBoxMyLitera));
    scope.subject = chosen(ComboBoxFilterBySubject);
    // No lesson at this index leaves both theme and lesson empty; when there is one, both are
    // filled, as its title alone does not tell its theme.
    if (const auto lesson = lessons_.lessonAt(ComboBoxFilterByLesson->currentIndex())) {
        scope.theme = ansiToWide(lesson->MyTheme);
        scope.lesson = ansiToWide(lesson->MySubTheme);
    }
    scope.lessonType = lessonTypes().isAll() ? QString() : lessonTypes().names();
    scope.student = chosen(CBFilterByFIO);
    if (!allDates_) {
        scope.from = DTPFilterFrom->date();
        scope.to = DTPFilterTo->date();
    }
    return scope;
}

// An index of -1, when nothing is selected, is clamped to 0 and so means all types; the upper
// bound of 3 keeps the lookup inside the table.
LessonTypes FilterPanel::lessonTypes() const {
    const int chosen =
        std::clamp(ComboBoxLessonType->currentIndex(), 0, int(lessonTypeChoices().size()) - 1);
    return lessonTypeChoices()[size_t(chosen)].types;
}

// Follows the rows on screen, left to right and top to bottom, so a control moved in layOut()
// should move here too.
QList<QWidget*> FilterPanel::inTabOrder() const {
    return {ComboBoxMyClass,        ComboBoxMyLitera,   SBAllDates,
            DTPFilterFrom,          DTPFilterTo,        ComboBoxFilterBySubject,
            ComboBoxFilterByLesson, ComboBoxLessonType, CBFilterByFIO};
}
