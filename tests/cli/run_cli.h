#pragma once
// Runs the sefirune tool for the tool's tests: its status and both of its streams.
#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStringList>
#include <functional>

namespace sefirune::test {

struct Outcome {
    int status = -1;
    QByteArray out;
    QByteArray err;
};

// How the tool is started when the defaults (pipes for its streams, the test's folder) are not
// what a case needs.
struct Launch {
    QString workingDirectory;
    QString stdoutFile;             // standard output sent to this file or device
    std::function<void()> inChild;  // runs in the child just before the tool starts
};

inline Outcome RunCli(const QStringList& arguments, const Launch& launch = {}) {
    QProcess process;
    if (!launch.workingDirectory.isEmpty()) process.setWorkingDirectory(launch.workingDirectory);
    if (!launch.stdoutFile.isEmpty()) process.setStandardOutputFile(launch.stdoutFile);
    if (launch.inChild) process.setChildProcessModifier(launch.inChild);
    process.start(SEFIRUNE_CLI, arguments);
    EXPECT_TRUE(process.waitForFinished(10000)) << "the tool did not end";
    // A crash (a sanitizer's abort included) is never one of the tool's statuses.
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit)
        << process.readAllStandardError().toStdString();
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

inline QJsonObject RunJson(const QStringList& arguments) {
    const auto outcome = RunCli(arguments);
    EXPECT_EQ(outcome.status, 0) << outcome.err.toStdString();
    QJsonParseError error;
    const auto document = QJsonDocument::fromJson(outcome.out, &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError);
    return document.object();
}

}  // namespace sefirune::test
