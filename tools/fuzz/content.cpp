#include "engine/content/content_files.h"
#include "fuzz_target.h"

using namespace engine;

/// The input is a template, a data asset, or a file of them.
void Fuzz(std::string_view input) {
    static int count = 0;
    KeepRuntime();
    const std::string name = fmt::format("Fuzzed{}", count++);
    ContentFiles::Current().Add(fmt::format("resources/{}.yaml", name), std::string(input));
    try {
        Resources::LoadAll<Object>(name);
    } catch (const ContentError&) {
        return;
    }
}
