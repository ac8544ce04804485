// Whole files, read and replaced in one piece, and the opening of every file in the data folder.
#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/storage/file_descriptor.h"

namespace engine {

/// A file or folder could not be used. The message names it and is fit to show to the player.
class StorageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What stands at the file's place holds no progress: its bytes are damaged, or it is not a regular file
/// at all (a FIFO, a device, a folder). Such a thing is set aside, not used.
class DamagedFile : public StorageError {
public:
    using StorageError::StorageError;
};

/// As open(2) with `flags`, but it never waits: not for a FIFO without a peer, nor for a device. What is
/// not a regular file stays non-blocking, so that no read or write of it waits either; `status` tells
/// what was opened. For the code that opens the data folder's files on its own, as SQLite does.
int OpenWithoutWaiting(const char* path, int flags, mode_t mode, struct stat& status);

/// Opens a file of the data folder without waiting, and throws `DamagedFile` when what stands there is
/// not a regular file. When the open fails otherwise, the descriptor is closed and errno tells why.
FileDescriptor OpenFile(const std::filesystem::path& path, int flags, mode_t mode = 0666);

/// Throws `DamagedFile` when something other than a regular file stands at `path`.
void CheckFile(const std::filesystem::path& path);

/// As `CheckFile`, but a link counts as something other than a file, whatever it leads to. For the files
/// that another program opens by their name, so that it never follows a link out of the data folder.
void CheckFileItself(const std::filesystem::path& path);

/// Nothing when there is no such file. Throws `DamagedFile` for what is not a regular file, and
/// `StorageError` when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// Writes a new draft "<name>.new" beside the file, syncs and renames, so that the file holds either all
/// of its old bytes or all of the new ones, whenever the program stops. What stood at the draft's name is
/// never written to nor followed: a file left there goes, anything else is set aside. Throws `StorageError`.
void ReplaceFile(const std::filesystem::path& path, std::string_view bytes);

/// Writes all of `bytes` where the file stands; false with errno set when that fails.
bool WriteAll(const FileDescriptor& file, std::string_view bytes);

/// Renames a damaged file to "<name>.damaged-N", with the first N that is free, and returns that path.
/// Throws `StorageError`.
std::filesystem::path SetAside(const std::filesystem::path& path);

}  // namespace engine
