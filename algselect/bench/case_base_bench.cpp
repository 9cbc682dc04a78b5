// Reading a generated case base file and learning from the cases in memory, at 10^5 and 10^6
// cases: both should grow linearly, and learning should cost no more than reading.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <string>

#include "algselect/core/case_base_file.h"
#include "algselect/core/learning.h"
#include "algselect/tools/sample_base.h"
#include "common/testing/temp_folder.h"

namespace {

using namespace algselect;

const CaseBase& GeneratedBase(std::size_t cases) {
    static std::map<std::size_t, CaseBase> bases;
    auto it = bases.find(cases);
    if (it == bases.end()) {
        it = bases.emplace(cases, sample::MakeSampleBase(sample::kDefaultSeed, cases)).first;
    }
    return it->second;
}

// The bases written once per size into a folder of this run's own, removed at exit.
std::filesystem::path GeneratedFile(std::size_t cases) {
    static const common::testing::TempFolder folder("algselect_bench");
    static std::map<std::size_t, std::filesystem::path> paths;
    auto it = paths.find(cases);
    if (it == paths.end()) {
        auto path = folder.path() / (std::to_string(cases) + ".bd");
        if (!WriteCaseBaseFile(path, GeneratedBase(cases)).ok()) {
            return {};
        }
        it = paths.emplace(cases, path).first;
    }
    return it->second;
}

void BM_ReadCaseBaseFile(benchmark::State& state) {
    const auto cases = static_cast<std::size_t>(state.range(0));
    const std::filesystem::path path = GeneratedFile(cases);
    if (path.empty()) {
        state.SkipWithError("cannot write the generated base");
        return;
    }
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
    for (auto _ : state) {
        CaseBaseRead read = ReadCaseBaseFile(path);
        if (read.status != FileReadStatus::Ok) {
            state.SkipWithError("the generated base does not read");
            break;
        }
        benchmark::DoNotOptimize(read.base.lists.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The cases as the program holds them after reading the file: each class's vectors allocated one
// after another, not interleaved with the other classes as the generator deals them out.
const CaseBase* ReadBackBase(std::size_t cases) {
    static std::map<std::size_t, CaseBase> bases;
    auto it = bases.find(cases);
    if (it == bases.end()) {
        const std::filesystem::path path = GeneratedFile(cases);
        if (path.empty()) {
            return nullptr;
        }
        CaseBaseRead read = ReadCaseBaseFile(path);
        if (read.status != FileReadStatus::Ok) {
            return nullptr;
        }
        it = bases.emplace(cases, std::move(read.base)).first;
    }
    return &it->second;
}

void BM_LearnClassParameters(benchmark::State& state) {
    const CaseBase* read_back = ReadBackBase(static_cast<std::size_t>(state.range(0)));
    if (read_back == nullptr) {
        state.SkipWithError("the generated base does not write and read back");
        return;
    }
    const CaseBase& base = *read_back;
    for (auto _ : state) {
        LearningOutcome out = LearnClassParameters(base);
        if (out.status != LearningStatus::Done) {
            state.SkipWithError("learning failed");
            break;
        }
        benchmark::DoNotOptimize(out.tables.ClassDeterminants.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(BM_ReadCaseBaseFile)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LearnClassParameters)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

}  // namespace
