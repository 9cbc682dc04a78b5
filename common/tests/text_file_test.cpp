/*
 * Runs the reading, writing and line functions against real files in a temporary folder, since
 * what matters here is what the file system ends up holding. A typical test writes with
 * write_file_atomic, reads the bytes back with read_file, then counts the folder's entries, so a
 * leftover temporary shows even when the content is right. Files is a second name for the
 * AtomicWrite fixture, so both groups share one setup.
 */
#include "common/text_file.h"
#include "common/testing/fifo.h"
#include "common/testing/file_size_limit.h"
#include "common/testing/temp_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

TEST(TextFile, SplitsCrLfAndLfAlike) {
    using V = std::vector<std::string>;
    EXPECT_EQ(common::split_lines("a\r\nb\nc"), (V{"a", "b", "c"}));
    // The second line is just CR LF: its CR is cut, leaving an empty line. The scan then stands at
    // the end of the text, so the final LF opens no third line.
    EXPECT_EQ(common::split_lines("a\r\n\r\n"), (V{"a", ""}));
    EXPECT_EQ(common::split_lines(""), V{});
    EXPECT_EQ(common::split_lines(" x \r\n"), V{" x "});
}

TEST(TextFile, JoinEndsEveryLineWithCrLf) {
    EXPECT_EQ(common::join_crlf_lines({"a", "", " b"}), "a\r\n\r\n b\r\n");
}

// GoogleTest builds a new fixture object for each test, so files made by one test do not disturb
// the entry counts of another.
class AtomicWrite : public ::testing::Test {
  protected:
    common::testing::TempFolder folder{"tarvo_common"};
    // Initialised from `folder`, so it must stay declared after it: members are initialised in
    // declaration order.
    const fs::path dir = folder.path();
};

TEST_F(AtomicWrite, ReplacesTheFileWholeAndLeavesNoTemporary) {
    const fs::path file = dir / "OUT.txt";
    ASSERT_TRUE(common::write_file_atomic(file, "old\r\n").ok());
    ASSERT_TRUE(common::write_file_atomic(file, "new\r\nbytes\r\n").ok());
    EXPECT_EQ(common::read_file(file), "new\r\nbytes\r\n");
    // The one entry is OUT.txt itself; a temporary left by either write would make it 2. A
    // directory_iterator skips "." and "..".
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator{}), 1);
}

TEST_F(AtomicWrite, FailedWriteKeepsTheOldFileByteForByte) {
    const fs::path file = dir / "OUT.txt";
    ASSERT_TRUE(common::write_file_atomic(file, "old\r\n").ok());
    // A file-size limit makes the write itself fail, for root too (folder permissions would not).
    std::string big(4096, 'x');
    {
        // 16 bytes let the 4096-byte write start but not finish. The inner block keeps the limit
        // to this one write, so it is gone before the checks that follow.
        common::testing::FileSizeLimit limit(16);
        const auto outcome = common::write_file_atomic(file, big);
        EXPECT_EQ(outcome.failure, common::WriteFailure::FileTooLarge);
        EXPECT_EQ(outcome.old_file, common::OldFile::Unchanged);
    }
    EXPECT_EQ(common::read_file(file), "old\r\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator{}), 1);
}

TEST_F(AtomicWrite, MissingFolderIsReported) {
    EXPECT_FALSE(common::write_file_atomic(dir / "absent" / "OUT.txt", "x").ok());
}

TEST(TextFile, ReadingAMissingFileOrAFolderGivesNothing) {
    EXPECT_FALSE(common::read_file("/nonexistent/folder/file.txt"));
    // The folder exists, but open_regular_file turns it down because it is not a regular file, so
    // the result is nullopt as for an absent path.
    EXPECT_FALSE(common::read_file(std::filesystem::temp_directory_path()));
}

using Files = AtomicWrite;

// Follows links, so for a link this gives the bits of its target. A failed status call other than
// for an absent file throws and fails the test.
fs::perms mode_of(const fs::path& file) {
    return fs::status(file).permissions();
}

TEST_F(Files, OnlyARegularFileOpensAndNothingElseIsWaitedOn) {
    // Nobody writes to this FIFO, so a plain blocking open for reading would hang the test instead
    // of failing it.
    common::testing::Fifo fifo(dir / "Help1.txt");
    ASSERT_TRUE(fifo.made());
    for (const fs::path& path : {dir / "Help1.txt", dir / "absent.txt", dir, fs::path("/dev/null"),
                                 fs::path("/dev/zero")}) {
        // Both functions go through open_regular_file, so they must agree on each path. /dev/zero
        // would also never reach an end if it were read.
        EXPECT_EQ(common::read_file_outcome(path).status, common::ReadStatus::CannotOpen) << path;
        EXPECT_FALSE(common::opens_for_reading(path)) << path;
    }
    EXPECT_FALSE(fifo.waited_on());

    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before it is read below.
    std::ofstream(dir / "text.txt", std::ios::binary) << "a\r\nb";
    fs::create_symlink("text.txt", dir / "link.txt");
    EXPECT_TRUE(common::opens_for_reading(dir / "link.txt"));
    // The check for a regular file uses stat, which follows the link, so a link to a regular file
    // is read like the file itself.
    const common::ReadOutcome read = common::read_file_outcome(dir / "link.txt");
    EXPECT_EQ(read.status, common::ReadStatus::Ok);
    EXPECT_EQ(read.bytes, "a\r\nb");
}

TEST_F(Files, AFileTooLargeForMemoryIsAReadErrorNotAnAbort) {
    // Sparse files: no disk is used, but a whole read would need far more memory than there is.
    const fs::path huge = dir / "default.par";
    std::ofstream(huge, std::ios::binary) << "x";
    std::error_code error;
    // 2 TiB. The overload with an error code lets a file system that refuses such a size skip the
    // test rather than throw.
    fs::resize_file(huge, std::uintmax_t{2} << 40, error);
    if (error) {
        GTEST_SKIP() << "no sparse files here: " << error.message();
    }
    const common::ReadOutcome read = common::read_file_outcome(huge);
    // The size from fstat is above kMaxReadBytes, so the read ends before any buffer is allocated.
    // The status is ReadFailed, not CannotOpen, because the open had succeeded.
    EXPECT_EQ(read.status, common::ReadStatus::ReadFailed);
    EXPECT_TRUE(read.bytes.empty());
    EXPECT_FALSE(common::read_file(huge));
    // Opening does not look at the size, so this holds for a file that cannot be read whole.
    EXPECT_TRUE(common::opens_for_reading(huge));

    // The smallest size refused up front: the comparison is a strict "greater than", so a file of
    // exactly 256 MiB passes it.
    fs::resize_file(huge, common::kMaxReadBytes + 1);
    EXPECT_EQ(common::read_file_outcome(huge).status, common::ReadStatus::ReadFailed);
}

TEST_F(Files, AReadOnlyFileIsRefusedAndLeftAsItIs) {
    // The tests run as root too, whom the bits themselves would not stop.
    const fs::path file = dir / "OPTZNACH.txt";
    ASSERT_TRUE(common::write_file_atomic(file, "old\r\n").ok());
    // Has to come after the first write, which needs to create the file; from here on no one has
    // the write bit.
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_FALSE(common::write_file_atomic(file, "new\r\n").ok());
    EXPECT_EQ(common::read_file(file), "old\r\n");
    EXPECT_EQ(mode_of(file),
              fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator{}), 1);
}

