#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

// A table for people, made into a workbook sheet, a CSV file or a printed
// page: a title saying whose data it holds, lines of a label and its values
// above, then a header row (with headers over groups of its columns above
// it, when there are such) and the rows. A cell is empty (an invalid
// QVariant), a number or a text.
struct ReportTable {
    // A header over several columns: a lesson over the columns of its
    // attempts.
    struct Group {
        QString text;
        int span = 1;
    };

    QString name;              // the sheet's name
    QString title;             // the printed title and the sheet's first line
    QList<QVariantList> above; // lines before the header: a label, then values
    // Lines above that read otherwise than their values one after another,
    // by index: a range, two numbers in a file, reads "40.0–95.0" printed.
    QMap<qsizetype, QString> aboveTexts;
    QList<Group> groups; // spanning every column, or none
    QStringList headers;
    QStringList toolTips; // per header, what its column means, for a window's header
    QList<QVariantList> rows;
    // Per column of the rows: how many decimals its numbers show.
    QList<int> decimals;
    // Rows whose numbers show so many decimals whatever their column: the
    // percents under a journal's means, in columns of marks.
    QMap<qsizetype, int> rowDecimals;
    // The columns that stay in view beside the rows, as the header row does.
    int frozenColumns = 0;
    // The first line above that paper sets beside those before it: the
    // figures beside whose data they are. None: every line under the other.
    qsizetype besideFrom = -1;
    // The leading columns whose repeats paper leaves blank, as a grouped
    // list: the question over each of its answers.
    int groupedColumns = 0;
    // The columns of files' paths, which paper shows as the files' names: a
    // share's path is of no use on paper.
    QList<qsizetype> fileColumns;

    // A figure's cell: empty when there is none.
    static QVariant number(const std::optional<double>& value) {
        return value ? QVariant(*value) : QVariant();
    }

    // A line "Не прочитаны" naming the files left out, when there are any.
    void addUnreadable(const QStringList& files);

    int decimalsOf(qsizetype row, qsizetype column) const {
        return rowDecimals.value(row, decimals.value(column, 0));
    }
    // The group headers as a row as wide as the headers: each group's text
    // in its first column.
    QStringList groupRow() const;
    // The cell of the rows as a person reads it: numbers with their row's or
    // column's decimals.
    QString text(const QVariant& cell, qsizetype row, qsizetype column) const;
};
