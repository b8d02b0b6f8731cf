// The application object made as the program makes it: the font configuration is read on a
// thread of its own meanwhile, the main window finds the fonts, and a start that ends before
// any window (a second instance) still ends cleanly.
#include <QApplication>
#include <QFontDatabase>
#include <QProcess>
#include <QtTest>
#include <cstring>
#include <memory>

#include "app/shell/frm_mdi.h"
#include "app/shell/start_application.h"
#include "platform/fake/fake_platform.h"

namespace app = sefirune::app;

namespace {

constexpr char kEndEarly[] = "--end-early";

// A second instance: the application is made, the guard finds the suite running, says so and
// ends, and no window ever asks for a font.
int EndEarly(int argc, char* argv[]) {
    const auto application = app::MakeApplication(argc, argv);
    sefirune::platform::FakePlatform platform;
    platform.anotherInstance = true;
    return app::StartApplication(platform) ? 1 : 0;
}

}  // namespace

class MakeApplicationTest final : public QObject {
    Q_OBJECT

  public:
    explicit MakeApplicationTest(char* program) : argv_{program, nullptr} {}

  private slots:
    void TheMainWindowFindsTheInstalledFonts() {
        const auto application = app::MakeApplication(argc_, argv_);
        sefirune::platform::FakePlatform platform;
        const auto mainWindow = app::StartApplication(platform);
        QVERIFY(mainWindow);
        // The suite installs DejaVu; the configuration read alongside is the one Qt uses.
        QVERIFY(QFontDatabase::families().contains(QStringLiteral("DejaVu Sans")));
    }

    void AStartThatEndsBeforeAnyWindowEndsCleanly() {
        const QCoreApplication application(argc_, argv_);
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {QLatin1String(kEndEarly)});
        QVERIFY(child.waitForFinished(30000));
        const QByteArray errors = child.readAllStandardError();
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QVERIFY2(child.exitCode() == 0, errors.constData());
        QVERIFY2(!errors.contains("terminate"), errors.constData());
    }

  private:
    // Each test makes its own application object, as the program does.
    int argc_ = 1;
    char* argv_[2];
};

int main(int argc, char* argv[]) {
    if (argc == 2 && std::strcmp(argv[1], kEndEarly) == 0) return EndEarly(argc, argv);
    MakeApplicationTest test(argv[0]);
    return QTest::qExec(&test, argc, argv);
}

#include "test_make_application.moc"
