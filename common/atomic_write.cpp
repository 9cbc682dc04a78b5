#include "common/atomic_write.h"

#include "common/file_attributes.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace common {
namespace {

SaveProbe& probe() {
    static SaveProbe installed;
    return installed;
}

// The probe's error for this step, or 0; errno is set to it so the step fails as the system would.
int probed(SaveStep step, int fd) {
    if (!probe()) {
        return 0;
    }
    const int error = probe()(step, fd);
    if (error != 0) {
        errno = error;
    }
    return error;
}

// Closes a descriptor when it goes out of scope.
class Descriptor {
  public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    ~Descriptor() { reset(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    void reset(int fd = -1) {
        if (fd_ >= 0) {
            ::close(fd_);
        }
        fd_ = fd;
    }

  private:
    int fd_;
};

// The file a chain of symbolic links ends at (the path itself when it is no link), so that the
// link stays and its target is what gets replaced; nullopt (errno set) for a loop or a link that
// does not read.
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
            errno = ENAMETOOLONG;
            return std::nullopt;
        }
        target.resize(static_cast<std::size_t>(n));
        const std::filesystem::path next(target);
        path = next.is_absolute() ? next : path.parent_path() / next;
    }
    errno = ELOOP;
    return std::nullopt;
}

// Where in a save an error number came from decides what it means to the designer.
enum class Stage { Inspect, Folder, Create, Write, Rename };

WriteFailure reason_of(int error, Stage stage) {
    switch (error) {
        case EACCES:
            return stage == Stage::Inspect ? WriteFailure::NoRightToFile
                                           : WriteFailure::NoRightInFolder;
        case EPERM:
            return stage == Stage::Create || stage == Stage::Folder ? WriteFailure::NoRightInFolder
                                                                    : WriteFailure::NoRightToFile;
        case ENOENT:
        case ENOTDIR:
            return WriteFailure::FolderMissing;
        case ELOOP:
            return WriteFailure::LinkUnusable;
        case ENAMETOOLONG:
            return WriteFailure::NameTooLong;
        case EISDIR:
            return WriteFailure::NotRegularFile;
        case EROFS:
            return WriteFailure::ReadOnlyDisk;
        case ENOSPC:
            return WriteFailure::DiskFull;
        case EDQUOT:
            return WriteFailure::QuotaExceeded;
        case EFBIG:
            return WriteFailure::FileTooLarge;
        case EIO:
            return WriteFailure::DeviceError;
        default:
            return WriteFailure::Other;
    }
}

