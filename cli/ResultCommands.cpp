// scan and show: the catalogue and one result, as the viewer reads them.

#include "catalogue/CatalogueFields.h"
#include "catalogue/TWorkFilesListKind.h"
#include "cli/Arguments.h"
#include "cli/Commands.h"
#include "cli/Destination.h"
#include "cli/ScanFilters.h"
#include "cli/TextOutput.h"
#include "common/CsvText.h"
#include "common/LineReader.h"
#include "common/NamedFields.h"
#include "formats/TRezultListsKind.h"

#include <functional>

using namespace TextOutput;

namespace {

// Names and values are two lists matched by position, so CatalogueFields must keep them in the
// same order. The two fields listed as numbers go out as bare text and so must already read as
// JSON numbers; the others pass through jsonString.
QString catalogueJson(const TWorkFilesRec& r) {
    const QStringList fields = CatalogueFields::of(r);
    const QStringList& names = CatalogueFields::names();
    static const QStringList numbers = {"ResScore", "MyLessonType"};
    JsonMembers members;
    for (qsizetype i = 0; i < fields.size(); ++i)
        members.append({names[i], numbers.contains(names[i]) ? fields[i] : jsonString(fields[i])});
    return jsonObject(members);
}

// runScan checks the word against this list before the scan, and sortCatalogue relies on that: its
// last branch takes whatever is left as date-desc. A new order has to be added in both places, or
// it would silently sort by date downwards.
const QStringList kSortOrders = {"student", "student-desc", "date", "date-desc"};

void sortCatalogue(TWorkFilesListKind& list, const QString& order) {
    if (order == QStringLiteral("student"))
        list.SortByFIOUp();
    else if (order == QStringLiteral("student-desc"))
        list.SortByFIODown();
    else if (order == QStringLiteral("date"))
        list.SortByMyDateTimeUp();
    else
        list.SortByMyDateTimeDown();
}

// runShow calls this before it opens the file, so a wrong word ends the command with UsageError
// and nothing is read.
QString format(const Arguments& args, const QString& defaultFormat) {
    const QString chosen = args.option(QStringLiteral("format"), defaultFormat);
    if (chosen != QStringLiteral("csv") && chosen != QStringLiteral("json"))
        throw UsageError(QStringLiteral("Неизвестный формат %1").arg(chosen));
    return chosen;
}

// Record by record, so a large catalogue on its way to standard output is
// never held twice as text.
void writeCatalogue(const TWorkFilesListKind& list, const QString& format,
                    const std::function<void(const QString&)>& write) {
    const auto& records = list.aTWorkFilesRec();
    // The separator goes before each record except the first, so no comma is left hanging at the
    // end. Two records give "[", the first object, a comma with a line break, the second object
    // and "]"; an empty list gives just "[]".
    if (format == QStringLiteral("json")) {
        write(QStringLiteral("["));
        for (size_t i = 0; i < records.size(); ++i)
            write((i > 0 ? QStringLiteral(",\n") : QString()) + catalogueJson(records[i]));
        write(QStringLiteral("]\n"));
        return;
    }
    CatalogueFields::writeCsv(list, write);
}

// An empty file name means standard output, where each piece is written as soon as it is made. For
// a file the pieces are gathered into one string first, because deliver takes the whole text in
// one call.
void deliverCatalogue(const TWorkFilesListKind& list, const Destination& to) {
    if (to.file.isEmpty()) {
        writeCatalogue(list, to.format, out);
        return;
    }
    QString text;
    writeCatalogue(list, to.format, [&text](const QString& part) { text += part; });
    to.deliver(text);
}

// A record's fields as JSON members, under the names the record gives them.
template <class Rec> QString recordJson(const Rec& record) {
    // Members keep the order in which forEachField visits the record. The lambda is generic, so
    // the type of each field decides which form jsonValue gives it.
    JsonMembers members;
    forEachField(record, [&](const char* name, const auto& field) {
        members.append({QString::fromLatin1(name), jsonValue(field)});
    });
    return jsonObject(members);
}

// The header is built from separate lists of names and fields that forEachNamed pairs up, while
// rows and answers go through recordJson. All three members are written even when the table or the
// answer list is empty, so a reader of the JSON can count on finding them.
QString resultJson(const TRezultListsKind& result) {
    JsonMembers header;
    forEachNamed(TResultTable::headerFieldNames, TResultTable::headerFields(result.ResultTable),
                 [&](const char* name, const auto& field) {
                     header.append({QString::fromLatin1(name), jsonValue(field)});
                 });
    QStringList rows;
    for (const TResultRec& row : result.ResultTable.aTResultRec())
        rows.append(recordJson(row));
    QStringList answers;
    for (const TAnswerRec& answer : result.MyAnswerList.aTAnswerRec())
        answers.append(recordJson(answer));
    return jsonObject({{QStringLiteral("header"), jsonObject(header)},
                       {QStringLiteral("rows"), jsonArray(rows)},
                       {QStringLiteral("answers"), jsonArray(answers)}});
}

// The heading line is written in every case, so a result without rows still gives a CSV with its
// columns named. The number sign is put in front because SummaryHeaders does not supply it.
QString resultCsv(const TRezultListsKind& result) {
    QString text = CsvText::kStart + CsvText::record(QStringList{QStringLiteral("№")} +
                                                     TRezultListsKind::SummaryHeaders());
    if (result.ResultTable.Count() == 0)
        return text;
    StringGrid grid;
    result.ResultToSG(grid);
    // Starts at 1 because row 0 is the grid's heading row, and the heading has been written above.
    // A grid of 4 rows thus gives 3 records.
    for (int row = 1; row < grid.rowCount(); ++row) {
        QStringList cells;
        for (int col = 0; col < grid.colCount(); ++col)
            cells.append(grid.cell(col, row));
        text += CsvText::record(cells);
    }
    return text;
}

} // namespace

