// The People window on a generated book of 10,000 people and 100,000 readings, as a user waits
// for it: from the menu item to the end of the event-loop pass that painted it, and from one
// keystroke in the search box to the repainted table. Runs offscreen when there is no display.
#include "paint_watch.h"
#include "qt_benchmark_main.h"

#include <QDir>
#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "app/people/frm_people.h"
#include "app/shell/frm_mdi.h"
#include "generated_book.h"
#include "platform/fake/fake_platform.h"
#include "store/book_path.h"
#include "support/window_controls.h"

namespace {

namespace app = sefirune::app;

using sefirune::bench::PaintWatch;

// The data folder the suite's book is found in, with the generated book there.
struct BookFolder {
    QTemporaryDir folder;
    std::unique_ptr<sefirune::bench::GeneratedBook> book;
    BookFolder() {
        qputenv("XDG_DATA_HOME", folder.path().toUtf8());
        QDir().mkpath(QFileInfo(sefirune::store::DefaultBookPath()).path());
        book = std::make_unique<sefirune::bench::GeneratedBook>(sefirune::store::DefaultBookPath());
    }
};

BookFolder& Folder() {
    static BookFolder folder;
    return folder;
}

// People > People Book... in a main window just started: the book opened and everyone listed.
void OpenPeopleWindow(benchmark::State& state) {
    Folder();
    PaintWatch watch(QLatin1String(app::frmPeople::kFormName));
    for (auto _ : state) {
        state.PauseTiming();
        sefirune::platform::FakePlatform platform;
        auto mdi = std::make_unique<app::frmMDI>(platform);
        mdi->resize(1280, 1000);
        mdi->show();
        QCoreApplication::processEvents();
        state.ResumeTiming();
        mdi->OpenPeople();
        watch.WaitForPaint();
        state.PauseTiming();
        mdi.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}
BENCHMARK(OpenPeopleWindow)->Unit(benchmark::kMillisecond);

// One letter typed into the search box (a Q, which narrows the list, so the table changes),
// then taken back, each to the repainted table.
void KeystrokeInTheSearch(benchmark::State& state) {
    Folder();
    sefirune::platform::FakePlatform platform;
    app::frmMDI mdi(platform);
    mdi.resize(1280, 1000);
    mdi.show();
    mdi.OpenPeople();
    QCoreApplication::processEvents();
    auto* people =
        qobject_cast<app::frmPeople*>(mdi.LoadedWindow(QLatin1String(app::frmPeople::kFormName)));
    auto* search = sefirune::test::Control<QLineEdit>(*people, "txtSearch");
    PaintWatch watch(QStringLiteral("tblPeople"));
    bool typed = false;
    for (auto _ : state) {
        if (typed) {
            QTest::keyClick(search, Qt::Key_Backspace);
        } else {
            QTest::keyClick(search, Qt::Key_Q);
        }
        typed = !typed;
        watch.WaitForPaint();
    }
}
BENCHMARK(KeystrokeInTheSearch)->Unit(benchmark::kMillisecond);

}  // namespace

SEFIRUNE_QT_BENCHMARK_MAIN()