// A temporary name beside the file: short, so a name near the file system's length limit still
// saves, and hidden, so a designer's folder listing does not show it.
std::string temporary_name() {
    static constexpr char kLetters[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    constexpr std::size_t kBase = sizeof kLetters - 1;
    constexpr int kLength = 6;
    std::uint64_t value = 0;
    if (probed(SaveStep::RandomName, -1) != 0 ||
        ::getrandom(&value, sizeof value, 0) != static_cast<ssize_t>(sizeof value)) {
        // No entropy at hand: the process and the clock start a count that every try of this
        // process steps on by one, so no two tries of a process share a name and another process
        // rarely does.
        static std::atomic<std::uint64_t> count = [] {
            timespec now{};
            ::clock_gettime(CLOCK_REALTIME, &now);
            return static_cast<std::uint64_t>(::getpid()) * 2654435761ULL ^
                   (static_cast<std::uint64_t>(now.tv_sec) * 1000000000ULL +
                    static_cast<std::uint64_t>(now.tv_nsec));
        }();
        value = count.fetch_add(1);
    }
    std::string name = ".tarvo";
    for (int letter = 0; letter < kLength; ++letter) {
        name += kLetters[value % kBase];
        value /= kBase;
    }
    return name;
}

class Save {
  public:
    Save(const std::filesystem::path& path, std::string_view bytes) : bytes_(bytes) {
        outcome_.file = path;
    }

    WriteOutcome run() {
        const std::optional<std::filesystem::path> resolved = follow_links(outcome_.file);
        if (!resolved) {
            return fail(errno == ENAMETOOLONG ? WriteFailure::NameTooLong
                                              : WriteFailure::LinkUnusable);
        }
        outcome_.target = *resolved;
        if (!inspect_old_file() || !open_folder() || !create_temporary() || !write_bytes() ||
            !take_old_protection() || !sync_file() || !rename_over()) {
            discard_temporary();
            return outcome_;
        }
        sync_folder();
        return outcome_;
    }

  private:
    WriteOutcome fail(WriteFailure failure, int error) {
        outcome_.failure = failure;
        outcome_.error = error;
        return outcome_;
    }
    WriteOutcome fail(WriteFailure failure) { return fail(failure, errno); }
    bool failed(WriteFailure failure) {
        fail(failure);
        return false;
    }
    bool failed(WriteFailure failure, int error) {
        fail(failure, error);
        return false;
    }
    bool failed(Stage stage) { return failed(reason_of(errno, stage)); }

    bool inspect_old_file() {
        if (::stat(outcome_.target.c_str(), &old_) != 0) {
            // Absent, or not to be seen by this user: the folder steps say which.
            return errno == ENOENT || errno == EACCES || errno == ENOTDIR || failed(Stage::Inspect);
        }
        if (!S_ISREG(old_.st_mode)) {
            return failed(WriteFailure::NotRegularFile);
        }
        replacing_ = true;
        outcome_.old_file = OldFile::Unchanged;
        // A file the designer made read-only stays as it is, also for a user whom the bits would
        // not stop; so does one this user could not have written in place.
        if ((old_.st_mode & S_IWUSR) == 0) {
            return failed(WriteFailure::FileReadOnly, EACCES);
        }
        if (::faccessat(AT_FDCWD, outcome_.target.c_str(), W_OK, AT_EACCESS) != 0) {
            return failed(Stage::Inspect);
        }
        if (!read_carried_attributes(outcome_.target, attributes_)) {
            return failed(WriteFailure::AttributesNotCarried);
        }
        return true;
    }

    bool open_folder() {
        folder_path_ = outcome_.target.has_parent_path() ? outcome_.target.parent_path()
                                                         : std::filesystem::path(".");
        name_ = outcome_.target.filename().string();
        std::error_code error;
        outcome_.folder =
            outcome_.target.has_parent_path() ? folder_path_ : std::filesystem::current_path(error);
        if (error) {
            outcome_.folder.clear();
        }
        folder_.reset(::open(folder_path_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (folder_.get() < 0 && errno == EACCES) {
            // A folder this user may write in but not list: it still takes the file, and the
            // whole file system is synced in place of the folder.
            folder_.reset(::open(folder_path_.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
            sync_file_system_ = true;
        }
        return folder_.get() >= 0 || failed(Stage::Folder);
    }

    bool create_temporary() {
        // A new file is made as any program makes one, so the umask or the folder's default
        // access list decides its rights; one that replaces another is private until it has
        // taken the old file's protection.
        const mode_t mode = replacing_ ? 0600 : 0666;
        constexpr int kTries = 100;
        for (int attempt = 0; attempt < kTries; ++attempt) {
            if (probed(SaveStep::CreateTemporary, folder_.get()) != 0) {
                return failed(Stage::Create);
            }
            std::string name = temporary_name();
            const int fd = ::openat(folder_.get(), name.c_str(),
                                    O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
            if (fd >= 0) {
                temp_.reset(fd);
                temp_name_ = std::move(name);
                return true;
            }
            if (errno != EEXIST) {
                return failed(Stage::Create);
            }
        }
        return failed(Stage::Create);
    }

    bool write_bytes() {
        std::size_t done = 0;
        while (done < bytes_.size()) {
            if (probed(SaveStep::Write, temp_.get()) != 0) {
                return failed(Stage::Write);
            }
            const ssize_t n = ::write(temp_.get(), bytes_.data() + done, bytes_.size() - done);
            if (n < 0) {
                if (errno == EINTR) {
                    continue;
                }
                return failed(Stage::Write);
            }
            done += static_cast<std::size_t>(n);
        }
        return true;
    }

    // Owner, group, permission bits, access list and extended attributes of the old file.
    bool take_old_protection() {
        if (!replacing_) {
            return true;
        }
        if (probed(SaveStep::CarryAttributes, temp_.get()) != 0) {
            return failed(WriteFailure::AttributesNotCarried);
        }
        // Only the old file's own list may stand: one inherited from the folder's default list
        // could grant what the old file denied.
        if (!remove_access_list(temp_.get())) {
            return failed(WriteFailure::AttributesNotCarried);
        }
        struct stat made {};
        if (::fstat(temp_.get(), &made) != 0) {
            return failed(Stage::Write);
        }
        // Owner and group together where this user may give both (root); else the group alone,
        // which a member of the group may give.
        if (made.st_uid != old_.st_uid && ::fchown(temp_.get(), old_.st_uid, old_.st_gid) == 0) {
            made.st_uid = old_.st_uid;
            made.st_gid = old_.st_gid;
        }
        if (made.st_gid != old_.st_gid &&
            ::fchown(temp_.get(), static_cast<uid_t>(-1), old_.st_gid) == 0) {
            made.st_gid = old_.st_gid;
        }
        const bool group_kept = made.st_gid == old_.st_gid;

        mode_t mode = old_.st_mode & 07777 & ~(S_ISUID | S_ISGID);
        if (!group_kept) {
            // The new group's members were others to the old file: they get no more than others.
            mode &= ~(S_IRWXG & ~((mode & S_IRWXO) << 3));
        }
        if (::fchmod(temp_.get(), mode) != 0) {
            return failed(Stage::Write);
        }
        for (FileAttribute& attribute : attributes_) {
            if (!group_kept && attribute.name == kAccessListAttribute) {
                attribute.value = narrow_owning_group(std::move(attribute.value));
            }
        }
        if (!set_attributes(temp_.get(), attributes_)) {
            return failed(WriteFailure::AttributesNotCarried);
        }
        return true;
    }

    bool sync_file() {
        if (probed(SaveStep::SyncFile, temp_.get()) != 0 || ::fsync(temp_.get()) != 0) {
            return failed(Stage::Write);
        }
        return true;
    }

    bool rename_over() {
        if (probed(SaveStep::Rename, folder_.get()) != 0 ||
            ::renameat(folder_.get(), temp_name_.c_str(), folder_.get(), name_.c_str()) != 0) {
            const int error = errno;
            struct stat folder {};
            if (error == EPERM && ::fstat(folder_.get(), &folder) == 0 &&
                (folder.st_mode & S_ISVTX) != 0) {
                return failed(WriteFailure::OnlyOwnerMayReplace, error);
            }
            errno = error;
            return failed(Stage::Rename);
        }
        temp_name_.clear();
        return true;
    }

    // After the rename the name is the new file's; only a synced folder keeps it so after a
    // power cut.
    void sync_folder() {
        int result = probed(SaveStep::SyncFolder, folder_.get()) != 0 ? -1 : 0;
        if (result == 0) {
            result = sync_file_system_ ? ::syncfs(temp_.get()) : ::fsync(folder_.get());
            // A file system that cannot sync a folder by itself keeps its names durable its own
            // way; nothing more can be asked of it.
            if (result != 0 && (errno == EINVAL || errno == ENOTSUP) && !sync_file_system_) {
                result = 0;
            }
        }
        if (result != 0) {
            fail(reason_of(errno, Stage::Write));
            outcome_.old_file = OldFile::MaybeReplaced;
        }
    }

    void discard_temporary() {
        if (!temp_name_.empty()) {
            const int error = errno;
            ::unlinkat(folder_.get(), temp_name_.c_str(), 0);
            errno = error;
        }
    }

    std::string_view bytes_;
    WriteOutcome outcome_;
    struct stat old_ {};
    bool replacing_ = false;
    std::vector<FileAttribute> attributes_;
    std::filesystem::path folder_path_;
    std::string name_;
    Descriptor folder_;
    bool sync_file_system_ = false;
    Descriptor temp_;
    std::string temp_name_;
};

}  // namespace

WriteOutcome write_file_atomic(const std::filesystem::path& path, std::string_view bytes) {
    return Save(path, bytes).run();
}

void set_save_probe(SaveProbe installed) {
    probe() = std::move(installed);
}

}  // namespace common
