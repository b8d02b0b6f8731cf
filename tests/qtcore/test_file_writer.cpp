// The whole-or-nothing file writer: what it leaves on disk when it succeeds and when it
// cannot finish.
#include <fcntl.h>
#include <gtest/gtest.h>

#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <cerrno>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/qtcore/file_writer.h"
#include "support/files.h"
#include "support/small_disk.h"

namespace {

using sefirune::WriteFileWhole;
using sefirune::test::ReadFile;
using sefirune::test::WriteFile;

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
    // The system's word for it, also when root, whom the system would let write, runs this.
    EXPECT_EQ(result.reason, "Permission denied");
    EXPECT_EQ(ReadFile(path), "earlier report");
    EXPECT_EQ(Entries(dir.path()), QStringList{"kept.rtf"});
}

// Sets or clears the immutable attribute (chattr +i); false where the file system or the
// user may not.
bool SetImmutable(const QString& path, bool immutable) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK);
    if (fd < 0) return false;
    int flags = 0;
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
        flags = immutable ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return done;
}

// An immutable file keeps its write permission bits: only the system can say why it is
// refused, and its reason is the one given.
TEST(FileWriter, RefusesAnImmutableFileWithTheSystemsReason) {
    QTemporaryDir dir;
    const QString path = dir.filePath("fixed.kab");
    WriteFile(path, "earlier reading");
    if (!SetImmutable(path, true)) GTEST_SKIP() << "chattr +i is not available here";
    const auto result = WriteFileWhole(path, "new reading");
    const bool cleared = SetImmutable(path, false);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.reason, "Operation not permitted");
    EXPECT_EQ(ReadFile(path), "earlier reading");
    EXPECT_EQ(Entries(dir.path()), QStringList{"fixed.kab"});
    ASSERT_TRUE(cleared);
}

TEST(FileWriter, AMissingFolderFailsWithItsReason) {
    QTemporaryDir dir;
    const auto result = WriteFileWhole(dir.filePath("no/such/folder/x.kat"), "data");
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.reason.isEmpty());
}

mode_t NodeType(const QString& path) {
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? (st.st_mode & S_IFMT) : 0;
}

// A FIFO is written into, not replaced by a regular file: the bytes come out at its other end.
TEST(FileWriter, WritesIntoAFifoAndLeavesItAFifo) {
    QTemporaryDir dir;
    const QString fifo = dir.filePath("report.rtf");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const int reader = ::open(QFile::encodeName(fifo).constData(), O_RDWR | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    ASSERT_TRUE(WriteFileWhole(fifo, "through the fifo").ok);
    char buffer[64] = {};
    EXPECT_EQ(QByteArray(buffer, ::read(reader, buffer, sizeof buffer)), "through the fifo");
    ::close(reader);
    EXPECT_EQ(NodeType(fifo), S_IFIFO);
    EXPECT_EQ(Entries(dir.path()), QStringList{"report.rtf"});
}

// Device nodes of our own (a null and a full device), which only root may make.
TEST(FileWriter, WritesIntoADeviceAndLeavesItADevice) {
    if (geteuid() != 0) GTEST_SKIP() << "making device nodes needs root";
    QTemporaryDir dir;
    struct Case {
        const char* name;
        unsigned minor;
        bool ok;
    };
    for (const Case c : {Case{"null", 3, true}, Case{"full", 7, false}}) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(c.name);
        if (::mknod(QFile::encodeName(path).constData(), S_IFCHR | 0666, makedev(1, c.minor)) !=
            0) {
            GTEST_SKIP() << "device nodes cannot be made here";
        }
        const auto result = WriteFileWhole(path, QByteArray(20000, 'd'));
        EXPECT_EQ(result.ok, c.ok);
        EXPECT_EQ(result.reason.isEmpty(), c.ok) << result.reason.toStdString();
        EXPECT_EQ(NodeType(path), S_IFCHR);
    }
    EXPECT_EQ(Entries(dir.path()), (QStringList{"full", "null"}));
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

// A file larger than the room left: the disk takes part of it, and the reason is the
// system's, not an unknown error.
TEST_F(FullDisk, AWriteTakenInPartGivesTheSystemsReason) {
    const auto result = WriteFileWhole(Path("picture.png"), QByteArray(1 << 20, 'p'));
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.reason, qt_error_string(ENOSPC));
    EXPECT_TRUE(Entries().isEmpty());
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
