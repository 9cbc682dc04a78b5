// What a save keeps of the old file, what it does to links, and what it says when it fails.

#include "common/atomic_write.h"
#include "common/file_attributes.h"
#include "common/save_failure_text.h"
#include "common/testing/child_process.h"
#include "common/testing/fifo.h"
#include "common/testing/file_size_limit.h"
#include "common/testing/save_probe.h"
#include "common/testing/temp_folder.h"
#include "common/text_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

namespace fs = std::filesystem;
using common::OldFile;
using common::SaveStep;
using common::WriteFailure;
using common::testing::kSkip;
using common::testing::run_in_child;

namespace {

// Every test here gets a fresh folder, saves into it through `common::write_file_atomic`, then
// looks at the outcome, the file and what else lies in the folder. Faults the machine won't
// produce on demand come from a `SaveProbe`; faults that need other rights or a mount run in a
// child process, whose answer comes back as a string.
class Save : public ::testing::Test {
  protected:
    void SetUp() override {
        ::chmod(dir.c_str(), 0755);  // the ordinary users of the tests pass through it
    }
    // Files in `folder` (the save's temporaries are hidden, so they count too).
    static long entries(const fs::path& folder) {
        // The iterator leaves out "." and ".." and does not go down into subfolders, so a
        // subfolder counts as one entry. A temporary left behind by a save shows as one entry too
        // many.
        return std::distance(fs::directory_iterator(folder), fs::directory_iterator{});
    }
    // Has to stand before `dir`: members are initialised in the order of declaration, and `dir`
    // copies the path this one has made.
    common::testing::TempFolder folder{"tarvo_save"};
    const fs::path dir = folder.path();
};

// Makes a file, or rewrites an existing one in place: then its inode, owner and extended
// attributes stay, which matters where a test calls this again on a file already saved. The mode
// is set by chmod, so the umask has no say in it.
void put(const fs::path& file, const std::string& bytes, mode_t mode = 0644) {
    // The unnamed stream is closed at the end of this statement, so the bytes are written before
    // chmod may take the write right away, as with mode 0444.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    ::chmod(file.c_str(), mode);
}

// Uses lstat, so for a symbolic link the answer is about the link and not the file it names. If
// the call fails, the zeros set at the start are returned.
struct stat info_of(const fs::path& file) {
    struct stat info {};
    ::lstat(file.c_str(), &info);
    return info;
}

std::optional<std::string> attribute(const fs::path& file, const char* name) {
    // Room for 4096 bytes; a longer value makes lgetxattr fail and would look like a missing
    // attribute. An attribute that exists but is empty gives an empty string, not nullopt.
    std::string value(4096, '\0');
    const ssize_t n = ::lgetxattr(file.c_str(), name, value.data(), value.size());
    if (n < 0) {
        return std::nullopt;
    }
    value.resize(static_cast<std::size_t>(n));
    return value;
}

// An access list in the kernel's attribute layout: version 2, then (tag, rights, id) entries,
// little-endian; the entries without an id carry 0xFFFFFFFF.
struct AclEntry {
    // The field order and widths are those of the packed entry: 2 + 2 + 4 bytes. `rights` is the
    // usual sum of 4 for read, 2 for write and 1 for execute.
    std::uint16_t tag;
    std::uint16_t rights;
    std::uint32_t id;
};
// The kernel accepts a list only with its entries in ascending order of kind, so the lists below
// go owner, named user, owning group, mask, others. A list with a named user must have a mask,
// which caps the named users and the owning group.
constexpr std::uint16_t kOwner = 0x01, kUser = 0x02, kOwningGroup = 0x04, kMask = 0x10,
                        kOthers = 0x20;
constexpr std::uint32_t kNoId = 0xFFFFFFFF;

// Packs a list into attribute bytes: four for the version, then eight for each entry, so the
// five-entry lists below take 44. An entry {kUser, 6, 64000} becomes 02 00 06 00 00 FA 00 00. The
// result is compared byte for byte with what a save leaves, so the order of entries counts.
std::string acl_bytes(const std::vector<AclEntry>& entries) {
    std::string bytes = {2, 0, 0, 0};
    for (const AclEntry& e : entries) {
        // Shifting out one byte at a time, lowest first, gives the same bytes whatever the byte
        // order of the machine; the cast keeps the low eight bits.
        for (int i = 0; i < 2; ++i)
            bytes += static_cast<char>(e.tag >> (8 * i));
        for (int i = 0; i < 2; ++i)
            bytes += static_cast<char>(e.rights >> (8 * i));
        for (int i = 0; i < 4; ++i)
            bytes += static_cast<char>(e.id >> (8 * i));
    }
    return bytes;
}

// Sets an attribute, or says why the machine cannot.
std::string set_attribute(const fs::path& file, const char* name, const std::string& value) {
    // Flags of 0 create the attribute or replace its value. An empty answer means success; callers
    // turn the other answer into a skip or leave out the checks that depend on the attribute.
    if (::lsetxattr(file.c_str(), name, value.data(), value.size(), 0) != 0) {
        return std::string("cannot set ") + name + " here: " + std::strerror(errno);
    }
    return {};
}

// ---- What a designer reads ----

// Each reason a save can give, made by a fault at the step where the system would report it.
struct Fault {
    // The probe makes the save fail at `step` with the errno value `error`; `failure` and `reason`
    // are what the save must then report.
    SaveStep step;
    int error;
    WriteFailure failure;
    std::string reason;  // the words after "Причина: ", "%" for the folder's name
};

// Puts the folder's name in place of the first "%". Reasons without one come back unchanged, so
// both loops can pass every row through here.
std::string with_folder(std::string words, const std::string& folder) {
    const auto at = words.find('%');
    return at == std::string::npos ? words : words.replace(at, 1, folder);
}

// Step and error are paired because the same errno means different things at different steps:
// EPERM while attributes are carried is `AttributesNotCarried`, at the rename it is
// `NoRightToFile`. EMFILE stands for errors without words of their own; the 24 in its text is its
// number on Linux.
const std::vector<Fault>& faults() {
    static const std::vector<Fault> all = {
        {SaveStep::CreateTemporary, EACCES, WriteFailure::NoRightInFolder,
         "нет права на запись в папку «%»"},
        {SaveStep::CreateTemporary, ENOENT, WriteFailure::FolderMissing,
         "папки «%» нет (она удалена или переименована)"},
        {SaveStep::CreateTemporary, EROFS, WriteFailure::ReadOnlyDisk,
         "диск, на котором лежит файл, открыт только для чтения"},
        {SaveStep::CreateTemporary, ENAMETOOLONG, WriteFailure::NameTooLong,
         "имя файла или путь к нему слишком длинные"},
        {SaveStep::CreateTemporary, EMFILE, WriteFailure::Other,
         "непредвиденная ошибка системы (код 24)"},
        {SaveStep::Write, ENOSPC, WriteFailure::DiskFull, "на диске нет свободного места"},
        {SaveStep::Write, EDQUOT, WriteFailure::QuotaExceeded,
         "исчерпана дисковая квота: место, отведённое пользователю на диске, занято"},
        {SaveStep::Write, EFBIG, WriteFailure::FileTooLarge,
         "файл больше, чем система позволяет записать"},
        {SaveStep::SyncFile, EIO, WriteFailure::DeviceError,
         "сбой диска при записи (ошибка ввода-вывода)"},
        {SaveStep::CarryAttributes, EPERM, WriteFailure::AttributesNotCarried,
         "не удалось перенести на новый файл список прав доступа и расширенные атрибуты прежнего "
         "файла, а без них файл стал бы доступен тем, кому прежний был закрыт"},
        {SaveStep::Rename, EPERM, WriteFailure::NoRightToFile, "нет права на запись в этот файл"},
        {SaveStep::Rename, EISDIR, WriteFailure::NotRegularFile,
         "под этим именем на диске не обычный файл, а папка или устройство"},
    };
    return all;
}

// One file serves all rows: each failed save must leave it as it was, so the next row starts from
// the same state. The single entry at the end of a row shows that the temporary was removed as
// well.
TEST_F(Save, EveryFailureSaysWhichFileWhyAndThatTheOldFileStayed) {
    const fs::path file = dir / "OPTZNACH.txt";
    put(file, "old\r\n");
    for (const Fault& fault : faults()) {
        SCOPED_TRACE(fault.reason);
        common::WriteOutcome outcome;
        {
            // The probe is set for the whole process, so its block ends right after the save and
            // the checks run without it.
            common::testing::SaveProbe probe(fault.step, fault.error);
            outcome = common::write_file_atomic(file, "new\r\n");
        }
        EXPECT_EQ(outcome.failure, fault.failure);
        EXPECT_EQ(outcome.old_file, OldFile::Unchanged);
        EXPECT_EQ(common::save_failure_text(outcome),
                  "Не удалось записать файл «" + file.string() +
                      "».\nПричина: " + with_folder(fault.reason, dir.string()) +
                      ".\nПрежний файл оставлен без изменений.");
        EXPECT_EQ(common::read_file(file), "old\r\n");
        EXPECT_EQ(entries(dir), 1);
    }
}

// The same faults with no file under the name. `old_file` must be `None`, and the message must end
// after the reason, without the sentence about the old file.
TEST_F(Save, AFailedFirstSaveSaysNothingOfAnOldFile) {
    const fs::path file = dir / "znach2.txt";
    for (const Fault& fault : faults()) {
        SCOPED_TRACE(fault.reason);
        common::WriteOutcome outcome;
        {
            common::testing::SaveProbe probe(fault.step, fault.error);
            outcome = common::write_file_atomic(file, "new\r\n");
        }
        EXPECT_EQ(outcome.old_file, OldFile::None);
        // A new file takes no old file's protection, so that step cannot fail.
        if (fault.step != SaveStep::CarryAttributes) {
            EXPECT_EQ(outcome.failure, fault.failure);
            // The second argument is what separates the lines of the message, here "\r" where the
            // other calls get "\n" by default.
            EXPECT_EQ(common::save_failure_text(outcome, "\r"),
                      "Не удалось записать файл «" + file.string() +
                          "».\rПричина: " + with_folder(fault.reason, dir.string()) + ".");
        }
        // With a fault set for `CarryAttributes` the save goes through, as that step isn't
        // reached, and leaves its one file; the other faults leave the folder empty.
        EXPECT_EQ(entries(dir), fault.step == SaveStep::CarryAttributes ? 1 : 0);
        // Takes away the file of the row that succeeds, or the next row would find an old file.
        // For the other rows there is nothing to remove, which `fs::remove` accepts without an
        // error.
        fs::remove(file);
    }
}

// A fault after the rename differs from the earlier ones: the name already leads to the new file,
// so the outcome can't promise that the old one stayed.
TEST_F(Save, TheFolderIsSyncedAfterTheRenameAndAFailureThereIsAFailedSave) {
    const fs::path file = dir / "settings.cad";
    put(file, "old\r\n");
    bool folder_synced = false;
    common::WriteOutcome outcome;
    {
        common::testing::SaveProbe probe([&](SaveStep step, int fd) {
            if (step != SaveStep::SyncFolder) {
                // Zero lets the step go on as usual; a nonzero return is taken as the step's
                // errno.
                return 0;
            }
            struct stat seen {};
            ::fstat(fd, &seen);
            // The descriptor given at this step must be that of the folder holding the file. It
            // has no name to compare, so the inode numbers are compared.
            folder_synced = seen.st_ino == info_of(dir).st_ino;
            // By now the new file stands under the name.
            EXPECT_EQ(common::read_file(file), "new\r\n");
            return EIO;
        });
        outcome = common::write_file_atomic(file, "new\r\n");
    }
    EXPECT_TRUE(folder_synced);
    EXPECT_EQ(outcome.failure, WriteFailure::DeviceError);
    // EIO gives the same `DeviceError` here as at `SyncFile`; `old_file` is what tells the two
    // apart, and it chooses the closing sentence of the message.
    EXPECT_EQ(outcome.old_file, OldFile::MaybeReplaced);
    EXPECT_EQ(common::save_failure_text(outcome),
              "Не удалось записать файл «" + file.string() +
                  "».\nПричина: сбой диска при записи (ошибка ввода-вывода).\nНовое содержимое, "
                  "возможно, уже записано в файл, но система не подтвердила, что оно сохранено "
                  "на диске.");
    EXPECT_EQ(entries(dir), 1);
}

// Here no probe is used: the file system itself produces each refusal, which checks that real
// conditions lead to the same reasons as the injected ones.
TEST_F(Save, ReasonsTheSystemGivesOfItself) {
    // A missing folder, with no old file to speak of.
    const common::WriteOutcome missing =
        common::write_file_atomic(dir / "absent" / "n_znach.txt", "x");
    EXPECT_EQ(common::save_failure_text(missing),
              "Не удалось записать файл «" + (dir / "absent" / "n_znach.txt").string() +
                  "».\nПричина: папки «" + (dir / "absent").string() +
                  "» нет (она удалена или переименована).");

    // A name that is a folder or a FIFO; the FIFO is never opened.
    fs::create_directory(dir / "znach2.txt");
    EXPECT_EQ(common::write_file_atomic(dir / "znach2.txt", "x").failure,
              WriteFailure::NotRegularFile);
    {
        common::testing::Fifo fifo(dir / "log.txt");
        ASSERT_TRUE(fifo.made());
        const common::WriteOutcome outcome = common::write_file_atomic(dir / "log.txt", "x");
        EXPECT_EQ(outcome.failure, WriteFailure::NotRegularFile);
        EXPECT_EQ(outcome.old_file, OldFile::None);
        EXPECT_FALSE(fifo.waited_on());
    }

    // A made read-only file, whoever saves it.
    put(dir / "settings.cad", "old\r\n", 0444);
    const common::WriteOutcome read_only = common::write_file_atomic(dir / "settings.cad", "x");
    EXPECT_EQ(common::save_failure_reason(read_only), "файл защищён от записи (только для чтения)");
    EXPECT_EQ(read_only.old_file, OldFile::Unchanged);

    // A link naming itself can't be followed to any file, so there is no target to save into.
    fs::create_symlink("loop.txt", dir / "loop.txt");
    EXPECT_EQ(common::write_file_atomic(dir / "loop.txt", "x").failure, WriteFailure::LinkUnusable);
    // A name of 300 characters is longer than the 255 bytes that Linux file systems commonly
    // allow.
    EXPECT_EQ(common::write_file_atomic(dir / std::string(300, 'a'), "x").failure,
              WriteFailure::NameTooLong);
    {
        // The text has 14 bytes against a limit of 4. With SIGXFSZ ignored, the write comes back
        // with EFBIG instead of the signal ending the test program. The old limit returns when the
        // block ends.
        common::testing::FileSizeLimit limit(4);
        EXPECT_EQ(common::write_file_atomic(dir / "big.txt", "more than four").failure,
                  WriteFailure::FileTooLarge);
    }
    // What remains is the folder "znach2.txt", the read-only "settings.cad" and the link
    // "loop.txt". Neither the FIFO nor a part of "big.txt" is left.
    EXPECT_EQ(entries(dir), 3);
}

TEST_F(Save, TheProgramsFolderRemovedUnderIt) {
    const fs::path run = dir / "RUN";
    fs::create_directory(run);
    // Taken before the folder goes: once the working directory has been removed, asking for its
    // path fails.
    const fs::path before = fs::current_path();
    fs::current_path(run);
    // Linux lets an empty folder be removed while a process stands in it. Relative names then lead
    // nowhere, and nothing new can be made there.
    fs::remove(run);
    const common::WriteOutcome outcome = common::write_file_atomic("OPTZNACH.txt", "x");
    // Restored before the checks, so that later tests don't run from a folder that no longer
    // exists. The name saved had no folder part, which is why the expected message speaks of the
    // folder without naming it.
    fs::current_path(before);
    EXPECT_EQ(common::save_failure_text(outcome),
              "Не удалось записать файл «OPTZNACH.txt».\nПричина: папки, в которой должен лежать "
              "файл, нет (она удалена или переименована).");
}

TEST_F(Save, AFullDiskAndAReadOnlyDisk) {
    const fs::path mounted = dir / "disk";
    fs::create_directory(mounted);
    // The mount is made in a child so that the test process keeps its own view of the file system.
    // The child gathers its findings into one string, with "|" between them, and the parent does
    // the judging, as a failed expectation inside the child would not count in the parent.
    const std::string answer = run_in_child([&]() -> std::string {
        std::string refused = common::testing::mount_private_tmpfs(mounted, "size=64k");
        if (!refused.empty()) {
            return refused;
        }
        const fs::path file = mounted / "znach2.txt";
        put(file, "old\r\n");
        std::string report;
        // One mebibyte against a 64 KiB disk: sixteen times what fits, so the write must run out
        // of space.
        const common::WriteOutcome full =
            common::write_file_atomic(file, std::string(1 << 20, 'x'));
        // The old bytes and the count of one entry are read right after the failure: the old file
        // is whole and the partly written temporary no longer takes up space.
        report += common::save_failure_text(full) + "|" + *common::read_file(file) + "|" +
                  std::to_string(entries(mounted)) + "|";
        // Must follow `put` and the full-disk save, which both need to write. The file made above
        // stays on the disk for the next save to meet.
        if (::mount(nullptr, mounted.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0) {
            return std::string(kSkip) + "cannot make the tmpfs read-only";
        }
        // First a file that exists, then a new name: a read-only disk must give the same reason
        // for both, and the second message must not mention an old file.
        report += common::save_failure_reason(common::write_file_atomic(file, "x")) + "|";
        report += common::save_failure_text(common::write_file_atomic(mounted / "new.txt", "x"));
        return report;
    });
    // `rfind` with position 0 looks at the start of the string alone, so this asks whether the
    // answer begins with the skip mark.
    if (answer.rfind(kSkip, 0) == 0) {
        GTEST_SKIP() << answer;
    }
    const std::string file = (mounted / "znach2.txt").string();
    EXPECT_EQ(answer, "Не удалось записать файл «" + file +
                          "».\nПричина: на диске нет свободного места.\nПрежний файл оставлен без "
                          "изменений.|old\r\n|1|диск, на котором лежит файл, открыт только для "
                          "чтения|Не удалось записать файл «" +
                          (mounted / "new.txt").string() +
                          "».\nПричина: диск, на котором лежит файл, открыт только для чтения.");
}

// ---- An ordinary user on a shared machine ----

struct Users {
    // The order of these members matters: `other` is sought from `saver + 1` and `shared_group`
    // from `own_group + 1`, so the first of each pair must already have its value.
    uid_t saver = common::testing::unused_uid(64000);
    uid_t other = common::testing::unused_uid(saver + 1);
    gid_t own_group = common::testing::unused_gid(64000);
    gid_t shared_group = common::testing::unused_gid(own_group + 1);
};

// The saver's save of `file` as an ordinary user with the groups given: the failure's reason, or
// "saved".
std::string save_as(const Users& users, const fs::path& file, const std::vector<gid_t>& groups) {
    // Done in a child because a process that has given up root can't take it back, while the test
    // still needs root for chown and for the next user. A refusal from `become_user` is returned
    // as it stands, so callers test for `kSkip` first.
    return run_in_child([&]() -> std::string {
        const std::string refused =
            common::testing::become_user(users.saver, users.own_group, groups);
        if (!refused.empty()) {
            return refused;
        }
        const common::WriteOutcome outcome = common::write_file_atomic(file, "new\r\n");
        return outcome.ok() ? "saved" : common::save_failure_reason(outcome);
    });
}

// Three ways rights can stop an ordinary user: the file itself, the folder, and the sticky bit.
// Each must have its own reason, since each needs a different remedy.
TEST_F(Save, ReasonsOfRights) {
    const Users users;
    const fs::path shared = dir / "shared";
    fs::create_directory(shared);
    ::chmod(shared.c_str(), 0777);
    // The folder is open to all, so its rights alone would let the saver rename a new file over
    // this one. The save must still respect that the file is not the saver's to write.
    put(shared / "settings.cad", "old\r\n", 0644);  // root's, not the saver's to write
    // The first answer also shows whether the machine lets a process become another user; the
    // calls after it rely on that and don't ask again.
    std::string answer = save_as(users, shared / "settings.cad", {});
    if (answer.rfind(kSkip, 0) == 0) {
        GTEST_SKIP() << answer;
    }
    EXPECT_EQ(answer, "нет права на запись в этот файл");

    // A folder the saver may not write in, with and without a file the saver could write.
    const fs::path closed = dir / "closed";
    fs::create_directory(closed);
    ::chmod(closed.c_str(), 0755);
    EXPECT_EQ(save_as(users, closed / "new.txt", {}),
              "нет права на запись в папку «" + closed.string() + "»");
    // Anyone may write to this file, but a save makes its temporary in the folder, so the folder's
    // rights decide.
    put(closed / "open.txt", "old\r\n", 0666);
    EXPECT_EQ(save_as(users, closed / "open.txt", {}),
              "нет права на запись в папку «" + closed.string() + "»");

    // A folder like /tmp, where only a file's owner may replace it.
    const fs::path sticky = dir / "sticky";
    fs::create_directory(sticky);
    ::chmod(sticky.c_str(), 01777);
    // Here both the file and the folder can be written and the temporary can be made. What fails
    // is the rename over root's file, which the sticky bit forbids to others.
    put(sticky / "open.txt", "old\r\n", 0666);
    EXPECT_EQ(save_as(users, sticky / "open.txt", {}),
              "в папке «" + sticky.string() + "» заменить этот файл может только его владелец");

    for (const fs::path& kept :
         {shared / "settings.cad", closed / "open.txt", sticky / "open.txt"}) {
        EXPECT_EQ(common::read_file(kept), "old\r\n") << kept;
    }
    EXPECT_EQ(entries(shared), 1);
    EXPECT_EQ(entries(sticky), 1);
}

TEST_F(Save, AFolderThatCannotBeListedStillTakesTheFileAndIsSynced) {
    const Users users;
    // Without the read right the folder can't be opened for listing, yet files can be made and
    // renamed in it. The save must find a way to sync it all the same.
    const fs::path drop = dir / "drop";
    fs::create_directory(drop);
    ::chmod(drop.c_str(), 0333);  // write and pass through, no listing
    const std::string answer = run_in_child([&]() -> std::string {
        const std::string refused = common::testing::become_user(users.saver, users.own_group, {});
        if (!refused.empty()) {
            return refused;
        }
        bool synced = false;
        common::testing::SaveProbe probe([&](SaveStep step, int) {
            synced = synced || step == SaveStep::SyncFolder;
            return 0;
        });
        const common::WriteOutcome outcome = common::write_file_atomic(drop / "znach2.txt", "x");
        // Without the sync the answer is something other than "saved" even if the file was
        // written, so a step left out silently fails the test.
        return outcome.ok() && synced ? "saved" : common::save_failure_reason(outcome);
    });
    if (answer.rfind(kSkip, 0) == 0) {
        GTEST_SKIP() << answer;
    }
    EXPECT_EQ(answer, "saved");
    EXPECT_EQ(common::read_file(drop / "znach2.txt"), "x");
}

TEST_F(Save, TheGroupStaysWheneverTheSaverMayGiveIt) {
    const Users users;
    const fs::path shared = dir / "shared";
    fs::create_directory(shared);
    ::chmod(shared.c_str(), 0777);
    const fs::path file = shared / "OPTZNACH.txt";

    // A member of the file's group, not its owner: the group stays, the owner becomes the saver.
    put(file, "old\r\n", 0664);
    // Each case sets owner and group anew, since the save before it left a new file belonging to
    // the saver. Giving a file to another user takes root, so it happens here and not in the
    // child.
    ASSERT_EQ(::chown(file.c_str(), users.other, users.shared_group), 0);
    const std::string answer = save_as(users, file, {users.shared_group});
    if (answer.rfind(kSkip, 0) == 0) {
        GTEST_SKIP() << answer;
    }
    ASSERT_EQ(answer, "saved");
    EXPECT_EQ(info_of(file).st_gid, users.shared_group);
    EXPECT_EQ(info_of(file).st_uid, users.saver);
    EXPECT_EQ(info_of(file).st_mode & 07777, 0664u);

    // No member: the saver's own group takes the file and gets no more than others had.
    put(file, "old\r\n", 0662);
    ASSERT_EQ(::chown(file.c_str(), users.other, users.shared_group), 0);
    ASSERT_EQ(save_as(users, file, {}), "saved");
    EXPECT_EQ(info_of(file).st_gid, users.own_group);
    // From 0662: the group had 6 and others 2. The new group is a different set of people, who
    // were "others" until now, so its digit becomes 6 & 2 = 2. Keeping 6 would let them read what
    // they could not read before.
    EXPECT_EQ(info_of(file).st_mode & 07777, 0622u);
    EXPECT_EQ(common::read_file(file), "new\r\n");

    // The same through an access list that names the saver: the list's owning-group entry is cut
    // to what others may, the saver's own entry and the mask stay.
    put(file, "old\r\n", 0640);
    ASSERT_EQ(::chown(file.c_str(), users.other, users.shared_group), 0);
    // Where the file system has no access lists, this case is passed over and the rest of the test
    // goes on.
    if (set_attribute(file, common::kAccessListAttribute,
                      acl_bytes({{kOwner, 6, kNoId},
                                 {kUser, 6, users.saver},
                                 {kOwningGroup, 6, kNoId},
                                 {kMask, 6, kNoId},
                                 {kOthers, 4, kNoId}}))
            .empty()) {
        ASSERT_EQ(save_as(users, file, {}), "saved");
        EXPECT_EQ(info_of(file).st_gid, users.own_group);
        EXPECT_EQ(attribute(file, common::kAccessListAttribute),
                  acl_bytes({{kOwner, 6, kNoId},
                             {kUser, 6, users.saver},
                             {kOwningGroup, 4, kNoId},
                             {kMask, 6, kNoId},
                             {kOthers, 4, kNoId}}));
        // With an access list the middle digit of the mode shows the mask, here 6, and not the
        // owning group's entry, which was cut to 6 & 4 = 4. So 0664 doesn't mean that the group
        // may write.
        EXPECT_EQ(info_of(file).st_mode & 07777, 0664u);
    }

    // Root gives owner and group both.
    put(file, "old\r\n", 0640);
    // `put` rewrote the file in place, so a list set in the case above is still on it. On such a
    // file chmod 0640 changes the mask and the entry for others, which is how the mode can read
    // 0640 with the list there.
    ASSERT_EQ(::chown(file.c_str(), users.other, users.shared_group), 0);
    ASSERT_TRUE(common::write_file_atomic(file, "new\r\n").ok());
    EXPECT_EQ(info_of(file).st_uid, users.other);
    EXPECT_EQ(info_of(file).st_gid, users.shared_group);
    EXPECT_EQ(info_of(file).st_mode & 07777, 0640u);
}

// ---- Attributes, access lists and special bits ----

TEST_F(Save, AttributesAndTheAccessListStayAndNoRightIsWidened) {
    const Users users;
    const fs::path file = dir / "default.par";
    put(file, "old\r\n", 0600);
    // A named user may read and write, the owning group may not; the mask makes the group bits rw.
    const std::string acl = acl_bytes({{kOwner, 6, kNoId},
                                       {kUser, 6, users.saver},
                                       {kOwningGroup, 0, kNoId},
                                       {kMask, 6, kNoId},
                                       {kOthers, 4, kNoId}});
    // Attributes and lists depend on the file system, so the first one refused ends the test as
    // skipped.
    std::string refused = set_attribute(file, "user.note", "проверено");
    if (refused.empty()) {
        refused = set_attribute(file, common::kAccessListAttribute, acl);
    }
    if (!refused.empty()) {
        GTEST_SKIP() << refused;
    }
    // Setting the list has turned 0600 into 0664: the middle digit is the mask and the last the
    // entry for others. A save that copied this mode but lost the list would give the owning group
    // read and write, though its entry grants nothing.
    ASSERT_EQ(info_of(file).st_mode & 07777, 0664u);

    ASSERT_TRUE(common::write_file_atomic(file, "new\r\n").ok());
    EXPECT_EQ(common::read_file(file), "new\r\n");
    EXPECT_EQ(attribute(file, "user.note"), "проверено");
    EXPECT_EQ(attribute(file, common::kAccessListAttribute), acl);
    EXPECT_EQ(info_of(file).st_mode & 07777, 0664u);

    // One that cannot be read cannot be carried: the save is refused, the old file stays.
    const fs::path open = dir / "open";
    fs::create_directory(open);
    ::chmod(open.c_str(), 0777);
    // The saver counts as one of the others here: 2 allows writing the file, but reading a "user."
    // attribute takes the read right.
    put(open / "default.bd", "old\r\n", 0602);  // others may write but not read
    // Must succeed, as the same kind of attribute was set on this file system above.
    ASSERT_TRUE(set_attribute(open / "default.bd", "user.note", "x").empty());
    const std::string answer = save_as(users, open / "default.bd", {});
    if (answer.rfind(kSkip, 0) == 0) {
        GTEST_SKIP() << answer;
    }
    EXPECT_EQ(answer,
              "не удалось перенести на новый файл список прав доступа и расширенные атрибуты "
              "прежнего файла, а без них файл стал бы доступен тем, кому прежний был закрыт");
    EXPECT_EQ(common::read_file(open / "default.bd"), "old\r\n");
    EXPECT_EQ(attribute(open / "default.bd", "user.note"), "x");
    // The save gives up after its temporary could have been made, so the folder is checked for
    // leftovers too.
    EXPECT_EQ(entries(open), 1);
}

TEST_F(Save, AFolderDefaultListGrantsNothingTheOldFileDenied) {
    const Users users;
    const std::string inherited = acl_bytes({{kOwner, 7, kNoId},
                                             {kUser, 6, users.saver},
                                             {kOwningGroup, 5, kNoId},
                                             {kMask, 7, kNoId},
                                             {kOthers, 5, kNoId}});
    // A default list on a folder is copied to files made in it, and so reaches the save's
    // temporary as well. The save has to take it off again when the old file had none.
    const std::string refused = set_attribute(dir, "system.posix_acl_default", inherited);
    if (!refused.empty()) {
        GTEST_SKIP() << refused;
    }
    // A replaced file without a list of its own gets none.
    const fs::path file = dir / "settings.cad";
    // The file itself inherits the list on being made, so the list is removed next, leaving an old
    // file with plain mode 0640.
    put(file, "old\r\n", 0640);
    ::lremovexattr(file.c_str(), common::kAccessListAttribute);
    ASSERT_TRUE(common::write_file_atomic(file, "new\r\n").ok());
    EXPECT_EQ(attribute(file, common::kAccessListAttribute), std::nullopt);
    EXPECT_EQ(info_of(file).st_mode & 07777, 0640u);

    // A new file takes the folder's list as a file made by any program would: the rights a
    // program asks for (rw for all) cut by the list, the umask not applied.
    const fs::path made = dir / "n_znach.txt";
    ASSERT_TRUE(common::write_file_atomic(made, "x").ok());
    // The inherited list cut by 0666: owner 7 & 6 = 6, mask 7 & 6 = 6, others 5 & 6 = 4. The named
    // user's 6 and the owning group's 5 stay as inherited, as the mask limits them: the group's 5
    // comes down to 4 in effect.
    EXPECT_EQ(attribute(made, common::kAccessListAttribute), acl_bytes({{kOwner, 6, kNoId},
                                                                        {kUser, 6, users.saver},
                                                                        {kOwningGroup, 5, kNoId},
                                                                        {kMask, 6, kNoId},
                                                                        {kOthers, 4, kNoId}}));
    EXPECT_EQ(info_of(made).st_mode & 07777, 0664u);
}

TEST_F(Save, SpecialBitsAndAFileCapabilityAreDroppedAndTheTemporaryIsCloseOnExec) {
    const fs::path file = dir / "tool";
    put(file, "old\r\n", 0755);
    ::chmod(file.c_str(), 06755);
    // A capability set, version 2: the revision word, then permitted and inheritable sets.
    std::string capability = {0, 0, 0, 2};
    // The lengths are given because the bytes contain NULs, at which a plain literal would end.
    // Together with the first word this makes the 20 bytes of a version 2 value.
    capability += std::string("\x00\x04\x00\x00", 4) + std::string(12, '\0');  // CAP_NET_BIND
    // Setting this attribute needs privilege and a file system that supports it, so the result is
    // kept and the check below is made only where it worked.
    const bool has_capability = ::lsetxattr(file.c_str(), "security.capability", capability.data(),
                                            capability.size(), 0) == 0;
    bool close_on_exec = false;
    {
        common::testing::SaveProbe probe([&](SaveStep step, int fd) {
            // At the write step the descriptor is that of the open temporary. The flag is looked
            // at here because the descriptor is not within reach once the save returns.
            if (step == SaveStep::Write) {
                close_on_exec = (::fcntl(fd, F_GETFD) & FD_CLOEXEC) != 0;
            }
            return 0;
        });
        ASSERT_TRUE(common::write_file_atomic(file, "new\r\n").ok());
    }
    EXPECT_TRUE(close_on_exec);
    // From 06755 the set-user-ID and set-group-ID bits are gone and the ordinary rights stay.
    EXPECT_EQ(info_of(file).st_mode & 07777, 0755u);
    if (has_capability) {
        EXPECT_EQ(attribute(file, "security.capability"), std::nullopt);
    }
}

// Without the system's random numbers each try still takes a name of its own: saves in quick
// succession take different temporaries, and a save whose name another file holds goes on.
TEST_F(Save, WithoutRandomNumbersEveryTryTakesANameOfItsOwn) {
    const fs::path file = dir / "settings.cad";
    put(file, "old\r\n");
    std::vector<std::string> temporaries;
    // Stays in force for the whole test and does two things: it refuses random numbers with
    // ENOSYS, and at each write step it notes the names beginning with ".tarvo" in the folder. The
    // step comes after the temporary is made, so its name is among them.
    common::testing::SaveProbe probe([&](SaveStep step, int) {
        if (step == SaveStep::Write) {
            for (const auto& entry : fs::directory_iterator(dir)) {
                if (entry.path().filename().string().rfind(".tarvo", 0) == 0) {
                    temporaries.push_back(entry.path().filename().string());
                }
            }
        }
        return step == SaveStep::RandomName ? ENOSYS : 0;
    });
    for (int save = 0; save < 3; ++save) {
        ASSERT_TRUE(common::write_file_atomic(file, "new\r\n").ok());
    }
    ASSERT_EQ(temporaries.size(), 3u);
    EXPECT_NE(temporaries[0], temporaries[1]);
    EXPECT_NE(temporaries[1], temporaries[2]);
    EXPECT_NE(temporaries[0], temporaries[2]);
    // The three tries were counted one after another, so the next two names are known: another
    // program holding them makes the save step past both, and neither file is touched.
    const auto next = [](std::string name) {
        // Adds one to the name read as a base 62 number whose lowest digit comes first, right
        // after ".tarvo". A "9" turns to "A" and carries on: ".tarvo9AB" becomes ".tarvoABB",
        // while ".tarvoAAB" becomes ".tarvoBAB" and stops at once.
        static const std::string letters =
            "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
        for (std::size_t i = std::string(".tarvo").size(); i < name.size(); ++i) {
            const std::size_t digit = letters.find(name[i]);
            name[i] = letters[(digit + 1) % letters.size()];
            if (digit + 1 < letters.size()) {
                break;
            }
        }
        return name;
    };
    // Worked out from the last name used, so no other save may come between the three above and
    // the one below, or the files would hold names already passed.
    const std::vector<std::string> taken{next(temporaries[2]), next(next(temporaries[2]))};
    for (const std::string& name : taken) {
        put(dir / name, "another program's\r\n");
    }
    // Leaves the list to the last save alone, so the count below is of its one look at the folder.
    temporaries.clear();
    const common::WriteOutcome outcome = common::write_file_atomic(file, "last\r\n");
    EXPECT_TRUE(outcome.ok()) << common::save_failure_text(outcome);
    EXPECT_EQ(common::read_file(file), "last\r\n");
    for (const std::string& name : taken) {
        EXPECT_EQ(common::read_file(dir / name), "another program's\r\n");
    }
    ASSERT_EQ(temporaries.size(), 3u);  // both taken names and the one the save wrote
    // The saved file and the two taken names; the save's own temporary has become the file.
    EXPECT_EQ(entries(dir), 3);
}

// ---- Links ----

TEST_F(Save, AFileWithHardLinksGetsANewFileUnderTheSavedNameOnly) {
    const fs::path file = dir / "znach2.txt";
    const fs::path other = dir / "copy.txt";
    put(file, "old\r\n", 0640);
    fs::create_hard_link(file, other);
    // Noted before the save, as the inode number is what tells a replaced file from one rewritten
    // in place.
    const ino_t old_inode = info_of(file).st_ino;

    ASSERT_TRUE(common::write_file_atomic(file, "new\r\n").ok());
    EXPECT_EQ(common::read_file(file), "new\r\n");
    EXPECT_NE(info_of(file).st_ino, old_inode);
    // The rename took the saved name away from the old inode, so each of the two files now has one
    // name.
    EXPECT_EQ(info_of(file).st_nlink, 1u);
    EXPECT_EQ(info_of(file).st_mode & 07777, 0640u);
    // The other name still holds the old file, bytes and all.
    EXPECT_EQ(common::read_file(other), "old\r\n");
    EXPECT_EQ(info_of(other).st_ino, old_inode);
    EXPECT_EQ(info_of(other).st_nlink, 1u);
}

TEST_F(Save, ALinkStaysALinkAndTheFileItNamesIsSavedInItsOwnFolder) {
    const fs::path elsewhere = dir / "elsewhere";
    fs::create_directory(elsewhere);
    const fs::path target = elsewhere / "settings.cad";
    put(target, "old\r\n", 0604);
    // "user." attributes aren't available everywhere; without them the rest of the test still
    // holds, so only the later check depends on this.
    const bool noted = set_attribute(target, "user.note", "x").empty();
    // The relative target is resolved from the folder the link lies in, not from the working
    // directory, and the save has to follow it the same way.
    fs::create_symlink("elsewhere/settings.cad", dir / "settings.cad");

    ino_t synced = 0;
    {
        common::testing::SaveProbe probe([&](SaveStep step, int fd) {
            struct stat seen {};
            // Records which folder the save syncs. The rename happens in the target's folder, so
            // syncing the link's folder would not secure it.
            if (step == SaveStep::SyncFolder && ::fstat(fd, &seen) == 0) {
                synced = seen.st_ino;
            }
            return 0;
        });
        ASSERT_TRUE(common::write_file_atomic(dir / "settings.cad", "new\r\n").ok());
    }
    EXPECT_TRUE(fs::is_symlink(dir / "settings.cad"));
    EXPECT_EQ(fs::read_symlink(dir / "settings.cad"), "elsewhere/settings.cad");
    EXPECT_EQ(common::read_file(target), "new\r\n");
    EXPECT_EQ(info_of(target).st_mode & 07777, 0604u);
    if (noted) {
        EXPECT_EQ(attribute(target, "user.note"), "x");
    }
    EXPECT_EQ(synced, info_of(elsewhere).st_ino);
    // The link and the folder "elsewhere": no temporary was left beside the link.
    EXPECT_EQ(entries(dir), 2);
    EXPECT_EQ(entries(elsewhere), 1);

    // A failure names the file written and the link that led there.
    ::chmod(target.c_str(), 0444);
    EXPECT_EQ(common::save_failure_text(common::write_file_atomic(dir / "settings.cad", "x")),
              "Не удалось записать файл «" + target.string() + "» (на него указывает ссылка «" +
                  (dir / "settings.cad").string() +
                  "»).\nПричина: файл защищён от записи (только для чтения).\nПрежний файл "
                  "оставлен без изменений.");
}

}  // namespace
