#pragma once

#include "cli/TextOutput.h"
#include "reports/FigureColumn.h"

#include <type_traits>

// A figure as the companion's JSON writes it: null for none, numbers as
// JSON writes them, a text as a string, texts and a range's two ends as
// arrays, a yes or no as true or false.
QString figureJson(const FigureValue& value);

// A record's figures as members of a JSON object: every key of every
// column, in the columns' order.
template <class Rec>
TextOutput::JsonMembers figureMembers(const FigureColumns<Rec>& columns,
                                      const std::type_identity_t<Rec>& record) {
    TextOutput::JsonMembers members;
    for (const FigureColumn<Rec>& column : columns)
        for (const JsonKey<Rec>& key : column.json)
            members.append(
                {key.key, figureJson(key.value ? key.value(record) : column.value(record))});
    return members;
}
