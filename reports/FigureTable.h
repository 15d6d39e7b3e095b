#pragma once

#include "reports/FigureColumn.h"
#include "reports/ReportTable.h"

#include <map>
#include <type_traits>

// Reports and summaries made from figure columns: the one way a table of
// figures becomes a sheet's columns, its lines above or a page's summary.

// A record's cells in a row of a report.
template <class Rec>
QVariantList figureCells(const FigureColumns<Rec>& columns,
                         const std::type_identity_t<Rec>& record) {
    QVariantList cells;
    for (const FigureColumn<Rec>& c : columns)
        cells.append(Figure::cell(c.value(record), c.decimals));
    return cells;
}

// The columns' headers, decimals and tool-tips after the table's, and a
// row a record (Rows holds records, or references to them).
template <class Rec, class Rows>
void addFigureColumns(ReportTable& table, const FigureColumns<Rec>& columns, const Rows& rows) {
    for (const FigureColumn<Rec>& c : columns) {
        table.headers.append(c.header);
        table.decimals.append(c.decimals);
        table.toolTips.append(c.toolTip);
    }
    for (const auto& record : rows)
        table.rows.append(figureCells(columns, record));
}

// A line above the table a column: its header, then its value.
template <class Rec>
void addFigureLines(ReportTable& table, const FigureColumns<Rec>& columns, const Rec& record) {
    for (const FigureColumn<Rec>& c : columns) {
        const FigureValue value = c.value(record);
        if (std::holds_alternative<FigureRange>(value))
            table.aboveTexts.insert(table.above.size(), Figure::read(value, c.decimals));
        table.above.append(QVariantList{c.header} + Figure::lineCells(value, c.decimals));
    }
}

// The figures a summary on screen shows, "Медиана: 70.0", four spaces
// apart, each on its summary line; a figure that is none reads "—", and
// the unit of a header ("Успеваемость, %") follows the value: "90.0 %".
template <class Rec> QString figureSummary(const FigureColumns<Rec>& columns, const Rec& record) {
    std::map<int, QStringList> lines;
    for (const FigureColumn<Rec>& c : columns) {
        if (c.summaryLine <= 0)
            continue;
        QString label = c.shownHeader();
        QString text = Figure::read(c.value(record), c.decimals);
        const qsizetype unitAt = label.lastIndexOf(QStringLiteral(", "));
        if (unitAt > 0) {
            if (!text.isEmpty())
                text += u' ' + label.mid(unitAt + 2);
            label.truncate(unitAt);
        }
        lines[c.summaryLine].append(label + QStringLiteral(": ") +
                                    (text.isEmpty() ? QStringLiteral("—") : text));
    }
    QStringList out;
    for (const auto& [line, figures] : lines)
        out.append(figures.join(QStringLiteral("    ")));
    return out.join(u'\n');
}

// What the summary's figures mean, a line each, in the summary's order.
template <class Rec> QString figureSummaryToolTip(const FigureColumns<Rec>& columns) {
    std::map<int, QStringList> lines;
    for (const FigureColumn<Rec>& c : columns)
        if (c.summaryLine > 0 && !c.toolTip.isEmpty())
            lines[c.summaryLine].append(c.toolTip);
    QStringList out;
    for (const auto& [line, meanings] : lines)
        out += meanings;
    return out.join(u'\n');
}
