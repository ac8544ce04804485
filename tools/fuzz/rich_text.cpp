/*
 * Sends the raw input through WithoutMarkup, then arranges it unwrapped and wrapped.
 */
#include "engine/canvas/text/text_layout.h"
#include "fuzz_target.h"

using namespace engine;

void Fuzz(std::string_view input) {
    KeepRuntime();
    WithoutMarkup(input);
    FontMetrics metrics(nullptr);
    TextLayout layout;
    // Both passes reuse layout and metrics.
    for (const bool wrap : {false, true}) layout.Arrange(input, {.wrap = wrap}, {{0, 0}, {120, 60}}, metrics);
}
