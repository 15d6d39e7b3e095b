/*
 * Turns command-line words into what the commands of figures need: the choice of attempts, a way
 * to get a record's percent, and the class lists. A wrong word ends the command through
 * UsageError, while an unreadable result or an empty class folder is only told through err and the
 * work goes on.
 */
#include "cli/ReportOptions.h"

#include "catalogue/ResultPoints.h"
#include "catalogue/WholeResults.h"
#include "cli/Arguments.h"
#include "cli/TextOutput.h"

using namespace TextOutput;

Attempts ReportOptions::attemptsOf(const Arguments& args, Attempts fallback) {
    // The fallback is turned into its name first, so a default and a typed word go through the
    // same parse.
    const QString name = args.option(QStringLiteral("attempts"), AttemptChoice::name(fallback));
    if (const std::optional<Attempts> attempts = AttemptChoice::parse(name))
        return *attempts;
    throw UsageError(
        QStringLiteral("Неизвестный выбор попыток %1: нужно all, first, last или best").arg(name));
}

std::function<std::optional<double>(int)>
ReportOptions::percentsFrom(const TWorkFilesList& catalogue) {
    // The returned function holds the catalogue by reference: the list must outlive it and keep
    // its order, since the file name is looked up by index at each call.
    return [&catalogue](int index) -> std::optional<double> {
        const QString file = catalogue.GetFN(index);
        const std::optional<TRezultListsKind> result = readWholeResult(file);
        if (!result) {
            err(QStringLiteral("Результат %1 не удалось прочитать; лучшая попытка выбрана без "
                               "него\n")
                    .arg(file));
            return std::nullopt;
        }
        return ResultPoints::of(result->ResultTable).percent();
    };
}

std::optional<ClassFolder> ReportOptions::classesOf(const Arguments& args) {
    if (!args.has(QStringLiteral("classes")))
        return std::nullopt;
    const QString folder = args.option(QStringLiteral("classes"));
    if (folder.isEmpty())
        throw UsageError(QStringLiteral("Не указана папка --classes"));
    ClassFolder classes = ClassFolder::read(folder);
    if (const QString clash = classes.clash(); !clash.isEmpty())
        throw UsageError(clash);
    if (classes.lists().empty())
        err(QStringLiteral("Предупреждение: в папке %1 нет файлов списков классов (*.cls)\n")
                .arg(folder));
    for (const ClassList& list : classes.lists())
        if (!list.repeated.empty())
            err(QStringLiteral("Предупреждение: %1 (%2)\n").arg(list.repeatedNote(), list.file));
    return classes;
}
