/*
 * Fills Project from project.yaml: scenes and layers keep the order of the file, and the palette
 * maps each key to its parsed color. A bad value fails at its own node.
 */
#include "engine/content/project.h"

#include "engine/content/content_files.h"
#include "engine/runtime/run_local.h"

namespace engine {
namespace {

constexpr std::size_t MostLayers = 32;

RunLocal<Project> project;

}  // namespace

const Project& Project::Current() {
    return *project;
}

Project::Project() {
    const Node& root = ContentFiles::Current().Parsed("project.yaml");
    root.ExpectKeys({"scenes", "layers", "palette"});
    for (const Node& scene : root.Get("scenes").AsList()) scenes.push_back(scene.AsText());
    for (const Node& layer : root.Get("layers").AsList()) layers.push_back(layer.AsText());
    // Exactly 32 layers pass and 33 fail; the message spells the number out, so it has to change
    // together with MostLayers.
    if (layers.size() > MostLayers) root.Get("layers").Fail("there can be at most 32 layers");
    for (const Node& entry : root.Get("palette").AsMapping()) {
        const auto color = Color::Parse(entry.AsText());
        if (!color) entry.Fail("expected \"#RRGGBB\"");
        palette[entry.key] = *color;
    }
}

}  // namespace engine
