#include "common/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <new>

namespace common {
namespace {

// Closes a descriptor when it goes out of scope.
class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

  private:
    int fd_;
};

// A descriptor of the regular file at `path`, or -1. The name is looked at before it is opened, so
// no device is opened at all; the open itself never waits (a FIFO put in its place meanwhile would
// otherwise wait for a writer), and what was opened is checked again.
int open_regular_file(const std::filesystem::path& path, struct stat& info) {
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
        return -1;
    }
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        return -1;
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || flags < 0 ||
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Reads to the end of the file; false on a read error or past the size limit.
bool read_to_end(int fd, std::uintmax_t size, std::string& bytes) {
    try {
        // One buffer of the file's size and a byte more that meets the end, so a large case base
        // is not copied while a string grows; what the size did not tell (a file still growing)
        // follows in steps, up to one byte past the limit.
        bytes.resize(static_cast<std::size_t>(size) + 1);
        std::size_t done = 0;
        for (;;) {
            if (done == bytes.size()) {
                if (done > kMaxReadBytes) {
                    return false;
                }
                bytes.resize(static_cast<std::size_t>(
                    std::min<std::uintmax_t>(kMaxReadBytes + 1, done + 64 * 1024)));
            }
            const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
            if (n < 0) {
                if (errno == EINTR) {
                    continue;
                }
                return false;
            }
            if (n == 0) {
                bytes.resize(done);
                return true;
            }
            done += static_cast<std::size_t>(n);
        }
    } catch (const std::bad_alloc&) {
        return false;
    }
}

}  // namespace

ReadOutcome read_file_outcome(const std::filesystem::path& path) {
    ReadOutcome outcome;
    struct stat info {};
    const Descriptor fd(open_regular_file(path, info));
    if (fd.get() < 0) {
        return outcome;
    }
    outcome.status = ReadStatus::ReadFailed;
    const auto size = static_cast<std::uintmax_t>(info.st_size);
    if (size > kMaxReadBytes) {
        return outcome;
    }
    std::string bytes;
    if (!read_to_end(fd.get(), size, bytes)) {
        return outcome;
    }
    outcome.status = ReadStatus::Ok;
    outcome.bytes = std::move(bytes);
    return outcome;
}

std::optional<std::string> read_file(const std::filesystem::path& path) {
    ReadOutcome outcome = read_file_outcome(path);
    if (!outcome.ok()) {
        return std::nullopt;
    }
    return std::move(outcome.bytes);
}

bool opens_for_reading(const std::filesystem::path& path) {
    struct stat info {};
    const Descriptor fd(open_regular_file(path, info));
    return fd.get() >= 0;
}

std::vector<std::string> split_lines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t lf = text.find('\n', start);
        std::size_t end = lf == std::string_view::npos ? text.size() : lf;
        std::size_t cut = end;
        if (cut > start && text[cut - 1] == '\r') {
            --cut;
        }
        lines.emplace_back(text.substr(start, cut - start));
        if (lf == std::string_view::npos) {
            break;
        }
        start = lf + 1;
    }
    return lines;
}

std::string join_crlf_lines(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& line : lines) {
        out += line;
        out += "\r\n";
    }
    return out;
}

}  // namespace common
