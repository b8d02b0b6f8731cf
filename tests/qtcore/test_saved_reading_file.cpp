// The saved-reading reader of the input windows and the tool: only regular files, never
// blocking, never reading more than the bounded reader can use.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <chrono>

#include "common/reading_input.h"
#include "common/saved_reading.h"
#include "platform/qtcore/saved_reading_file.h"

namespace {

using sefirune::ReadSavedReadingFile;

// Each test gets its own temporary directory, deleted with the fixture, so no file written by one
// test is seen by another.
class SavedReadingFile : public ::testing::Test {
  protected:
    // Creates or truncates the named file and returns its path; the QFile closes as Write returns,
    // so the bytes are on disk before the reader opens the path.
    QString Write(const QString& name, const QByteArray& bytes) {
        const QString path = dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    QTemporaryDir dir;
};

TEST_F(SavedReadingFile, ReadsTheLinesOfASavedReading) {
    const sefirune::ReadingInput anna{"ANNA", 12, "March", 1980};
    const auto read = ReadSavedReadingFile(
        Write("anna.kat", QByteArray::fromStdString(sefirune::SavedReadingBytes(anna))));
    ASSERT_TRUE(read);
    const auto fields = sefirune::RestoreReadingFields(*read, {}, 1900, 2050);
    EXPECT_EQ(fields.name, "ANNA");
    EXPECT_EQ(fields.date.dayIndex, 11);
    EXPECT_EQ(fields.date.monthIndex, 2);
    EXPECT_EQ(fields.date.year, 1980);
}

TEST_F(SavedReadingFile, AHugeLineIsReadOnlyAsFarAsTheReaderUses) {
    // Ten million bytes and no line break: the test expects them cut into full lines of
    // kSavedReadingMaxLineBytes until kSavedReadingMaxLines lines are filled, the rest left
    // unread.
    const auto read = ReadSavedReadingFile(Write("huge.kab", QByteArray(10'000'000, 'x')));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->count, sefirune::kSavedReadingMaxLines);
    for (const auto& line : read->lines) EXPECT_EQ(line.size(), sefirune::kSavedReadingMaxLineBytes);
}

TEST_F(SavedReadingFile, RefusesWhatIsNotARegularFileWithoutBlocking) {
    const QString fifo = dir.filePath(QStringLiteral("pipe.kab"));
    // A FIFO with no writer would block an ordinary open for reading, so it shows whether the
    // reader checks the file's kind first.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const auto started = std::chrono::steady_clock::now();
    const QString paths[] = {fifo, dir.path(), QStringLiteral("/dev/zero")};
    for (const QString& path : paths) {
        EXPECT_FALSE(ReadSavedReadingFile(path)) << path.toStdString();
    }
    // Two seconds bound the whole loop, which a reader that waited on the FIFO or kept reading the
    // endless device could not meet.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2));
}

TEST_F(SavedReadingFile, AMissingFileReadsAsNoLines) {
    // A path that does not exist is no failure here: it reads as zero lines, unlike the refused
    // kinds above.
    const auto read = ReadSavedReadingFile(dir.filePath(QStringLiteral("missing.kab")));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->count, 0u);
}

}  // namespace
