// The start of each program as a designer meets it, beside a bare window: the very executables
// that scripts/run starts, each in its own folder of a workspace laid out as scripts/run lays it
// out, and a separate program that links only Qt Widgets and shows one main window with one menu.
// Every sample is a fresh process, the program's and the bare one's alternating, timed from the
// start to the first top-level window painted (a preloaded probe ends the process there). They run
// under a virtual X server of the benchmark's own where Xvfb is installed, as designers meet them,
// and then under the offscreen platform; each program should take at most 1.2 times the bare
// window, and the ratios of the medians are printed after the runs, beside the ratio of the
// processor times, which a busy machine disturbs less.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/testing/child_process.h"
#include "common/testing/temp_folder.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct Executable {
    const char* name;
    const char* folder;  // inside the workspace
    const char* built;   // where the build put it
    bool shipped_data;   // gets the shipped files beside it, as scripts/run copies them
};

const Executable kBare = {"bare_window", "BARE/Run", TARVO_BARE_WINDOW, false};
const Executable kPrograms[] = {
    {"tarvo_cad", "TARVO1_CAD/RUN", TARVO_FORECAST_EXE, false},
    {"TARVO2_CAD", "TARVO2_CAD/Run", TARVO_UNCERTAINTY_EXE, false},
    {"TARVO3_CAD", "TARVO3_CAD/Run", TARVO_ALGSELECT_EXE, true},
};

// A child that has not painted after this long never will.
constexpr unsigned kChildTimeoutSeconds = 60;
constexpr int kSamples = 30;

// The workspace in the temporary folder, removed at the end.
class Workspace {
  public:
    Workspace() {
        Lay(kBare);
        for (const Executable& program : kPrograms) {
            Lay(program);
        }
    }
    fs::path Folder(const Executable& exe) const { return root_.path() / exe.folder; }

  private:
    void Lay(const Executable& exe) {
        const fs::path folder = Folder(exe);
        fs::create_directories(folder);
        fs::copy_file(exe.built, folder / exe.name);
        if (exe.shipped_data) {
            for (const fs::directory_entry& file : fs::directory_iterator(TARVO_SHIPPED_DATA)) {
                fs::copy_file(file.path(), folder / file.path().filename());
            }
        }
    }
    common::testing::TempFolder root_{"tarvo_startup"};
};

// The environment of every child: this one's, with the platform, the display and the probe set.
std::vector<std::string> ChildEnvironment(const std::vector<std::string>& display) {
    std::vector<std::string> env;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string_view text = *entry;
        if (!text.starts_with("QT_QPA_PLATFORM=") && !text.starts_with("DISPLAY=") &&
            !text.starts_with("LD_PRELOAD=") && !text.starts_with("ASAN_OPTIONS=")) {
            env.emplace_back(text);
        }
    }
    env.insert(env.end(), display.begin(), display.end());
    env.push_back(std::string("LD_PRELOAD=") + TARVO_FIRST_PAINT_PROBE);
    // In a sanitized build the probe comes before the sanitizer's runtime; that is harmless here.
    env.push_back("ASAN_OPTIONS=verify_asan_link_order=0:detect_leaks=0");
    return env;
}

pid_t running_child = 0;

void KillLateChild(int) {
    if (running_child > 0) {
        kill(running_child, SIGKILL);
    }
}

struct Sample {
    double wall = 0;  // seconds from the start to the first window painted
    double cpu = 0;   // seconds the process ran on a processor meanwhile, user and system
};

// The start of the executable in its folder, to its first window painted.
Sample TimeStart(const Workspace& workspace, const Executable& exe,
                 const std::vector<std::string>& env) {
    const std::string folder = workspace.Folder(exe).string();
    std::string program = std::string("./") + exe.name;
    char* argv[] = {program.data(), nullptr};
    std::vector<char*> envp;
    for (const std::string& entry : env) {
        envp.push_back(const_cast<char*>(entry.c_str()));
    }
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    // The children's notices would drown the table.
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        throw std::runtime_error(std::string("cannot start ") + exe.name);
    }
    running_child = pid;
    alarm(kChildTimeoutSeconds);
    int status = 0;
    rusage usage = {};
    while (wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    const auto end = std::chrono::steady_clock::now();
    alarm(0);
    running_child = 0;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error(std::string(exe.name) + " ended before its first window painted");
    }
    const auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
    return {std::chrono::duration<double>(end - start).count(),
            seconds(usage.ru_utime) + seconds(usage.ru_stime)};
}

// The display numbers the benchmark's own X server tries, one after another, when none is given:
// from :50 on, past those of desktops and of forwarded sessions; a display in use is passed over.
constexpr int kFirstDisplay = 50;
constexpr int kDisplaysTried = 50;

