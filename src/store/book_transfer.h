#pragma once
// The People book in and out of files: the whole book as JSON (an exact round trip, merged
// into a book that already has people), people and readings as CSV for spreadsheets, and
// saved readings (".kab", ".kat") imported as people with a reading each. Every file is
// written through WriteFileWhole; every import is one transaction that adds all or nothing.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

#include "store/people_book.h"

namespace sefirune::store {

// What one import file may hold; a file over any of these is refused whole.
inline constexpr qint64 kMaxImportFileBytes = 64LL * 1024 * 1024;
inline constexpr int kMaxImportPeople = 200'000;
inline constexpr int kMaxImportReadings = 2'000'000;

// The JSON book's "format" and "version".
inline constexpr char kBookFormat[] = "zorvane-sefirune-people-book";
inline constexpr int kBookFormatVersion = 1;

using ImportSummary = PeopleBook::Merged;

// The whole book as JSON: every person (oldest first) with their readings (oldest first).
BookResult<QByteArray> BookJson(PeopleBook& book);
BookResult<> ExportBookJson(PeopleBook& book, const QString& path);

// People and readings as CSV (RFC 4180, CR LF line ends): one row per reading, with its
// person's columns, and one row for each person without readings.
BookResult<QByteArray> BookCsv(PeopleBook& book);
BookResult<> ExportBookCsv(PeopleBook& book, const QString& path);

// One CSV cell: a text that a spreadsheet would take for a formula (starting with =, +, - or
// @) gets a leading ', and a cell with a comma, a quote or a line end is quoted, its quotes
// doubled.
QString CsvCell(const QString& text);

// The entries of a JSON book, every value checked (names by the name boxes' rules, dates by
// the suite's calendar, each reading by its own flow); the reason when the text is not one.
BookResult<std::vector<PeopleBook::Entry>> ReadBookJson(const QByteArray& json);

// Imports files into the book: ".kab" and ".kat" files as saved readings (the name split into
// a person's names, the reading recorded now), any other file as a JSON book. The same names
// and date are the same person, and a reading the person's journal already has is not added
// again, so importing the same files twice adds nothing.
BookResult<ImportSummary> ImportFiles(PeopleBook& book, const QStringList& paths);

}  // namespace sefirune::store
