/*
 * Keeps the catalogue, the filter, the sort, the rows and the selected row in step. A change first
 * notes the selected file by name, as row numbers will not survive it, then emits aboutToChange(),
 * rebuilds or reorders the rows, finds the file again and emits changed(). Choosing a row alone
 * emits neither.
 */
#include "service/ShownCatalogue.h"

#include <algorithm>

namespace {

bool passesAll(const AnsiString& value) {
    static const AnsiString all = wideToAnsi(u"Все");
    return value.isEmpty() || value == all;
}

// Selects the value in its choice list; a value the list no longer offers
// becomes one that passes all, as the list's "Все".
void choose(ChoiceList& list, AnsiString& value) {
    // Item 0 is the one that passes all. A value missing from the list gives -1: it is cleared,
    // and max(-1, 0) selects item 0, so list and filter agree.
    const int index = passesAll(value) ? 0 : int(list.items().indexOf(ansiToWide(value)));
    if (index < 0)
        value.clear();
    list.setSelectedIndex(std::max(index, 0));
}

} // namespace

void ShownCatalogue::select(int row) {
    if (row >= 0 && row < rowCount())
        selectedRow_ = row;
}

bool ShownCatalogue::replace(TWorkFilesListKind catalogue, bool keepView) {
    const QString before = selectedFile();
    emit aboutToChange();
    catalogue_ = std::move(catalogue);
    ++revision_;
    fillChoices();
    if (!keepView) {
        // The dates and types are the window's own lists, which a reading
        // leaves alone.
        filter_ = {{}, {}, {}, {}, filter_.from, filter_.to, {}, filter_.types};
        sort_ = {};
    }
    // Must come before selectRows(): it clears the choices no longer offered, which would
    // otherwise still filter the rows.
    showChosenValues();
    selectRows();
    selectAgain(before);
    emit changed();
    return selectedFile() != before;
}

void ShownCatalogue::setFilter(const Filter& filter) {
    const QString before = selectedFile();
    emit aboutToChange();
    filter_ = filter;
    sort_ = {};
    showChosenValues();
    selectRows();
    selectAgain(before);
    emit changed();
}

void ShownCatalogue::setSort(Sort sort) {
    const QString before = selectedFile();
    emit aboutToChange();
    sort_ = sort;
    // The rows stay the same and only their order changes, so the filter is not applied again.
    view_.sort(sort.key, sort.order);
    selectAgain(before);
    emit changed();
}

void ShownCatalogue::remove(const QString& fn) {
    const int index = catalogue_.GetNumByFN(fn);
    if (index < 0)
        return;
    const QString before = selectedFile();
    const int row = selectedRow_;
    emit aboutToChange();
    catalogue_.Del(index);
    ++revision_;
    sort_ = {};
    selectRows();
    // The deleted file can't be found again, so its row number stands in for it.
    if (before == fn)
        selectRowNumber(row);
    else
        selectAgain(before);
    emit changed();
}

void ShownCatalogue::fillChoices() {
    // The class, letter and subject lists before the sort by student, the
    // students' after it: of values differing in letter case, each list
    // offers the first one met.
    catalogue_.MyClassToFilterCB(&choices_.classes);
    catalogue_.MyClassLiteraToFilterCB(&choices_.letters);
    catalogue_.MySubjectToFilterCB(&choices_.subjects);
    catalogue_.SortByFIOUp();
    catalogue_.FIOToFilterCB(&choices_.students);
}

void ShownCatalogue::showChosenValues() {
    choose(choices_.classes, filter_.MyClass);
    choose(choices_.letters, filter_.MyClassLitera);
    choose(choices_.subjects, filter_.MySubject);
    choose(choices_.students, filter_.FIO);
    // After the subject is settled above, since a subject just cleared changes which lessons are
    // offered.
    choices_.lessons = LessonChoices::of(catalogue_, filter_.MySubject);
    const int lesson = choices_.lessons.indexOf(filter_.lesson);
    filter_.lesson = choices_.lessons.lessonAt(lesson);
    choices_.lessons.list.setSelectedIndex(lesson);
}

void ShownCatalogue::selectRows() {
    view_.select(filter_.MyClass, filter_.MyClassLitera, filter_.MySubject, filter_.FIO,
                 filter_.from, filter_.to);
    if (filter_.lesson || !filter_.types.isAll())
        view_.narrow([lesson = filter_.lesson, types = filter_.types](const TWorkFilesRec& r) {
            return (!lesson ||
                    (r.MyTheme == lesson->MyTheme && r.MySubTheme == lesson->MySubTheme)) &&
                   types.passes(r.MyLessonType);
        });
    // Sorted by student first, so that rows equal under the chosen key stay in student order.
    view_.sort(SortKey::FIO, Order::Up);
    if (sort_ != Sort{})
        view_.sort(sort_.key, sort_.order);
}

void ShownCatalogue::selectAgain(const QString& before) {
    const int row = before.isEmpty() ? -1 : view_.rowOf(before);
    selectRowNumber(std::max(row, 0));
}

void ShownCatalogue::selectRowNumber(int row) {
    // With the last of five rows deleted, row 4 is clamped to 3. The empty list is handled apart,
    // as clamp needs an upper bound not below the lower.
    selectedRow_ = rowCount() == 0 ? -1 : std::clamp(row, 0, rowCount() - 1);
}
