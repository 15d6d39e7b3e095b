/*
 * Turns the catalogue's shown rows into a class journal and answers a table view's questions about
 * it. Both build() and the handler of the catalogue's changed() signal get the journal from
 * make(), which also settles the class on show, the class list's problem and note, and whether
 * percents are awaited. The catalogue's two signals open and close one model reset around its
 * change, while build() makes a reset of its own. While the model isn't following, a change of
 * options only clears built_, and the work waits until journal() or setFollowing(true) asks for
 * it.
 */
#include "viewer/ui/JournalModel.h"

#include "common/DateTimeValue.h"
#include "common/IoError.h"
#include "service/ResultPercents.h"
#include "viewer/ui/MarkLook.h"

#include <QColor>
#include <QFont>
#include <QGuiApplication>
#include <QPalette>

namespace {

const QString kMeanHeader = QStringLiteral("Средний балл");
const QString kCountHeader = QStringLiteral("Результатов");

// A missing value gives an empty cell, not a zero; with two places 4.5 reads "4.50".
QString decimals(const std::optional<double>& value, int places) {
    return value ? QString::number(*value, 'f', places) : QString();
}

// The class and letter of the first row when every row has them; none
// otherwise.
std::optional<std::pair<AnsiString, AnsiString>> oneClassOf(const TWorkFilesList& catalogue,
                                                            const std::vector<int>& rows) {
    if (rows.empty())
        return std::nullopt;
    const auto& records = catalogue.aTWorkFilesRec();
    const TWorkFilesRec& first = records[size_t(rows.front())];
    for (const int index : rows) {
        const TWorkFilesRec& r = records[size_t(index)];
        if (r.MyClass != first.MyClass || r.MyClassLitera != first.MyClassLitera)
            return std::nullopt;
    }
    return std::pair{first.MyClass, first.MyClassLitera};
}

} // namespace

JournalModel::JournalModel(ShownCatalogue& shown, QObject* parent)
    : QAbstractTableModel(parent)
    , shown_(shown)
    , percents_(new ResultPercents(this)) {
    // The journal holds the catalogue's indexes: it lets go of them before
    // the catalogue changes.
    connect(&shown_, &ShownCatalogue::aboutToChange, this, [this] {
        // The reset begun here is ended by the handler of changed() below, so the two signals must
        // come in pairs, with no build() between them.
        beginResetModel();
        journal_ = {};
        built_ = false;
    });
    connect(&shown_, &ShownCatalogue::changed, this, [this] {
        // make() is called directly, since build() would begin a second reset inside the one
        // already open.
        if (following_) {
            journal_ = make();
            built_ = true;
        }
        endResetModel();
    });
    connect(percents_, &ResultPercents::progress, this, &JournalModel::percentsProgress);
    connect(percents_, &ResultPercents::ready, this, [this] {
        if (following_)
            build();
        else
            built_ = false;
    });
}

void JournalModel::setFollowing(bool on) {
    following_ = on;
    if (on && !built_)
        build();
}

// Not const, because asking may build the journal and so reset the model. A journal still waiting
// for percents counts as built, so asking again does not start their reading anew.
const Journal& JournalModel::journal() {
    if (!built_)
        build();
    return journal_;
}

void JournalModel::setAttempts(Attempts attempts) {
    options_.attempts = attempts;
    rebuild();
}

void JournalModel::setOrder(ClassList::Order order) {
    options_.order = order;
    rebuild();
}

// Off show the old journal stays in place and no reset is sent; it is only marked as out of date.
void JournalModel::rebuild() {
    if (following_)
        build();
    else
        built_ = false;
}

void JournalModel::forgetPercents(const QStringList& files) {
    // forget() stands first so that it runs whichever attempts are chosen. The other way round,
    // percents of changed results would be kept until the best attempts were next wanted.
    if (percents_->forget(files) && options_.attempts == Attempts::Best)
        rebuild();
}

