#pragma once

#include "reports/FigureValue.h"

#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

template <class Rec> using FigureOf = std::function<FigureValue(const Rec&)>;

// A key of a figure in the companion's JSON, with its value there when that
// is not the figure's own: the common wrong answer "y (2)" is the keys
// commonWrongAnswer "y" and commonWrongCount 2.
template <class Rec> struct JsonKey {
    JsonKey(QString name, FigureOf<Rec> of = nullptr)
        : key(std::move(name))
        , value(std::move(of)) {}

    QString key;
    FigureOf<Rec> value; // none: the column's
};

// Where a window puts a figure in its cell: numbers and short words in the
// middle, free texts from the left.
enum class FigureAlign { Centre, Left };

// One figure of a table of records (or one line of a summary): everything
// the window, the reports and the companion need of it, in one place, as
// the result list's GridColumn is for the list.
template <class Rec> struct FigureColumn {
    QString header = {}; // the sheet's, the CSV's and the print's; the window's unless brief
    QString brief = {};  // the window's, where shorter ("от", "Медиана"); none: the header
    QString toolTip = {}; // what it means
    int decimals = 0;     // of its numbers
    FigureOf<Rec> value = nullptr;
    std::vector<JsonKey<Rec>> json = {}; // none: the JSON leaves it out
    FigureOf<Rec> sortKey = nullptr;     // none: its value
    FigureAlign align = FigureAlign::Centre;
    // In a summary on screen, the line it stands on, from 1; 0: the window
    // shows it its own way.
    int summaryLine = 1;

    const QString& shownHeader() const { return brief.isEmpty() ? header : brief; }
    FigureValue sortValue(const Rec& record) const {
        return sortKey ? sortKey(record) : value(record);
    }
};

template <class Rec> using FigureColumns = std::vector<FigureColumn<Rec>>;

// Columns of a part of a record (the school's figures of a class) as
// columns of the record.
template <class Rec, class Part>
FigureColumns<Rec> columnsOver(const FigureColumns<Part>& columns,
                               const std::function<const Part&(const Rec&)>& part) {
    const auto over = [&part](const FigureOf<Part>& of) -> FigureOf<Rec> {
        if (!of)
            return {};
        return [of, part](const Rec& record) { return of(part(record)); };
    };
    FigureColumns<Rec> out;
    for (const FigureColumn<Part>& c : columns) {
        std::vector<JsonKey<Rec>> json;
        for (const JsonKey<Part>& key : c.json)
            json.push_back({key.key, over(key.value)});
        out.push_back({c.header, c.brief, c.toolTip, c.decimals, over(c.value), std::move(json),
                       over(c.sortKey), c.align, c.summaryLine});
    }
    return out;
}

// The columns of a table that a window names (an enum from 0), each put at
// the place its name says, so that the names and the rows cannot drift
// apart. Every name once, or std::logic_error.
template <class Rec>
FigureColumns<Rec> placed(std::initializer_list<std::pair<int, FigureColumn<Rec>>> named) {
    FigureColumns<Rec> columns(named.size());
    std::vector<bool> taken(named.size());
    for (const auto& [name, column] : named) {
        if (name < 0 || size_t(name) >= named.size() || taken[size_t(name)])
            throw std::logic_error("a figure column's name is not its place");
        taken[size_t(name)] = true;
        columns[size_t(name)] = column;
    }
    return columns;
}