// A virtual X server of the benchmark's own for the runs under X, on the display number that
// TARVO_BENCH_DISPLAY gives or on the first free one from kFirstDisplay, stopped at the end; none
// where Xvfb is not installed or no display could be had. It does not reset when its last client
// leaves, so no sample waits for the reset after the one before.
class VirtualDisplay {
  public:
    VirtualDisplay() {
        if (const char* given = std::getenv("TARVO_BENCH_DISPLAY"); given != nullptr && *given) {
            const char* digits = given[0] == ':' ? given + 1 : given;
            char* end = nullptr;
            const long number = std::strtol(digits, &end, 10);
            if (end == digits || *end != '\0' || number < 0 || number > 65535) {
                std::printf("TARVO_BENCH_DISPLAY=%s names no display number.\n", given);
            } else if (!Start(static_cast<int>(number))) {
                std::printf("No X server could be started on display :%ld.\n", number);
            }
            return;
        }
        for (int number = kFirstDisplay; number < kFirstDisplay + kDisplaysTried; ++number) {
            if (Start(number)) {
                return;
            }
        }
        std::printf("No free display from :%d to :%d.\n", kFirstDisplay,
                    kFirstDisplay + kDisplaysTried - 1);
    }
    const std::optional<std::string>& display() const { return display_; }

  private:
    // False when the server did not start there, a server already holding that display.
    bool Start(int number) {
        int fds[2];
        if (pipe(fds) != 0) {
            return false;
        }
        fcntl(fds[0], F_SETFD, FD_CLOEXEC);  // only the end it writes to reaches the server
        server_ = std::make_unique<common::testing::ChildProgram>(
            std::vector<std::string>{"Xvfb", ":" + std::to_string(number), "-displayfd",
                                     std::to_string(fds[1]), "-noreset", "-screen", "0",
                                     "1280x1024x24", "-nolisten", "tcp"},
            "/dev/null");
        close(fds[1]);
        // The server writes its display number once it accepts clients; one that cannot have the
        // display ends without writing it.
        std::string written;
        char c = 0;
        while (read(fds[0], &c, 1) == 1 && c != '\n') {
            written += c;
        }
        close(fds[0]);
        if (written != std::to_string(number)) {
            server_.reset();
            return false;
        }
        display_ = ":" + written;
        return true;
    }
    std::unique_ptr<common::testing::ChildProgram> server_;
    std::optional<std::string> display_;
};

struct Samples {
    std::vector<double> bare, program, bare_cpu, program_cpu;
};

double Median(std::vector<double> values) {
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

struct Run {
    std::string platform;
    const Executable* program;
};

std::map<std::string, Samples> samples;  // by benchmark name

void StartBeside(benchmark::State& state, const Workspace& workspace, const Run& run,
                 const std::vector<std::string>& env, const std::string& name) {
    Samples& mine = samples[name];
    try {
        // One unmeasured start of each, so neither pays for the first reading from disk.
        TimeStart(workspace, kBare, env);
        TimeStart(workspace, *run.program, env);
        bool bare_first = true;
        for (auto _ : state) {
            Sample bare;
            Sample program;
            if (bare_first) {
                bare = TimeStart(workspace, kBare, env);
                program = TimeStart(workspace, *run.program, env);
            } else {
                program = TimeStart(workspace, *run.program, env);
                bare = TimeStart(workspace, kBare, env);
            }
            bare_first = !bare_first;
            mine.bare.push_back(bare.wall);
            mine.program.push_back(program.wall);
            mine.bare_cpu.push_back(bare.cpu);
            mine.program_cpu.push_back(program.cpu);
            state.SetIterationTime(program.wall);
        }
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return;
    }
    const double bare = Median(mine.bare);
    state.counters["bare_ms"] = bare * 1000;
    state.counters["ratio"] = bare > 0 ? Median(mine.program) / bare : 0;
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    struct sigaction late = {};
    late.sa_handler = KillLateChild;
    sigaction(SIGALRM, &late, nullptr);

    const Workspace workspace;
    const VirtualDisplay x_server;
    // Under X first, as designers run the programs; offscreen as the second figure.
    std::vector<std::pair<std::string, std::vector<std::string>>> platforms;
    if (x_server.display()) {
        platforms.push_back(
            {"xvfb", ChildEnvironment({"QT_QPA_PLATFORM=xcb", "DISPLAY=" + *x_server.display()})});
        std::printf("Under X on display %s.\n", x_server.display()->c_str());
    } else {
        std::printf("No X server of its own: the start under X is not measured.\n");
    }
    platforms.push_back({"offscreen", ChildEnvironment({"QT_QPA_PLATFORM=offscreen"})});
    std::vector<std::string> names;
    for (const auto& [platform, env] : platforms) {
        for (const Executable& program : kPrograms) {
            const std::string name = "BM_FirstWindow/" + platform + "/" + program.name;
            names.push_back(name);
            const Run run{platform, &program};
            benchmark::RegisterBenchmark(name.c_str(),
                                         [&workspace, run, env = env, name](benchmark::State& s) {
                                             StartBeside(s, workspace, run, env, name);
                                         })
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond)
                ->Iterations(kSamples);
        }
    }
    benchmark::RunSpecifiedBenchmarks();
    std::printf("\nStart to the first window painted, medians of %d samples each:\n", kSamples);
    for (const std::string& name : names) {
        const auto it = samples.find(name);
        if (it == samples.end() || it->second.program.empty()) {
            continue;
        }
        const Samples& times = it->second;
        const double bare = Median(times.bare);
        const double program = Median(times.program);
        const double cpu_ratio = Median(times.program_cpu) / Median(times.bare_cpu);
        std::printf("  %-22s %7.1f ms, bare window %7.1f ms, ratio %.2f (processor time %.2f)\n",
                    name.c_str() + std::strlen("BM_FirstWindow/"), program * 1000, bare * 1000,
                    program / bare, cpu_ratio);
    }
    benchmark::Shutdown();
    return 0;
}
