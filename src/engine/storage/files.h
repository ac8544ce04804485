// Whole files, read and replaced in one piece.
#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

/// A file or folder could not be used. The message names it and is fit to show to the player.
class StorageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Nothing when there is no such file. Throws `StorageError` when there is one that cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// Writes beside the file, syncs and renames, so that the file holds either all of its old bytes or
/// all of the new ones, whenever the program stops. Throws `StorageError`.
void ReplaceFile(const std::filesystem::path& path, std::string_view bytes);

/// Renames a damaged file to "<name>.damaged-N", with the first N that is free, and returns that path.
/// Throws `StorageError`.
std::filesystem::path SetAside(const std::filesystem::path& path);

}  // namespace engine
