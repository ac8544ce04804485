// Templates and data assets by name.
//
// A resource is a YAML file under resources/, art/ or audio/, named by its path from there without
// the ending; a file that holds a list is like a folder of its entries. Each is loaded on first use
// and kept as long as the runtime. One that is broken throws a `ContentError`.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/content/data_asset.h"

namespace engine {

class Resources {
public:
    /// `T` is a data asset, or `SceneObject` or a component at the top of a template. Empty when
    /// there is no such resource or it is something else.
    template <class T>
    static Ref<T> Load(std::string_view name) {
        return Ref<T>::FromId(Load(name, &IsA<T>));
    }

    /// Every `T` in a folder and below it, by file name and then in their file's order.
    template <class T>
    static std::vector<Ref<T>> LoadAll(std::string_view folder) {
        std::vector<Ref<T>> all;
        for (const std::string& name : NamesIn(folder)) {
            if (const Ref<T> resource = Load<T>(name)) all.push_back(resource);
        }
        return all;
    }

    static bool Exists(std::string_view name);

private:
    static ObjectId Load(std::string_view name, ObjectTest test);
    static std::vector<std::string> NamesIn(std::string_view folder);
};

/// Loads every resource and builds every scene without bringing it to life. Returns what is wrong,
/// each with its file and line.
std::vector<std::string> CheckContent();

}  // namespace engine
