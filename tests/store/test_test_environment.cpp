// Every test ctest runs has a data folder of its own in the build tree, so that none can reach
// the user's People book (tests/CMakeLists.txt).
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

namespace {

// Runs ctest in JSON listing mode, where it lists the tests without running them, and collects the
// name of each test whose ENVIRONMENT property does not set XDG_DATA_HOME to the build tree's
// folder; the last check then sees this process got the same value.
TEST(TestEnvironment, EveryTestRunsWithTheBuildTreesDataFolder) {
    QProcess ctest;
    ctest.start(SEFIRUNE_CTEST, {"--test-dir", SEFIRUNE_BUILD_DIR, "--show-only=json-v1"});
    // A ctest that hangs or cannot start fails here within 60000 ms, instead of leaving empty
    // output to parse.
    ASSERT_TRUE(ctest.waitForFinished(60000));
    ASSERT_EQ(ctest.exitCode(), 0) << ctest.readAllStandardError().toStdString();
    const QJsonArray tests =
        QJsonDocument::fromJson(ctest.readAllStandardOutput())["tests"].toArray();
    ASSERT_GT(tests.size(), 100) << "the tests discovered from each test program are listed";
    const QString wanted = QStringLiteral("XDG_DATA_HOME=" SEFIRUNE_TEST_DATA_HOME);
    QStringList without;
    for (const QJsonValue& test : tests) {
        bool has = false;
        for (const QJsonValue& property : test["properties"].toArray()) {
            if (property["name"] != "ENVIRONMENT") continue;
            for (const QJsonValue& variable : property["value"].toArray()) {
                // Only an exact match counts: XDG_DATA_HOME with any other folder leaves the test
                // in the list.
                has = has || variable.toString() == wanted;
            }
        }
        if (!has) without << test["name"].toString();
    }
    // Only the count and the first five names are printed, so a failure across many tests stays
    // readable.
    EXPECT_TRUE(without.isEmpty())
        << without.size()
        << " without it, the first: " << without.mid(0, 5).join(", ").toStdString();
    EXPECT_EQ(qEnvironmentVariable("XDG_DATA_HOME"), SEFIRUNE_TEST_DATA_HOME);
}

}  // namespace
