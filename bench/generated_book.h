#pragma once
// A People book of 10,000 people with 10 readings each, made once in a temporary folder (or
// at a path given), for the benchmarks of the book and of the People window.
#include <QDateTime>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "store/people_book.h"

namespace sefirune::bench {

using namespace sefirune::store;

constexpr int kPeople = 10'000;
constexpr int kReadingsEach = 10;

// A name of capitals from a number: AAA, BAA, ... as many as needed.
QString NameFor(int n, int length) {
    QString name;
    for (int i = 0; i < length; ++i) {
        name += QChar(u'A' + n % 26);
        n /= 26;
    }
    return name;
}

// The generated book, made once in a temporary folder for every benchmark.
class GeneratedBook {
  public:
    // At path when given, else in a temporary folder of its own.
    explicit GeneratedBook(QString path = {}) : path_(std::move(path)) {
        PeopleBook book(Path());
        std::vector<PeopleBook::Entry> entries;
        entries.reserve(kPeople);
        const QDateTime start = QDateTime::fromMSecsSinceEpoch(1767225600000, Qt::UTC);
        for (int i = 0; i < kPeople; ++i) {
            PeopleBook::Entry entry;
            PersonDetails& d = entry.person.details;
            d = {NameFor(i, 4),
                 i % 3 ? QString() : NameFor(i * 7, 3),
                 NameFor(i * 13, 6),
                 {1900 + i % 150, 1 + i % 12, 1 + i % 28},
                 i % 24,
                 i % 5 ? QString() : QStringLiteral("Reads every spring; asks about work.")};
            entry.person.created = entry.person.changed = start;
            for (int r = 0; r < kReadingsEach; ++r) {
                JournalEntry reading;
                const Reading kind = static_cast<Reading>(r % 4);
                const BirthDate date{std::min(d.birth.year, 2050), d.birth.month, d.birth.day};
                PersonDetails forReading = d;
                forReading.birth = date;
                reading.input = kind == Reading::Numerology
                                    ? RecordedInput::Numerology(NumerologyRequestFor(d))
                                    : RecordedInput::OneName(kind, OneNameRequestFor(forReading));
                reading.doneAt = start.addSecs(i * 60 + r);
                reading.suiteVersion = QStringLiteral("1.25");
                reading.note = r % 3 ? QString() : QStringLiteral("Wrote this down after.");
                entry.readings.push_back(reading);
            }
            entries.push_back(std::move(entry));
        }
        const auto merged = book.Merge(entries);
        if (!merged.ok()) std::fprintf(stderr, "%s\n", qPrintable(merged.reason));
        // SEFIRUNE_BENCH_KEEP=1 keeps the book to look into.
        if (qEnvironmentVariableIsSet("SEFIRUNE_BENCH_KEEP")) {
            dir_.setAutoRemove(false);
            std::fprintf(stderr, "The generated book: %s\n", qPrintable(Path()));
        }
    }
    QString Path() const { return path_.isEmpty() ? dir_.filePath("people.sqlite") : path_; }
    QString Folder() const { return dir_.path(); }

  private:
    QTemporaryDir dir_;
    QString path_;
};

}  // namespace sefirune::bench
