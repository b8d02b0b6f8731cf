#pragma once
// A full disk for the tests: a small tmpfs (64 KiB unless a test asks for more) mounted on a
// temporary folder, which only root may do. Elsewhere the test is skipped.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace sefirune::test {

class SmallDisk : public ::testing::Test {
  protected:
    // The size as mount's size option takes it.
    virtual const char* Size() const { return "64k"; }

    void SetUp() override {
        if (geteuid() != 0) GTEST_SKIP() << "mounting a small tmpfs needs root";
        ASSERT_TRUE(dir_.isValid());
        mount_ = dir_.filePath("disk");
        ASSERT_TRUE(QDir().mkpath(mount_));
        if (QProcess::execute("mount", {"-t", "tmpfs", "-o", QStringLiteral("size=%1").arg(Size()),
                                        "tmpfs", mount_}) != 0) {
            GTEST_SKIP() << "tmpfs could not be mounted here";
        }
        mounted_ = true;
    }
    void TearDown() override {
        if (mounted_) QProcess::execute("umount", {mount_});
    }

    QString Path(const QString& name) const { return mount_ + "/" + name; }
    QStringList Entries() const {
        return QDir(mount_).entryList(QDir::Files | QDir::Hidden | QDir::System);
    }
    // Fills the disk to the last byte.
    void Fill() {
        QFile filler(Path("filler"));
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(512, 'f');
        while (filler.write(block) == block.size()) {
        }
        while (filler.write("f", 1) == 1) {
        }
    }

  private:
    QTemporaryDir dir_;
    QString mount_;
    bool mounted_ = false;
};

}  // namespace sefirune::test
