#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/node.h"

namespace engine {

/// The files of the runtime's content roots, by paths such as "scenes/Run.yaml". Only what was found
/// in those folders can be asked for, so no path leads out of them.
class ContentFiles {
public:
    static ContentFiles& Current();

    ContentFiles();

    bool Has(std::string_view path) const { return _files.contains(path); }
    /// The paths that begin with `prefix` and end with `suffix`, in alphabetical order.
    std::vector<std::string> List(std::string_view prefix, std::string_view suffix = {}) const;
    /// Throws a `ContentError` when there is no such file.
    std::string Read(std::string_view path) const;
    /// Parsed once and kept for the life of the runtime.
    const Node& Parsed(std::string_view path);

    /// Adds a file that exists only in memory, or hides one that has not been parsed yet.
    void Add(const std::string& path, std::string text);

private:
    struct File {
        std::filesystem::path onDisk;
        std::string inMemory;
        std::optional<Node> parsed;
    };

    std::map<std::string, File, std::less<>> _files;
};

}  // namespace engine