TEST_F(Files, AReplacedFileKeepsItsPermissionBits) {
    const fs::path file = dir / "znach2.txt";
    ASSERT_TRUE(common::write_file_atomic(file, "old\r\n").ok());
    // Mode 0640. Under the common umask 022 a newly created file would get 0644, so a replacement
    // that did not carry the old bits over would be noticed.
    const fs::perms kept = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    fs::permissions(file, kept);
    ASSERT_TRUE(common::write_file_atomic(file, "new\r\n").ok());
    EXPECT_EQ(common::read_file(file), "new\r\n");
    EXPECT_EQ(mode_of(file), kept);
}

TEST_F(Files, ALinkIsFollowedAndItsTargetReplacedInItsOwnFolder) {
    const fs::path elsewhere = dir / "elsewhere";
    fs::create_directory(elsewhere);
    const fs::path target = elsewhere / "settings.cad";
    ASSERT_TRUE(common::write_file_atomic(target, "old\r\n").ok());
    // A relative link to a relative link, as a designer might lay out the run folders.
    fs::create_symlink("elsewhere/settings.cad", dir / "hop.cad");
    fs::create_symlink("hop.cad", dir / "settings.cad");

    ASSERT_TRUE(common::write_file_atomic(dir / "settings.cad", "new\r\n").ok());
    // is_symlink looks at the name itself without following it; a rename onto the link would have
    // turned it into a regular file.
    EXPECT_TRUE(fs::is_symlink(dir / "settings.cad"));
    EXPECT_TRUE(fs::is_symlink(dir / "hop.cad"));
    EXPECT_EQ(common::read_file(target), "new\r\n");
    // The two links and the folder "elsewhere"; the iterator does not descend, so the target is
    // counted separately below. A temporary left in either folder would raise one of the counts.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator{}), 3);
    EXPECT_EQ(std::distance(fs::directory_iterator(elsewhere), fs::directory_iterator{}), 1);

    // A link whose file is gone makes the file where the link points.
    fs::remove(target);
    ASSERT_TRUE(common::write_file_atomic(dir / "settings.cad", "again\r\n").ok());
    EXPECT_TRUE(fs::is_symlink(dir / "settings.cad"));
    EXPECT_EQ(common::read_file(target), "again\r\n");

    // A read-only target behind a link is refused like one named directly.
    fs::permissions(target, fs::perms::owner_read);
    EXPECT_FALSE(common::write_file_atomic(dir / "settings.cad", "x").ok());
    EXPECT_EQ(common::read_file(target), "again\r\n");

    // A link to itself never resolves to a file, so the write has to give up with a failure
    // instead of following it endlessly.
    fs::create_symlink("loop", dir / "loop");
    EXPECT_FALSE(common::write_file_atomic(dir / "loop", "x").ok());
}

TEST_F(Files, NamesUpToTheFileSystemsLimitSave) {
    // 125 Cyrillic letters and ".txt": 254 bytes, one short of the usual 255.
    std::string name;
    for (int i = 0; i < 125; ++i) {
        name += "ж";
    }
    name += ".txt";
    // 125 letters of two bytes each and four bytes of ".txt". The assertion also stops the test if
    // the source were compiled with another encoding of the letter.
    ASSERT_EQ(name.size(), 254u);
    const fs::path file = dir / name;
    ASSERT_TRUE(common::write_file_atomic(file, "old\r\n").ok());
    // The second write replaces an existing file. A temporary named by adding two or more bytes to
    // the full name would pass the 255-byte limit and fail here.
    ASSERT_TRUE(common::write_file_atomic(file, "new\r\n").ok());
    EXPECT_EQ(common::read_file(file), "new\r\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator{}), 1);
}

}  // namespace
