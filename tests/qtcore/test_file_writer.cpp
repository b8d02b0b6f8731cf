// The whole-or-nothing file writer: what it leaves on disk when it succeeds and when it
// cannot finish.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/qtcore/file_writer.h"
#include "support/small_disk.h"

namespace {

using sefirune::WriteFileWhole;

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QStringList Entries(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

TEST(FileWriter, WritesANewFileAndReplacesAnOldOneWhole) {
    QTemporaryDir dir;
    const QString path = dir.filePath("reading.kab");
    ASSERT_TRUE(WriteFileWhole(path, QByteArray(6000, 'x')).ok);
    EXPECT_EQ(ReadFile(path), QByteArray(6000, 'x'));
    const auto second = WriteFileWhole(path, "short");
    EXPECT_TRUE(second.ok);
    EXPECT_TRUE(second.reason.isEmpty());
    EXPECT_EQ(ReadFile(path), "short");
    EXPECT_EQ(Entries(dir.path()), QStringList{"reading.kab"});
}

TEST(FileWriter, WritesAnEmptyFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("empty.rtf");
    ASSERT_TRUE(WriteFileWhole(path, QByteArrayView()).ok);
    EXPECT_EQ(ReadFile(path), QByteArray());
}

TEST(FileWriter, RefusesAReadOnlyFileAndLeavesIt) {
    QTemporaryDir dir;
    const QString path = dir.filePath("kept.rtf");
    WriteFile(path, "earlier report");
    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup));
    const auto result = WriteFileWhole(path, "new report");
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.reason, "The file is read-only");
    EXPECT_EQ(ReadFile(path), "earlier report");
    EXPECT_EQ(Entries(dir.path()), QStringList{"kept.rtf"});
}

TEST(FileWriter, AMissingFolderFailsWithItsReason) {
    QTemporaryDir dir;
    const auto result = WriteFileWhole(dir.filePath("no/such/folder/x.kat"), "data");
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.reason.isEmpty());
}

using FullDisk = sefirune::test::SmallDisk;

// A write smaller than the file buffer fails only when the buffer is flushed; a larger one
// fails at once.
constexpr int kWriteSizes[] = {5000, 20000};

TEST_F(FullDisk, KeepsTheEarlierFileWhole) {
    const QByteArray earlier(5386, 'r');
    WriteFile(Path("keep.rtf"), earlier);
    Fill();
    for (const int size : kWriteSizes) {
        const auto result = WriteFileWhole(Path("keep.rtf"), QByteArray(size, 'n'));
        EXPECT_FALSE(result.ok) << size;
        EXPECT_FALSE(result.reason.isEmpty()) << size;
        EXPECT_EQ(ReadFile(Path("keep.rtf")), earlier) << size;
        EXPECT_EQ(Entries(), (QStringList{"filler", "keep.rtf"})) << size;
    }
}

TEST_F(FullDisk, LeavesNoEmptyNewFile) {
    Fill();
    for (const int size : kWriteSizes) {
        const auto result = WriteFileWhole(Path("new.kab"), QByteArray(size, 'n'));
        EXPECT_FALSE(result.ok) << size;
        EXPECT_FALSE(QFile::exists(Path("new.kab"))) << size;
        EXPECT_EQ(Entries(), QStringList{"filler"}) << size;
    }
}

}  // namespace
