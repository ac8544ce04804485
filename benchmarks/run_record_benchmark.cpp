// Reading a stored run record of many keys, beside reading an array of the same text's size.
#include <benchmark/benchmark.h>

#include "game/core/json/json_value.h"
#include "game/running/checkpoints/check_point_reach_info.h"

namespace {

using namespace game;

constexpr int StrayKeys = 100000;

/// The record's own members among many that it does not know, about 1 MB: as an object, or with the
/// same keys and values as the items of an array.
std::string ManyKeys(bool asObject) {
    std::string text = asObject ? "{" : "[";
    for (int i = 0; i < StrayKeys; ++i) text += fmt::format("\"Stray{}\"{}{},", i, asObject ? ':' : ',', i);
    text += asObject ? R"("CurrentDistance":2.5,"CurrentPayment":40})"
                     : R"("CurrentDistance",2.5,"CurrentPayment",40])";
    return text;
}

void RunRecord100kFloor(benchmark::State& state) {
    const std::string text = ManyKeys(false);
    for ([[maybe_unused]] auto iteration : state) benchmark::DoNotOptimize(JsonValue::Parse(text));
}

void RunRecord100k(benchmark::State& state) {
    const std::string text = ManyKeys(true);
    for ([[maybe_unused]] auto iteration : state) {
        const std::optional<CheckPointReachInfo> record = CheckPointReachInfo::FromJson(text);
        if (!record || record->CurrentPayment != 40) state.SkipWithError("the record was not read");
    }
}

BENCHMARK(RunRecord100kFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(RunRecord100k)->Unit(benchmark::kMillisecond);

}  // namespace
