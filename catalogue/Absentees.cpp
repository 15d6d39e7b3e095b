/*
 * Tells, for each class that has counted results, how many pupils its list holds and which of them
 * have none. The static builders fill an Absentees: ofFolder reads the class files and hands them
 * to of, which groups the results by class and asks each class's list for the names not met. The
 * const methods then only sum, flatten or filter the classes gathered there.
 */
#include "catalogue/Absentees.h"

#include "catalogue/ClassNumberOrder.h"

#include <QSet>

#include <algorithm>
#include <tuple>

namespace {

// A class as the lists compare classes.
std::pair<QString, QString> classKey(const AnsiString& MyClass, const AnsiString& letter) {
    return {ClassList::key(MyClass), ClassList::key(letter)};
}

// The number's own text comes after classNumberOrder, so that two spellings it ranks alike still
// sort one way; the letter decides last.
auto classOrder(const Absentees::Class& c) {
    const QString number = ansiToWide(c.MyClass).trimmed();
    return std::tuple_cat(classNumberOrder(number),
                          std::make_tuple(number, ansiToWide(c.MyClassLitera).trimmed()));
}

} // namespace

Absentees Absentees::of(const ClassFolder& lists, const std::vector<Pupil>& sat) {
    Absentees told;
    told.listsRead = true;
    // keys, wrote and told.classes grow together: one index means the same class in all three.
    std::vector<std::pair<QString, QString>> keys; // beside told.classes
    std::vector<QSet<QString>> wrote;              // each class's names, as keys
    for (const Pupil& pupil : sat) {
        const auto key = classKey(pupil.MyClass, pupil.MyClassLitera);
        auto at = std::find(keys.begin(), keys.end(), key);
        if (at == keys.end()) {
            keys.push_back(key);
            told.classes.push_back({pupil.MyClass, pupil.MyClassLitera, {}, {}});
            wrote.emplace_back();
            // The push_back may have moved the keys, so the iterator is taken anew before its
            // index is used.
            at = keys.end() - 1;
        }
        wrote[size_t(at - keys.begin())].insert(ClassList::key(pupil.FIO));
    }
    for (size_t i = 0; i < told.classes.size(); ++i) {
        Class& c = told.classes[i];
        if (const ClassList* list = lists.of(c.MyClass, c.MyClassLitera)) {
            c.listed = int(list->names.size());
            c.absent = list->absentFrom(wrote[i]);
        }
    }
    // Sorted only now, since the loop above pairs classes with wrote by index.
    std::stable_sort(told.classes.begin(), told.classes.end(),
                     [](const Class& a, const Class& b) { return classOrder(a) < classOrder(b); });
    return told;
}

Absentees Absentees::ofFolder(const QString& folder, const std::vector<Pupil>& sat) {
    if (folder.isEmpty())
        return {};
    QString failure;
    if (const std::optional<ClassFolder> lists = ClassFolder::readOrTell(folder, &failure))
        return of(*lists, sat);
    Absentees told;
    told.failure = failure;
    return told;
}

std::optional<int> Absentees::listed() const {
    // Stays empty until a class with a list is met: lists of 25 and 28 give 53, no list at all
    // gives none rather than 0.
    std::optional<int> sum;
    for (const Class& c : classes)
        if (c.listed)
            sum = sum.value_or(0) + *c.listed;
    return sum;
}

std::optional<int> Absentees::missed() const {
    std::optional<int> sum;
    for (const Class& c : classes)
        if (c.listed)
            sum = sum.value_or(0) + int(c.absent.size());
    return sum;
}

std::vector<Absentees::Pupil> Absentees::absent() const {
    std::vector<Pupil> pupils;
    for (const Class& c : classes)
        for (const AnsiString& name : c.absent)
            pupils.push_back({c.MyClass, c.MyClassLitera, name});
    return pupils;
}

QStringList Absentees::unlisted() const {
    QStringList names;
    for (const Class& c : classes)
        if (!c.listed)
            names.append(className(c.MyClass, c.MyClassLitera));
    return names;
}

Absentees Absentees::ofClass(const AnsiString& MyClass, const AnsiString& letter) const {
    Absentees one;
    one.listsRead = listsRead;
    const auto key = classKey(MyClass, letter);
    for (const Class& c : classes)
        if (classKey(c.MyClass, c.MyClassLitera) == key)
            one.classes.push_back(c);
    return one;
}

QString Absentees::className(const AnsiString& MyClass, const AnsiString& letter) {
    // Joined before simplifying, so blanks at either end go, and a result with neither number nor
    // letter gets the fallback name.
    const QString name = (ansiToWide(MyClass) + ansiToWide(letter)).simplified();
    return name.isEmpty() ? QStringLiteral("без класса") : name;
}
