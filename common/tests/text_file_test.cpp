#include "common/text_file.h"
#include "common/testing/file_size_limit.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

TEST(TextFile, SplitsCrLfAndLfAlike) {
    using V = std::vector<std::string>;
    EXPECT_EQ(common::split_lines("a\r\nb\nc"), (V{"a", "b", "c"}));
    EXPECT_EQ(common::split_lines("a\r\n\r\n"), (V{"a", ""}));
    EXPECT_EQ(common::split_lines(""), V{});
    EXPECT_EQ(common::split_lines(" x \r\n"), V{" x "});
}

TEST(TextFile, JoinEndsEveryLineWithCrLf) {
    EXPECT_EQ(common::join_crlf_lines({"a", "", " b"}), "a\r\n\r\n b\r\n");
}

class AtomicWrite : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("tarvo_common_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        fs::permissions(dir, fs::perms::owner_all);
        fs::remove_all(dir);
    }
    fs::path dir;
};

TEST_F(AtomicWrite, ReplacesTheFileWholeAndLeavesNoTemporary) {
    const fs::path file = dir / "OUT.txt";
    ASSERT_TRUE(common::write_file_atomic(file, "old\r\n").ok());
    ASSERT_TRUE(common::write_file_atomic(file, "new\r\nbytes\r\n").ok());
    EXPECT_EQ(common::read_file(file), "new\r\nbytes\r\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator{}), 1);
}

TEST_F(AtomicWrite, FailedWriteKeepsTheOldFileByteForByte) {
    const fs::path file = dir / "OUT.txt";
    ASSERT_TRUE(common::write_file_atomic(file, "old\r\n").ok());
    // A file-size limit makes the write itself fail, for root too (folder permissions would not).
    std::string big(4096, 'x');
    {
        common::testing::FileSizeLimit limit(16);
        const auto outcome = common::write_file_atomic(file, big);
        EXPECT_FALSE(outcome.ok());
        EXPECT_FALSE(outcome.error.empty());
    }
    EXPECT_EQ(common::read_file(file), "old\r\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator{}), 1);
}

TEST_F(AtomicWrite, MissingFolderIsReported) {
    EXPECT_FALSE(common::write_file_atomic(dir / "absent" / "OUT.txt", "x").ok());
}

TEST(TextFile, ReadingAMissingFileOrAFolderGivesNothing) {
    EXPECT_FALSE(common::read_file("/nonexistent/folder/file.txt"));
    EXPECT_FALSE(common::read_file(std::filesystem::temp_directory_path()));
}

}  // namespace
