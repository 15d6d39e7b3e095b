#include "viewer/ui/JournalModel.h"

#include <QColor>

namespace {

const QString kMeanHeader = QStringLiteral("Средний балл");
const QString kCountHeader = QStringLiteral("Результатов");

QString twoDecimals(const std::optional<double>& value) {
    return value ? QString::number(*value, 'f', 2) : QString();
}

// Half-transparent, so that the cell's text reads on a light theme and on a
// dark one alike.
QVariant tintOfMark(int mark) {
    constexpr int kAlpha = 90;
    switch (mark) {
    case 5:
        return QColor(46, 157, 46, kAlpha);
    case 4:
        return QColor(120, 190, 60, kAlpha);
    case 3:
        return QColor(230, 170, 30, kAlpha);
    default:
        return mark < 3 ? QVariant(QColor(210, 50, 50, kAlpha)) : QVariant();
    }
}

} // namespace

JournalModel::JournalModel(ShownCatalogue& shown, QObject* parent)
    : QAbstractTableModel(parent)
    , shown_(shown) {
    // The journal holds the catalogue's indexes: it lets go of them before
    // the catalogue changes.
    connect(&shown_, &ShownCatalogue::aboutToChange, this, [this] {
        beginResetModel();
        journal_ = {};
        built_ = false;
    });
    connect(&shown_, &ShownCatalogue::changed, this, [this] {
        if (following_) {
            journal_ = Journal::of(shown_.catalogue(), shown_.rows());
            built_ = true;
        }
        endResetModel();
    });
}

void JournalModel::setFollowing(bool on) {
    following_ = on;
    if (on && !built_)
        build();
}

const Journal& JournalModel::journal() {
    if (!built_)
        build();
    return journal_;
}

void JournalModel::build() {
    beginResetModel();
    journal_ = Journal::of(shown_.catalogue(), shown_.rows());
    built_ = true;
    endResetModel();
}

QString JournalModel::latestFile(const QModelIndex& index) const {
    if (!index.isValid() || index.row() >= studentCount() || index.column() >= lessonCount())
        return {};
    const QList<int> results = journal_.results(index.row(), index.column());
    return results.isEmpty() ? QString() : shown_.catalogue().GetFN(results.last());
}

int JournalModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() || studentCount() == 0 ? 0 : studentCount() + 1;
}

int JournalModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() || studentCount() == 0 ? 0 : lessonCount() + 2;
}

QVariant JournalModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return cellText(index.row(), index.column());
    case Qt::TextAlignmentRole:
        return int(Qt::AlignCenter);
    case Qt::BackgroundRole: {
        if (index.row() >= studentCount() || index.column() >= lessonCount())
            return {};
        const QList<int> marks = journal_.marks(index.row(), index.column());
        return marks.isEmpty() ? QVariant() : tintOfMark(marks.last());
    }
    default:
        return {};
    }
}

QVariant JournalModel::cellText(int row, int column) const {
    if (row == studentCount()) // the lessons' means
        return column < lessonCount() ? twoDecimals(journal_.lessonMean(column)) : QString();
    const Journal::Student& student = journal_.students()[size_t(row)];
    if (column == lessonCount())
        return twoDecimals(student.mean);
    if (column == lessonCount() + 1)
        return student.count;
    QStringList marks;
    for (const int mark : journal_.marks(row, column))
        marks.append(QString::number(mark));
    return marks.join(u' ');
}

QVariant JournalModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Vertical)
        return role == Qt::DisplayRole ? studentHeader(section) : QVariant();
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

QVariant JournalModel::studentHeader(int row) const {
    if (row == studentCount())
        return kMeanHeader;
    if (row > studentCount())
        return {};
    return journal_.studentName(row);
}
