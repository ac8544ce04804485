#pragma once

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace benchmarks {

/// Figures other than the time, as the label "name=value ...", which ./bench reads for the limits that
/// name them as BENCHMARK:NAME.
inline void SetFigures(benchmark::State& state,
                       std::initializer_list<std::pair<std::string_view, double>> figures) {
    std::string label;
    for (const auto& [name, value] : figures)
        label += fmt::format("{}{}={:.4g}", label.empty() ? "" : " ", name, value);
    state.SetLabel(label);
}

}  // namespace benchmarks
