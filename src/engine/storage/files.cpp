#include "engine/storage/files.h"

#include <fcntl.h>
#include <fmt/core.h>

#include <array>
#include <cerrno>
#include <cstring>

namespace engine {
namespace fs = std::filesystem;
namespace {

[[noreturn]] void Fail(std::string_view action, const fs::path& path, int error) {
    throw StorageError(fmt::format("Cannot {} {}: {}", action, path.string(), std::strerror(error)));
}

std::string_view KindOf(mode_t mode) {
    if (S_ISLNK(mode)) return "a link";
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISSOCK(mode)) return "a socket";
    return "something else";
}

/// A new file at `draft`, never one that stood there: a link there would lead the bytes elsewhere, and a
/// FIFO or a folder would take none. What a crash left there as a file is only an old draft, and goes; what
/// else stands there is set aside. Closed, with errno set, when that fails.
FileDescriptor CreateDraft(const fs::path& draft) {
    constexpr int Creating = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC;
    FileDescriptor file(open(draft.c_str(), Creating, 0666));
    if (file.IsOpen() || errno != EEXIST) return file;
    struct stat status {};
    if (lstat(draft.c_str(), &status) == 0 && S_ISREG(status.st_mode)) {
        if (unlink(draft.c_str()) != 0 && errno != ENOENT) return file;
    } else {
        SetAside(draft);
    }
    return FileDescriptor(open(draft.c_str(), Creating, 0666));
}

}  // namespace

int OpenWithoutWaiting(const char* path, int flags, mode_t mode, struct stat& status) {
    const int file = open(path, flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, mode);
    if (file < 0) return file;
    if (fstat(file, &status) != 0) {
        const int error = errno;
        close(file);
        errno = error;
        return -1;
    }
    if (S_ISREG(status.st_mode)) fcntl(file, F_SETFL, fcntl(file, F_GETFL) & ~O_NONBLOCK);
    return file;
}

FileDescriptor OpenFile(const fs::path& path, int flags, mode_t mode) {
    struct stat status {};
    FileDescriptor file(OpenWithoutWaiting(path.c_str(), flags, mode, status));
    if (!file.IsOpen()) {
        // Without waiting, a FIFO with no reader, or a socket, refuses to open for what it is.
        const int error = errno;
        if (error != ENXIO || stat(path.c_str(), &status) != 0 || S_ISREG(status.st_mode)) {
            errno = error;
            return file;
        }
    }
    if (!S_ISREG(status.st_mode)) {
        throw DamagedFile(fmt::format("{} is {}, not a file", path.string(), KindOf(status.st_mode)));
    }
    return file;
}

void CheckFile(const fs::path& path) {
    OpenFile(path, O_RDONLY);
}

void CheckFileItself(const fs::path& path) {
    struct stat status {};
    if (lstat(path.c_str(), &status) != 0 || S_ISREG(status.st_mode)) return;
    std::string kind(KindOf(status.st_mode));
    struct stat target {};
    if (S_ISLNK(status.st_mode) && stat(path.c_str(), &target) == 0 && !S_ISREG(target.st_mode))
        kind += fmt::format(" to {}", KindOf(target.st_mode));
    throw DamagedFile(fmt::format("{} is {}, not a file", path.string(), kind));
}

std::optional<std::string> ReadFile(const fs::path& path) {
    const FileDescriptor file = OpenFile(path, O_RDONLY);
    if (!file.IsOpen()) {
        if (errno == ENOENT) return std::nullopt;
        Fail("read", path, errno);
    }
    std::string bytes;
    std::array<char, 16384> buffer;
    while (const ssize_t count = read(file.Number(), buffer.data(), buffer.size())) {
        if (count < 0 && errno != EINTR) Fail("read", path, errno);
        if (count > 0) bytes.append(buffer.data(), count);
    }
    return bytes;
}

bool WriteAll(const FileDescriptor& file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(file.Number(), bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(written);
    }
    return true;
}

void ReplaceFile(const fs::path& path, std::string_view bytes) {
    const fs::path draft = path.string() + ".new";
    const FileDescriptor file = CreateDraft(draft);
    if (!file.IsOpen()) Fail("write", path, errno);
    if (!WriteAll(file, bytes) || fsync(file.Number()) != 0 || rename(draft.c_str(), path.c_str()) != 0) {
        const int error = errno;
        unlink(draft.c_str());
        Fail("write", path, error);
    }
    // The rename outlasts a power cut only once the folder is synced too.
    const FileDescriptor folder(
        open(fs::absolute(path).parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.IsOpen()) fsync(folder.Number());
}

fs::path SetAside(const fs::path& path) {
    for (int number = 1;; ++number) {
        fs::path aside = fmt::format("{}.damaged-{}", path.string(), number);
        // A link to nothing there still holds a name.
        if (faccessat(AT_FDCWD, aside.c_str(), F_OK, AT_SYMLINK_NOFOLLOW) == 0) continue;
        if (rename(path.c_str(), aside.c_str()) != 0) Fail("set aside", path, errno);
        return aside;
    }
}

}  // namespace engine
