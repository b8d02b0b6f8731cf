#pragma once
// People and readings for the People book's tests, written as a reader would give them: a
// person's names and date of birth, and a one-name reading's name and date.
#include <QString>
#include <utility>

#include "store/people.h"

namespace sefirune::test {

inline store::PersonDetails Details(QString first, QString middle, QString last,
                                    store::BirthDate birth, int hour = 0, QString note = {}) {
    return {std::move(first), std::move(middle), std::move(last), birth, hour, std::move(note)};
}

// A one-name reading's input as the book records it: the date as the date lists' positions.
inline store::RecordedInput OneName(Reading kind, const char* name, store::BirthDate date) {
    return store::RecordedInput::OneName(kind, {name, {date.day - 1, date.month - 1, date.year}});
}

}  // namespace sefirune::test
