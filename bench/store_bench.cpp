// The People book on a generated book of 10,000 people and 100,000 readings: recording one
// reading, exporting the whole book to JSON, and what the People window's first paint and each
// keystroke of its search need (opening the book and listing everyone; the search over the
// list kept in memory).
#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>

#include "generated_book.h"
#include "store/book_transfer.h"
#include "store/people_book.h"

namespace {

using namespace sefirune;
using namespace sefirune::store;

using sefirune::bench::GeneratedBook;
using sefirune::bench::kPeople;

GeneratedBook& Book() {
    static GeneratedBook book;
    return book;
}

// One reading recorded in a person's journal, in the open book (one write transaction).
void RecordOneReading(benchmark::State& state) {
    PeopleBook book(Book().Path());
    const auto people = book.ListPeople();
    const Person& person = people.value.at(people.value.size() / 2).person;
    const RecordedInput input = RecordedInput::Numerology(NumerologyRequestFor(person.details));
    for (auto _ : state) {
        const auto recorded = book.RecordReading(person.id, input);
        if (!recorded.ok()) state.SkipWithError(qPrintable(recorded.reason));
    }
}
BENCHMARK(RecordOneReading)->Unit(benchmark::kMillisecond);

// The whole book to a JSON file, written whole.
void ExportWholeBookToJson(benchmark::State& state) {
    PeopleBook book(Book().Path());
    const QString path = QDir(Book().Folder()).filePath("export.json");
    for (auto _ : state) {
        const auto written = ExportBookJson(book, path);
        if (!written.ok()) state.SkipWithError(qPrintable(written.reason));
    }
}
BENCHMARK(ExportWholeBookToJson)->Unit(benchmark::kMillisecond);

// What the People window's first paint needs: the book opened (its checks included) and
// everyone listed with their count and last reading, in one query.
void OpenAndListEveryone(benchmark::State& state) {
    for (auto _ : state) {
        PeopleBook book(Book().Path());
        const auto people = book.ListPeople();
        if (people.value.size() != kPeople) state.SkipWithError("not everyone was listed");
        benchmark::DoNotOptimize(people.value.data());
    }
}
BENCHMARK(OpenAndListEveryone)->Unit(benchmark::kMillisecond);

// The People window's first paint: the book opened without the whole file's check, and
// everyone listed; the check comes after the paint.
void OpenUncheckedAndListEveryone(benchmark::State& state) {
    for (auto _ : state) {
        PeopleBook book(Book().Path(), {.checkOnOpen = false});
        const auto people = book.ListPeople();
        if (people.value.size() != kPeople) state.SkipWithError("not everyone was listed");
        benchmark::DoNotOptimize(people.value.data());
    }
}
BENCHMARK(OpenUncheckedAndListEveryone)->Unit(benchmark::kMillisecond);

// The whole file's quick check, after the first paint.
void CheckWholeBook(benchmark::State& state) {
    PeopleBook book(Book().Path(), {.checkOnOpen = false});
    book.Open();
    for (auto _ : state) {
        if (!book.CheckWhole().ok()) state.SkipWithError("the check failed");
    }
}
BENCHMARK(CheckWholeBook)->Unit(benchmark::kMillisecond);

// Listing everyone again in a book already open (the window after a change).
void ListEveryone(benchmark::State& state) {
    PeopleBook book(Book().Path());
    for (auto _ : state) {
        const auto people = book.ListPeople();
        benchmark::DoNotOptimize(people.value.data());
    }
}
BENCHMARK(ListEveryone)->Unit(benchmark::kMillisecond);

// One keystroke of the search: the list kept in memory filtered by MatchesSearch.
void SearchTheList(benchmark::State& state) {
    PeopleBook book(Book().Path());
    const auto people = book.ListPeople();
    for (auto _ : state) {
        int shown = 0;
        for (const PersonSummary& p : people.value)
            shown += MatchesSearch(p.person.details, u"abc");
        benchmark::DoNotOptimize(shown);
    }
}
BENCHMARK(SearchTheList)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
