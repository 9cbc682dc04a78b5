// The start of the program to its first window, beside a bare main window with one menu: each
// sample is a fresh process (this binary run again as a child) that makes its application object,
// shows the window offscreen, lets it paint and stops. The start should take at most 1.3 times the
// bare window; the ratio of the two medians is printed after the runs.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "uncertainty/ui/main_form.h"
#include "uncertainty/ui/program.h"

extern char** environ;

namespace {

constexpr const char* kChildFlag = "--start-child=";

// The child's whole life: the application, one window shown and painted, then the end, without
// the teardown, which is no part of the start.
[[noreturn]] void RunChild(const std::string& which) {
    int argc = 1;
    char name[] = "startup_child";
    char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    if (which == "bare") {
        auto* window = new QMainWindow;
        window->setWindowTitle("TARVO2_CAD");
        window->resize(796, 612);
        window->menuBar()->addMenu("Файл")->addAction("Выход");
        window->show();
    } else {
        auto* program = new uncertainty::Program(QLocale::system().decimalPoint().toStdString());
        uncertainty::StartProgram(*program)->show();
    }
    QApplication::processEvents();
    std::_Exit(0);
}

// Seconds from the start of a child to its end.
double TimeChild(const char* which) {
    const std::string flag = std::string(kChildFlag) + which;
    char self[] = "/proc/self/exe";
    char* argv[] = {self, const_cast<char*>(flag.c_str()), nullptr};
    const auto start = std::chrono::steady_clock::now();
    // The child's notices of the offscreen platform would drown the table.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, self, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        throw std::runtime_error("cannot start the child");
    }
    int status = 0;
    waitpid(pid, &status, 0);
    const auto end = std::chrono::steady_clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error("the child failed");
    }
    return std::chrono::duration<double>(end - start).count();
}

void BM_BareMainWindow(benchmark::State& state) {
    for (auto _ : state) {
        state.SetIterationTime(TimeChild("bare"));
    }
}

void BM_Tarvo2MainForm(benchmark::State& state) {
    for (auto _ : state) {
        state.SetIterationTime(TimeChild("tarvo2"));
    }
}

// Alternating the two spreads the machine's changing load over both.
void Register() {
    for (int round = 0; round < 5; ++round) {
        benchmark::RegisterBenchmark("BM_BareMainWindow", BM_BareMainWindow)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(20);
        benchmark::RegisterBenchmark("BM_Tarvo2MainForm", BM_Tarvo2MainForm)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(20);
    }
}

// Collects the mean time of every round by name, for the medians of the rounds.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            times[run.run_name.function_name].push_back(run.GetAdjustedRealTime());
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, std::vector<double>> times;
};

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    if (argc > 1 && std::strncmp(argv[1], kChildFlag, std::strlen(kChildFlag)) == 0) {
        RunChild(argv[1] + std::strlen(kChildFlag));
    }
    benchmark::Initialize(&argc, argv);
    Register();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double bare = Median(reporter.times["BM_BareMainWindow"]);
    const double program = Median(reporter.times["BM_Tarvo2MainForm"]);
    if (bare > 0) {
        std::printf(
            "start-up to the first window, medians: bare %.2f ms, TARVO2_CAD %.2f ms, "
            "ratio %.2f\n",
            bare, program, program / bare);
    }
    benchmark::Shutdown();
    return 0;
}
