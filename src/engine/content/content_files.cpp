/*
 * Indexes the regular files under the content roots once, on construction, and serves each by its
 * path relative to its root. A tree is parsed on first request and then stays in its map entry, so
 * references to it hold for as long as the index does. A text from memory can replace an entry
 * only until that entry has been parsed.
 */
#include "engine/content/content_files.h"

#include <fmt/core.h>

#include <fstream>
#include <sstream>

#include "engine/runtime/runtime.h"

namespace engine {
namespace {

RunLocal<ContentFiles> files;

}  // namespace

ContentFiles& ContentFiles::Current() {
    return *files;
}

ContentFiles::ContentFiles() {
    for (const auto& root : Runtime::Current().Setup().contentRoots) {
        // The empty last part adds a trailing separator, so no slash leads the key: "data/" has 5
        // characters, and "data/scenes/Run.yaml" becomes "scenes/Run.yaml".
        const std::size_t rootLength = (root / "").native().size();
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
            // When two roots hold the same relative path, the later root wins.
            if (entry.is_regular_file())
                _files[entry.path().native().substr(rootLength)].onDisk = entry.path();
        }
    }
}

std::vector<std::string> ContentFiles::List(std::string_view prefix, std::string_view suffix) const {
    std::vector<std::string> paths;
    for (auto file = _files.lower_bound(prefix); file != _files.end() && file->first.starts_with(prefix);
         ++file) {
        if (file->first.ends_with(suffix)) paths.push_back(file->first);
    }
    return paths;
}

std::string ContentFiles::Read(std::string_view path) const {
    const auto found = _files.find(path);
    if (found == _files.end()) throw ContentError(fmt::format("{}: there is no such file", path));
    if (found->second.onDisk.empty()) return found->second.inMemory;
    const std::ifstream stream(found->second.onDisk, std::ios::binary);
    if (!stream) throw ContentError(fmt::format("{}: the file cannot be read", path));
    std::ostringstream text;
    text << stream.rdbuf();
    return std::move(text).str();
}

const Node& ContentFiles::Parsed(std::string_view path) {
    const auto found = _files.find(path);
    if (found != _files.end() && found->second.parsed) return *found->second.parsed;
    // Read throws for an unknown path, so `found` is a real entry by the next line.
    Node root = Node::Parse(Read(path), std::string(path));
    return found->second.parsed.emplace(std::move(root));
}

void ContentFiles::Add(const std::string& path, std::string text) {
    File& file = _files[path];
    if (file.parsed) throw std::logic_error(fmt::format("{} is in use already", path));
    // Replacing the whole entry also empties onDisk, which is how Read knows to return the text
    // from memory.
    file = {.inMemory = std::move(text)};
}

}  // namespace engine
