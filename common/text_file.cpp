#include "common/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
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

namespace {

// The file a chain of symbolic links ends at (the path itself when it is no link), so that the
// link stays and its target is what gets replaced; nullopt for a loop or a link that does not read.
std::optional<std::filesystem::path> follow_links(std::filesystem::path path) {
    // The kernel's own limit on links followed in one name.
    constexpr int kMaxLinks = 40;
    for (int hop = 0; hop <= kMaxLinks; ++hop) {
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
            return path;
        }
        std::string target(4096, '\0');
        const ssize_t n = ::readlink(path.c_str(), target.data(), target.size());
        if (n < 0) {
            return std::nullopt;
        }
        if (static_cast<std::size_t>(n) >= target.size()) {
            errno = ENAMETOOLONG;  // so the message says why, not what failed before
            return std::nullopt;
        }
        target.resize(static_cast<std::size_t>(n));
        const std::filesystem::path next(target);
        path = next.is_absolute() ? next : path.parent_path() / next;
    }
    errno = ELOOP;
    return std::nullopt;
}

WriteOutcome failure(const char* what, const std::filesystem::path& path, int error) {
    return {std::string(what) + " " + path.string() + ": " + std::strerror(error)};
}

}  // namespace

WriteOutcome write_file_atomic(const std::filesystem::path& path, std::string_view bytes) {
    const std::optional<std::filesystem::path> resolved = follow_links(path);
    if (!resolved) {
        return failure("cannot follow the link", path, errno);
    }
    const std::filesystem::path& target = *resolved;

    struct stat old {};
    const bool replacing = ::stat(target.c_str(), &old) == 0;
    if (replacing) {
        if (!S_ISREG(old.st_mode)) {
            return failure("cannot replace", target, EINVAL);
        }
        // A file the designer made read-only stays as it is, also for a user whom the bits would
        // not stop; so does one this user could not have written in place.
        if ((old.st_mode & S_IWUSR) == 0 ||
            ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) {
            return failure("cannot replace", target, EACCES);
        }
    }

    // A short name beside the file, so a name near the file system's length limit still saves.
    const std::filesystem::path folder =
        target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
    std::string pattern = (folder / ".tarvoXXXXXX").string();
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0) {
        return failure("cannot create a file in", folder, errno);
    }
    const std::string temp = pattern;
    auto fail = [&](const char* what) {
        const int error = errno;
        ::close(fd);
        ::unlink(temp.c_str());
        return failure(what, target, error);
    };
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return fail("cannot write");
        }
        done += static_cast<std::size_t>(n);
    }
    mode_t mode = 0;
    if (replacing) {
        // The replaced file keeps its owner where this user may give it, and its permission bits.
        if (old.st_uid != ::geteuid() || old.st_gid != ::getegid()) {
            if (::fchown(fd, old.st_uid, old.st_gid) != 0) {
                // Not permitted for this user: the new file is then the user's own.
            }
        }
        mode = old.st_mode & 07777;
    } else {
        // mkstemp makes the file private; the suite's files are ordinary documents of the user.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    if (::fchmod(fd, mode) != 0 || ::fsync(fd) != 0) {
        return fail("cannot write");
    }
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(temp.c_str());
        return failure("cannot write", target, error);
    }
    if (std::rename(temp.c_str(), target.c_str()) != 0) {
        const int error = errno;
        ::unlink(temp.c_str());
        return failure("cannot replace", target, error);
    }
    return {};
}

}  // namespace common
