/*
 * Finds, creates and reserves the folder that holds the progress. The constructor opens the folder
 * and takes an exclusive flock on that descriptor without waiting, so the reservation lasts until
 * the descriptor is closed, which the system also does when the process dies.
 */
#include "engine/storage/data_folder.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>

#include <cerrno>
#include <cstdlib>

namespace engine {
namespace fs = std::filesystem;
namespace {

int OpenFolder(const fs::path& path) {
    std::error_code error;
    fs::create_directories(path, error);
    const int folder = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A failed creation does not matter as long as the folder can be opened.
    if (folder >= 0) return folder;
    // The error from creating the folder is the earlier cause, so errno from the open is used only
    // when creation reported none.
    if (!error) error.assign(errno, std::generic_category());
    throw StorageError(fmt::format("Cannot use {} as the data folder: {}", path.string(), error.message()));
}

}  // namespace

DataFolder::DataFolder(fs::path path) : _path(std::move(path)), _lock(OpenFolder(_path)) {
    // Locking the folder itself needs no write access, and leaves nothing stale behind after a crash.
    if (flock(_lock.Number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw StorageError(fmt::format("Legwork is already running on the data folder {}", _path.string()));
    }
}

fs::path DataFolder::DefaultPath() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME, such as "data", is passed over in favour of HOME, as it would
    // depend on the working directory.
    if (dataHome && fs::path(dataHome).is_absolute()) return fs::path(dataHome) / "legwork";
    const char* home = std::getenv("HOME");
    if (home && *home) return fs::path(home) / ".local/share/legwork";
    throw StorageError("There is no home folder to keep progress in. Name a folder with --data-dir.");
}

}  // namespace engine
