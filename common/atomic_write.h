#pragma once
// The one way the programs save a file: the new bytes go to a temporary file beside the old one,
// which takes the old file's protection and then replaces it in one rename, so a reader or a power
// cut finds the old file or the new one, never a part.

#include <filesystem>
#include <functional>
#include <string_view>

namespace common {

// Why a save failed, in the terms a designer can act on (save_failure_text.h words each one).
enum class WriteFailure {
    None,
    LinkUnusable,          // a symbolic link on the way loops or cannot be read
    NameTooLong,           // the name or its path is longer than the system takes
    NotRegularFile,        // the name belongs to a folder, device or other special file
    FileReadOnly,          // the file's own write bit is off
    NoRightToFile,         // this user may not write the file
    OnlyOwnerMayReplace,   // a folder where only a file's owner may replace it
    NoRightInFolder,       // this user may not create a file in the folder
    FolderMissing,         // the folder is gone, or a part of its path is no folder
    ReadOnlyDisk,          // the file system is mounted read-only
    DiskFull,              // no space left
    QuotaExceeded,         // the user's disk quota is used up
    FileTooLarge,          // larger than this process or file system may write
    AttributesNotCarried,  // the old file's access list or extended attributes would be lost
    DeviceError,           // the disk reported an input/output error
    Other,                 // anything else; the system's error number is kept
};

// What stands under the name after a failed save.
enum class OldFile {
    None,           // there was no file (or none this user could see); nothing was made
    Unchanged,      // the old file is as it was
    MaybeReplaced,  // the new bytes may be in place but were not confirmed on the disk
};

// Outcome of a save; ok() means the new file is in place and on the disk.
struct WriteOutcome {
    WriteFailure failure = WriteFailure::None;
    int error = 0;  // the system's error number behind the failure
    OldFile old_file = OldFile::None;
    std::filesystem::path file;    // the name the save was asked to write
    std::filesystem::path target;  // the file actually written (where the links lead)
    // The folder of the target as a designer knows it (the current folder named in full); empty
    // when it has no name to give, as a current folder that was removed.
    std::filesystem::path folder;
    bool ok() const { return failure == WriteFailure::None; }
};

// Writes `bytes` to `path` whole, or leaves the old file untouched.
//
// - A symbolic link stays a link: the file it leads to (through any chain of links) is written,
//   in that file's own folder.
// - A file with several hard links: the name saved gets a new file with the new bytes; the other
//   names keep the old file and its old bytes.
// - The new file takes the old one's permission bits without the set-user-ID and set-group-ID bits
//   (as the kernel drops them when a file is written), its access control list and its extended
//   attributes (a file capability is dropped like the set-ID bits). One that cannot be carried
//   refuses the save, so the new file never grants what the old one denied.
// - The owner is kept when this user may give it (root); the group is kept whenever this user may
//   give it. A group that cannot be kept leaves the saver's own group, which then gets no right
//   that the old file's others lacked.
// - A file whose owner's write bit is off (made read-only) is refused whoever runs the program, and
//   so is one this user could not write in place.
// - The folder is synced after the rename; when that fails, the save fails with
//   OldFile::MaybeReplaced.
WriteOutcome write_file_atomic(const std::filesystem::path& path, std::string_view bytes);

// The steps of a save at which a test can look or make the save fail.
enum class SaveStep {
    RandomName,       // descriptor: none (-1); a failure stands for the system's random source
    CreateTemporary,  // descriptor: the folder's
    Write,            // descriptor: the temporary file's
    CarryAttributes,  // the temporary file's, before its access list and attributes are set
    SyncFile,         // the temporary file's
    Rename,           // the folder's
    SyncFolder,       // the folder's, after the rename
};

// Test aid: called at each step with the descriptor it works on; a nonzero return makes the step
// fail with that error number, as if the system had said so. An empty function removes the probe.
using SaveProbe = std::function<int(SaveStep step, int fd)>;
void set_save_probe(SaveProbe probe);

}  // namespace common