// The words are checked first, from the folder to the destination, so that a slip is told before a
// long scan and not after it. Only then come the scan, the selection, the sorting and the output.
int runScan(const QStringList& words) {
    const Arguments args(words,
                         ScanFilters::optionNames() + ScanFilters::lessonOptionNames() +
                             ScanFilters::scanOptionNames() +
                             QStringList{"sort", "format", "output"},
                         {"no-cache"});
    const QString folder = args.positional(0, "каталог с результатами");
    // Besides building the filters, this sets the number of readers, so it must stay ahead of
    // scanWhole.
    const ScanFilters::Filters filters = ScanFilters::Filters::of(args);
    const QString order = args.option(QStringLiteral("sort"), QStringLiteral("student"));
    if (!kSortOrders.contains(order))
        throw UsageError(QStringLiteral("Неизвестный порядок сортировки %1").arg(order));
    const Destination to = Destination::of(args, {"csv", "json"}, QStringLiteral("csv"));

    TWorkFilesListKind catalogue;
    // A code other than 0 stops the command here, so a partly read catalogue is never printed as
    // if it were whole.
    if (const int failed =
            ScanFilters::scanWhole(args, folder, catalogue, QStringLiteral("список не выведен")))
        return failed;
    TWorkFilesListKind chosen;
    filters.select(catalogue, &chosen);
    if (chosen.Count() == 0)
        return ScanFilters::nothingFound();
    sortCatalogue(chosen, order);
    deliverCatalogue(chosen, to);
    return 0;
}

int runShow(const QStringList& words) {
    const Arguments args(words, {"format"}, {});
    const QString fn = args.positional(0, "файл результата");
    const QString outputFormat = format(args, QStringLiteral("json"));
    // Looks for the identifier within the opening line only, so a missing file or one of another
    // kind ends with code 1 before LoadFromFile tries to read it as a result.
    if (!LineReader::openWithId(fn, TResultTableKind::FileId, LineReader::Encoding::Ansi,
                                {.lines = 1, .bytes = kFirstLinesBytes})) {
        err(QStringLiteral("Файл %1 не найден или не является файлом результатов\n").arg(fn));
        return 1;
    }
    TRezultListsKind result;
    result.LoadFromFile(fn);
    out(outputFormat == QStringLiteral("json") ? resultJson(result) + u'\n' : resultCsv(result));
    return 0;
}
