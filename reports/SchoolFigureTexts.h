#pragma once

#include "catalogue/SchoolFigures.h"

#include <QStringList>
#include <QVariantList>

// The three figures a school reports, as its reports name them:
// "Успеваемость, %", "Качество, %", "СОУ, %".
const QStringList& schoolFigureLabels();
// Their values, in the labels' order: a number each, or an empty cell when
// no result was marked 1 to 5.
QVariantList schoolFigureCells(const SchoolFigures& figures);
// What each figure means, in the labels' order, for a tool-tip.
const QStringList& schoolFigureMeanings();
