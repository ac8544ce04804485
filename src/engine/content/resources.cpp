/*
 * Answers the game's requests for resources by name through the shared ResourceStore, and checks
 * all content in one pass. Load narrows what the store returns to the object that passes the
 * caller's type test, while CheckContent gathers errors instead of stopping at the first.
 */
#include "engine/content/resources.h"

#include <fmt/core.h>

#include "engine/content/content_files.h"
#include "engine/content/object_builder.h"
#include "engine/content/project.h"
#include "engine/content/resource_store.h"

namespace engine {

bool Resources::Exists(std::string_view name) {
    // Looks at the text without loading it, so an abstract template exists although Load finds
    // nothing for it.
    return ResourceStore::Current().FindText(name) != nullptr;
}

ObjectId Resources::Load(std::string_view name, ObjectTest test) {
    Object* resource = ResourceStore::Current().Load(name);
    const Object* found = resource ? FindRelated(*resource, test) : nullptr;
    return found ? found->Id() : ObjectId();
}

std::vector<std::string> Resources::NamesIn(std::string_view folder) {
    ResourceStore& store = ResourceStore::Current();
    std::vector<std::string> names;
    for (const std::string& file : store.FileNames()) {
        // The slash keeps "UI" from matching "UIExtra", while the equality lets a list file be
        // named like a folder.
        if (file != folder && !file.starts_with(fmt::format("{}/", folder))) continue;
        std::ranges::move(store.NamesInFile(file), std::back_inserter(names));
    }
    return names;
}

std::vector<std::string> CheckContent() {
    std::vector<std::string> problems;
    const auto check = [&](std::string_view what, const auto& load) {
        std::string problem;
        try {
            return load();
        } catch (const ContentError& error) {
            problem = error.what();
        } catch (const std::exception& error) {
            problem = fmt::format("{}: {}", what, error.what());
        }
        // A fault in a shared text comes up again through each resource that uses it, and is
        // listed once.
        if (std::ranges::find(problems, problem) == problems.end()) problems.push_back(problem);
    };

    ResourceStore& store = ResourceStore::Current();
    for (const std::string& file : store.FileNames()) {
        check(file, [&] {
            // The inner check lets the other entries go on after a broken one; the outer catches a
            // failure to list the names.
            for (const std::string& name : store.NamesInFile(file)) check(name, [&] { store.Load(name); });
        });
    }

    std::vector<std::string> scenes;
    // If this fails, `scenes` stays empty and the files found below are still built.
    check("project.yaml", [&] { scenes = Project::Current().scenes; });
    constexpr std::string_view Folder = "scenes/", Ending = ".yaml";
    for (const std::string& path : ContentFiles::Current().List(Folder, Ending)) {
        const std::string name = path.substr(Folder.size(), path.size() - Folder.size() - Ending.size());
        if (std::ranges::find(scenes, name) == scenes.end()) scenes.push_back(name);
    }
    for (const std::string& scene : scenes) check(scene, [&] { ObjectBuilder::BuildScene(scene); });
    return problems;
}

}  // namespace engine