void JournalModel::build() {
    beginResetModel();
    journal_ = make();
    // Set before the reset ends: a listener to modelReset may call journal(), which would
    // otherwise build again from inside the signal.
    built_ = true;
    endResetModel();
}

Journal JournalModel::make() {
    const TWorkFilesListKind& catalogue = shown_.catalogue();
    const std::vector<int>& rows = shown_.rows();
    // A copy, so that the class list and the percent lookup of this build do not linger in
    // options_ for the next.
    Journal::Options options = options_;
    const auto oneClass = oneClassOf(catalogue, rows);
    // Class "8" with letter "В" gives "8В", the name by which the class list is asked for.
    shownClass_ = oneClass ? ansiToWide(oneClass->first + oneClass->second) : QString();
    classListProblem_.clear();
    // Narrowed to one pupil, the list's others would read as absent.
    const QString student = ansiToWide(shown_.filter().FIO);
    const bool onePupil = !student.isEmpty() && student != QStringLiteral("Все");
    if (oneClass && classLists_ && onePupil)
        classListProblem_ =
            QStringLiteral("Список класса не подключён: выбран один ученик (%1)").arg(student);
    if (oneClass && classLists_ && !onePupil) {
        // A list that cannot be read does not stop the journal: it is made without one, and the
        // reason is kept for the page to show.
        try {
            options.classList = classLists_(shownClass_);
        } catch (const IoError& error) {
            classListProblem_ = error.message();
        }
        // A file changed since it was chosen no longer lists this class.
        if (options.classList && !options.classList->isOfClass(oneClass->first, oneClass->second)) {
            classListProblem_ = QStringLiteral("В файле списка класса %1 теперь класс %2")
                                    .arg(options.classList->file, options.classList->className());
            options.classList.reset();
        }
    }
    // Taken after the checks above, so a list that was turned down leaves no note.
    classListNote_ = options.classList ? options.classList->repeatedNote() : QString();
    QList<ResultPercents::Wanted> unread;
    if (options.attempts == Attempts::Best)
        options.percentOf = percents_->lookup(catalogue, &unread);
    Journal journal = Journal::of(catalogue, rows, options);
    // Looked at only after Journal::of() has run: the lookup holds the address of unread and may
    // still add to it while the journal asks for percents.
    waiting_ = !unread.isEmpty();
    if (!waiting_) {
        // Nothing is awaited now, so a reading begun for an earlier journal is stopped. This also
        // covers a switch away from the best attempts, where unread stays empty.
        percents_->cancel();
        return journal;
    }
    // Nothing half chosen is shown: the journal comes when they are read.
    percents_->read(unread);
    return {};
}

QString JournalModel::latestFile(const QModelIndex& index) const {
    if (!index.isValid() || index.row() >= studentCount() || index.column() >= lessonCount())
        return {};
    const QList<int> results = journal_.results(index.row(), index.column());
    return results.isEmpty() ? QString() : shown_.catalogue().GetFN(results.last());
}

// The table is flat, so a valid parent has no rows. Without students the rows of figures go too;
// 25 students and 3 figures make 28 rows.
int JournalModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() || studentCount() == 0 ? 0 : studentCount() + bottomCount();
}

int JournalModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() || studentCount() == 0 ? 0 : lessonCount() + 2;
}

// Null tells the callers that the row is a student's or out of range. With 25 students, row 26 is
// the figure at position 1.
const FigureColumn<JournalLesson>* JournalModel::bottomOf(int row) const {
    if (row < studentCount() || row >= studentCount() + bottomCount())
        return nullptr;
    return &bottomRows()[size_t(row - studentCount())];
}

