#pragma once
// What every call on the People book gives back: the value, or why it could not be had, in a
// plain sentence for the user.
#include <QString>
#include <utility>
#include <variant>

namespace sefirune::store {

enum class BookError {
    None,
    Refused,   // what was asked is not right (a name, a date, an import file)
    NotFound,  // no such person or reading
    Busy,      // another program kept the book locked past the wait
    Damaged,   // the file is not a book, or the book fails its check
    ReadOnly,  // a book of a newer version, or one in a place that cannot be written
    Failed,    // the disk is full, the folder cannot be written, or another failure
};

struct BookFailure {
    BookError error = BookError::Failed;
    QString reason;
};

template <typename T = std::monostate>
struct BookResult {
    BookError error = BookError::None;
    QString reason;  // empty when ok
    T value{};

    BookResult() = default;
    BookResult(T v) : value(std::move(v)) {}  // NOLINT: a value is a success
    BookResult(BookFailure failure)           // NOLINT: a failure converts to any result
        : error(failure.error), reason(std::move(failure.reason)) {}

    bool ok() const { return error == BookError::None; }
    BookFailure Failure() const { return {error, reason}; }
};

}  // namespace sefirune::store
