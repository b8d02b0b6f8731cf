#pragma once
// Reading and writing whole files in the tests, with every failure seen as one.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QString>

namespace sefirune::test {

// The file's bytes; a file that cannot be read gives "<missing>", so that it is never taken
// for an empty one.
inline QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Writes the bytes as the whole file; a file that cannot be written fails the test.
inline void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

}  // namespace sefirune::test
