#pragma once

#include <cstdint>

namespace benchmarks {

/// How many times the program has asked operator new for memory so far, on any thread.
std::int64_t Allocations();

}  // namespace benchmarks
