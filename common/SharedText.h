#pragma once

#include "common/AnsiCodePage.h"

#include <QString>

#include <compare>
#include <concepts>

// A text that many records hold alike (a class, a subject, a lesson, a
// pupil's name): the program keeps each such text once, and a record holds
// only its number, four bytes where a string takes twenty-four. A school's
// hundred thousand results then take a few megabytes fewer all day. It reads
// as the text it stands for wherever that is asked for.
//
// Texts are kept for the program's life, which the few thousand a school's
// results hold allow. A number is given out under a lock and its text never
// moves, so records pass between threads as plain values.
template <typename Text> class Shared {
public:
    Shared() = default;      // the empty text
    Shared(const Text& text) // NOLINT: stands for the text wherever one is given
        : id_(idOf(text)) {}
    Shared& operator=(const Text& text) {
        id_ = idOf(text);
        return *this;
    }

    const Text& text() const { return textOf(id_); }
    operator const Text&() const { return text(); } // NOLINT: read as the text

    bool isEmpty() const { return id_ == 0; }
    qsizetype size() const { return text().size(); }
    auto constData() const { return text().constData(); }

    // The same text is the same number.
    friend bool operator==(Shared a, Shared b) { return a.id_ == b.id_; }
    friend bool operator==(Shared a, const Text& b) { return a.text() == b; }
    friend std::strong_ordering operator<=>(Shared a, Shared b) {
        return a.id_ == b.id_        ? std::strong_ordering::equal
               : a.text() < b.text() ? std::strong_ordering::less
                                     : std::strong_ordering::greater;
    }
    friend size_t qHash(Shared text, size_t seed = 0) { return qHash(text.text(), seed); }

private:
    static quint32 idOf(const Text& text);
    static const Text& textOf(quint32 id);

    quint32 id_ = 0;
};

using SharedText = Shared<AnsiString>;
using SharedWideText = Shared<QString>;

extern template class Shared<AnsiString>;
extern template class Shared<QString>;

// A template, so that no other text is taken for a shared one on its way.
template <typename T>
requires std::same_as<T, SharedText> QString ansiToWide(const T& text) {
    return ansiToWide(text.text());
}
