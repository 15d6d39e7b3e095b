#pragma once

#include "catalogue/AttemptChoice.h"
#include "catalogue/ClassFolder.h"
#include "catalogue/TWorkFilesList.h"

#include <functional>
#include <optional>

class Arguments;

// Options that the commands of figures share.
namespace ReportOptions {

// --attempts: all, first, last or best; fallback without it. UsageError
// for another word.
Attempts attemptsOf(const Arguments& args, Attempts fallback = Attempts::All);

// The percent of the points of a catalogue record's result, read whole
// from its file: the catalogue holds none, and the best attempt is the one
// of the highest. A result that can no longer be read is told and
// competes without one.
std::function<std::optional<double>(int)> percentsFrom(const TWorkFilesList& catalogue);

// The class files of --classes, none without it. IoError when the folder
// or a file in it cannot be read; UsageError naming both files when two
// are of one class.
std::optional<ClassFolder> classesOf(const Arguments& args);

} // namespace ReportOptions
