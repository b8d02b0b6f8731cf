#include "platform/qtcore/saved_reading_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>
#include <sstream>
#include <string>

namespace sefirune {
namespace {

class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

  private:
    int fd_;
};

SavedReadingLines Lines(const std::string& bytes) {
    std::istringstream in(bytes);
    return ReadSavedReadingLines(in);
}

}  // namespace

std::optional<SavedReadingLines> ReadSavedReadingFile(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    // Checked before opening, so that no FIFO or device is ever opened; and again on the
    // descriptor, opened without blocking, in case something else took the name in between.
    struct stat before {};
    if (::stat(name.constData(), &before) != 0) return SavedReadingLines{};
    if (!S_ISREG(before.st_mode)) return std::nullopt;
    const Descriptor file(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.get() < 0) return SavedReadingLines{};
    struct stat opened {};
    if (::fstat(file.get(), &opened) != 0 || !S_ISREG(opened.st_mode)) return std::nullopt;

    // Nothing beyond kSavedReadingMaxBytes can reach the reader's lines.
    std::string bytes(kSavedReadingMaxBytes, '\0');
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        const ssize_t got = ::read(file.get(), bytes.data() + filled, bytes.size() - filled);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        filled += static_cast<std::size_t>(got);
    }
    bytes.resize(filled);
    return Lines(bytes);
}

}  // namespace sefirune
