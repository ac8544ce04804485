#pragma once

#include <filesystem>

#include "engine/storage/file_descriptor.h"
#include "engine/storage/files.h"

namespace engine {

/// The folder that holds the player's progress, reserved for as long as this object lives.
///
/// The constructor creates the folder if need be. It throws `StorageError` when that fails or another
/// instance holds the folder. A read-only folder is accepted: the game plays on without saving.
class DataFolder {
public:
    explicit DataFolder(std::filesystem::path path);

    /// "$XDG_DATA_HOME/legwork", or "~/.local/share/legwork".
    static std::filesystem::path DefaultPath();

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
    FileDescriptor _lock;
};

}  // namespace engine