QVariant JournalModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    const int row = index.row();
    const int column = index.column();
    // Marks exist only where a student's row meets a lesson's column; the journal is not asked for
    // them elsewhere.
    const bool markCell = row < studentCount() && column < lessonCount();
    switch (role) {
    case Qt::DisplayRole:
        return cellText(row, column);
    case Qt::TextAlignmentRole:
        return int(Qt::AlignCenter);
    case Qt::BackgroundRole: {
        if (!markCell)
            return {};
        const std::optional<int> mark = MarkLook::tintingMark(journal_.marks(row, column));
        const std::optional<QColor> tint = mark ? MarkLook::tint(*mark) : std::nullopt;
        return tint ? QVariant(*tint) : QVariant();
    }
    case Qt::ToolTipRole:
        return markCell ? otherAttemptsText(row, column) : QVariant();
    case Qt::ForegroundRole:
        // "нет" is a fact about the pupil, not a mark: it stays in the
        // background.
        return markCell && journal_.noResult(row, column)
                   ? QVariant(QGuiApplication::palette().color(QPalette::PlaceholderText))
                   : QVariant();
    default:
        return {};
    }
}

QVariant JournalModel::otherAttemptsText(int row, int column) const {
    const QList<int> others = journal_.otherResults(row, column);
    if (others.isEmpty())
        return {};
    QStringList attempts;
    for (const int index : others) {
        // The journal holds positions in the catalogue's records, which stay valid because it is
        // dropped before the catalogue changes.
        const TWorkFilesRec& r = shown_.catalogue().aTWorkFilesRec()[size_t(index)];
        attempts.append(QStringLiteral("%1 (%2)")
                            .arg(r.ResScore)
                            .arg(DateTimeValue::toQDateTime(r.MyDateTime)
                                     .toString(QStringLiteral("dd.MM.yyyy"))));
    }
    return QStringLiteral("Другие попытки: ") + attempts.join(QStringLiteral(", "));
}

QVariant JournalModel::cellText(int row, int column) const {
    // Figures come first, as their rows lie past the end of students(). Under the mean and count
    // columns they are blank.
    if (const FigureColumn<JournalLesson>* figure = bottomOf(row))
        return column < lessonCount()
                   ? Figure::read(figure->value({journal_, column}), figure->decimals)
                   : QString();
    const Journal::Student& student = journal_.students()[size_t(row)];
    if (column == lessonCount())
        return decimals(student.mean, 2);
    if (column == lessonCount() + 1)
        return student.count;
    if (journal_.noResult(row, column))
        return Journal::noResultText();
    // Marks 3 and 5 read "3 5"; a cell without marks that is not a "нет" stays empty.
    QStringList marks;
    for (const int mark : journal_.marks(row, column))
        marks.append(QString::number(mark));
    return marks.join(u' ');
}

QVariant JournalModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Vertical)
        return rowHeader(section, role);
    if (section < lessonCount())
        return lessonHeader(section, role);
    if (role != Qt::DisplayRole)
        return {};
    return section == lessonCount() ? kMeanHeader : kCountHeader;
}

QVariant JournalModel::lessonHeader(int lesson, int role) const {
    const Journal::Lesson& l = journal_.lessons()[size_t(lesson)];
    if (role == Qt::DisplayRole)
        return journal_.lessonTitle(lesson) + u'\n' + journal_.lessonDate(lesson);
    if (role == Qt::ToolTipRole)
        return ansiToWide(l.MySubject) + QStringLiteral(" — ") + ansiToWide(l.MyTheme);
    return {};
}

QVariant JournalModel::rowHeader(int row, int role) const {
    if (const FigureColumn<JournalLesson>* figure = bottomOf(row)) {
        if (role == Qt::ToolTipRole && !figure->toolTip.isEmpty())
            return figure->toolTip;
        return role == Qt::DisplayRole ? QVariant(figure->header) : QVariant();
    }
    if (row < 0 || row >= studentCount())
        return {};
    const bool unlisted = journal_.students()[size_t(row)].unlisted;
    switch (role) {
    case Qt::DisplayRole:
        return journal_.studentName(row);
    case Qt::FontRole: {
        if (!unlisted)
            return {};
        QFont font;
        font.setItalic(true);
        return font;
    }
    case Qt::ToolTipRole:
        return unlisted ? QStringLiteral("Ученика нет в списке класса") : QVariant();
    default:
        return {};
    }
}
