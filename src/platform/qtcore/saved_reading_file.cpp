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

// Five lines of at most 4,096 bytes, each with a two-byte line end: nothing beyond this
// can reach the reader's lines.
constexpr std::size_t kMostBytesUsed = kSavedReadingMaxLines * (kSavedReadingMaxLineBytes + 2);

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

}  // namespace

std::optional<SavedReadingLines> ReadSavedReadingFile(const QString& path) {
    // Opened without blocking, so a FIFO with no writer cannot hold the caller; then only a
    // regular file is read.
    const Descriptor file(::open(QFile::encodeName(path).constData(),
                                 O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.get() < 0) return std::nullopt;
    struct stat status {};
    if (::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;

    std::string bytes(kMostBytesUsed, '\0');
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        const ssize_t got = ::read(file.get(), bytes.data() + filled, bytes.size() - filled);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return std::nullopt;
        if (got == 0) break;
        filled += static_cast<std::size_t>(got);
    }
    bytes.resize(filled);
    std::istringstream in(bytes);
    return ReadSavedReadingLines(in);
}

}  // namespace sefirune
