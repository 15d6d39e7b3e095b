#pragma once

#include "catalogue/CatalogueView.h"
#include "catalogue/LessonTypes.h"
#include "catalogue/TWorkFilesListKind.h"
#include "common/ChoiceList.h"
#include "service/LessonChoices.h"

#include <QObject>

// The catalogue with what the list of results shows of it: the filter, the
// sort, the rows they give and the result selected among them. Every change
// is bracketed by aboutToChange() and changed(); in between, no row or
// record may be read, so models reset on the two.
//
// The selected result stays selected wherever a change moves it; when a
// change drops it, the first row is selected, and after a delete the row of
// the same number.
class ShownCatalogue : public QObject {
    Q_OBJECT

public:
    using SortKey = TWorkFilesList::SortKey;
    using Order = TWorkFilesList::Order;

    struct Sort {
        SortKey key = SortKey::FIO;
        Order order = Order::Up;
        bool operator==(const Sort&) const = default;
    };
    // A text "Все" or an empty one passes every record; two date bounds of
    // 0 pass every date. A lesson is one of its subject's: with every
    // subject, or another than its own, it passes every lesson.
    struct Filter {
        AnsiString MyClass;
        AnsiString MyClassLitera;
        AnsiString MySubject;
        AnsiString FIO;
        double from = 0;
        double to = 0;
        std::optional<LessonChoices::Lesson> lesson = std::nullopt;
        LessonTypes types = LessonTypes::all();
    };
    // The filter's choice lists as the catalogue offers them: "Все", then
    // the distinct values; the filter's value is the one selected. The
    // lessons are those of the subject selected.
    struct Choices {
        ChoiceList classes;
        ChoiceList letters;
        ChoiceList subjects;
        ChoiceList students;
        LessonChoices lessons;
    };

    using QObject::QObject;

    const TWorkFilesListKind& catalogue() const { return catalogue_; }
    // Moves on whenever the catalogue's records change (not the view of
    // them), so that what is made of the whole catalogue is made again only
    // then.
    quint64 revision() const { return revision_; }
    const Filter& filter() const { return filter_; }
    Sort sort() const { return sort_; }
    const Choices& choices() const { return choices_; }

    int rowCount() const { return view_.Count(); }
    // The catalogue indexes of the rows, in their order.
    const std::vector<int>& rows() const { return view_.indexes(); }
    // Every row's record is read here: an empty record for a row the list
    // does not have.
    const TWorkFilesRec& record(int row) const { return view_.record(row); }
    // The row showing the file, or -1.
    int rowOf(const QString& fn) const { return view_.rowOf(fn); }
    // -1 while the list is empty.
    int selectedRow() const { return selectedRow_; }
    QString selectedFile() const { return record(selectedRow_).FN; }

    // The user's choice; a row the list does not have changes nothing.
    void select(int row);
    // A catalogue read anew, sorted by student. Without keepView every
    // choice list passes all and the rows go by student, as after a whole
    // reading, while the dates and lesson types, which no catalogue offers,
    // stay; with it the filter and sort stay, but a choice the catalogue no
    // longer offers passes all. True when another result is selected now.
    bool replace(TWorkFilesListKind catalogue, bool keepView);
    // The rows the filter passes, by student.
    void setFilter(const Filter& filter);
    // The rows in another order, stable over the order they had.
    void setSort(Sort sort);
    // The file's record leaves the catalogue; the filter is applied again
    // (by student) without offering other choices.
    void remove(const QString& fn);

signals:
    void aboutToChange();
    void changed();

private:
    void fillChoices();
    void showChosenValues();
    // The filter's rows, by student, then in the sort when it is another.
    void selectRows();
    // The row of the file selected before, or the first.
    void selectAgain(const QString& before);
    void selectRowNumber(int row);

    TWorkFilesListKind catalogue_;
    quint64 revision_ = 0;
    CatalogueView view_{catalogue_};
    Filter filter_;
    Sort sort_;
    Choices choices_;
    int selectedRow_ = -1;
};
