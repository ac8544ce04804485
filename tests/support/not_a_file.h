#pragma once

#include <sys/stat.h>

#include <array>
#include <filesystem>
#include <string_view>

namespace engine {

/// Something that can stand in a file's place without being one, named as its refusal names it.
struct NotAFile {
    std::string_view kind;
    void (*make)(const std::filesystem::path& path);
    /// Of the thing itself, not of what a link leads to.
    std::filesystem::file_type type;
};

/// The device is the null one: on a reader that took it for a file, it neither hangs nor fills memory.
inline constexpr std::array<NotAFile, 3> NotFiles{{
    {"a FIFO", [](const std::filesystem::path& path) { mkfifo(path.c_str(), 0644); },
     std::filesystem::file_type::fifo},
    {"a folder", [](const std::filesystem::path& path) { std::filesystem::create_directory(path); },
     std::filesystem::file_type::directory},
    {"a device",
     [](const std::filesystem::path& path) { std::filesystem::create_symlink("/dev/null", path); },
     std::filesystem::file_type::symlink},
}};

}  // namespace engine
