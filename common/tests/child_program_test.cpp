// The tests' way to run another program: by fork and exec, its arguments untouched by any shell,
// and its process id forgotten once it has been reaped.

#include "common/testing/child_process.h"
#include "common/testing/temp_folder.h"
#include "common/text_file.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <string>
#include <thread>

namespace {

TEST(ChildProgram, ArgumentsReachTheProgramAsTheyStand) {
    const common::testing::TempFolder folder("child_program");
    const std::string log = (folder.path() / "it's a \"log\"").string();
    ASSERT_TRUE(common::testing::run_program(
        {"printf", "%s|", "it's", "a \"b\" c", "$(echo no)", "; exit 1"}, log));
    EXPECT_EQ(common::read_file(log), "it's|a \"b\" c|$(echo no)|; exit 1|");
    EXPECT_FALSE(common::testing::run_program({"/nonexistent/program"}, log));
}

TEST(ChildProgram, AProgramThatEndedOnItsOwnIsReapedAndItsNumberForgotten) {
    const common::testing::TempFolder folder("child_program");
    common::testing::ChildProgram program({"sh", "-c", "exit 3"}, (folder.path() / "log").string());
    ASSERT_TRUE(program.Started());
    EXPECT_GT(program.Pid(), 0);
    for (int i = 0; i < 200 && program.Running(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_FALSE(program.Running());
    // Nothing is left to signal: the number may by now be another process's.
    EXPECT_EQ(program.Pid(), 0);
    EXPECT_EQ(program.Wait(), 3);
    program.Stop();
    EXPECT_EQ(program.Pid(), 0);
}

TEST(ChildProgram, StopEndsAProgramThatRuns) {
    const common::testing::TempFolder folder("child_program");
    common::testing::ChildProgram program({"sleep", "60"}, (folder.path() / "log").string());
    ASSERT_TRUE(program.Running());
    program.Stop();
    EXPECT_FALSE(program.Running());
    EXPECT_EQ(program.Pid(), 0);
    EXPECT_EQ(program.Wait(), -1);  // ended by its signal
}

// Where the program's end cannot be learnt (its child reaped by the system, as when SIGCHLD is
// ignored), it is not told as an exit with status 0.
TEST(ChildProgram, AnEndThatCannotBeLearntIsNoSuccess) {
    const common::testing::TempFolder folder("child_program");
    const std::string log = (folder.path() / "log").string();
    const std::string answer = common::testing::run_in_child([&log] {
        ::signal(SIGCHLD, SIG_IGN);
        const bool failed = common::testing::run_program({"sh", "-c", "exit 3"}, log);
        common::testing::ChildProgram program({"sh", "-c", "exit 3"}, log);
        while (program.Running()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return std::string(failed ? "success " : "failure ") + std::to_string(program.Wait());
    });
    EXPECT_EQ(answer, "failure -1");
}

}  // namespace
