#include "engine/storage/files.h"

#include <fcntl.h>
#include <fmt/core.h>

#include <array>
#include <cerrno>
#include <cstring>

#include "engine/storage/file_descriptor.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

[[noreturn]] void Fail(std::string_view action, const fs::path& path, int error) {
    throw StorageError(fmt::format("Cannot {} {}: {}", action, path.string(), std::strerror(error)));
}

bool WriteAndSync(const FileDescriptor& file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(file.Number(), bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(written);
    }
    return fsync(file.Number()) == 0;
}

}  // namespace

std::optional<std::string> ReadFile(const fs::path& path) {
    const FileDescriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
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

void ReplaceFile(const fs::path& path, std::string_view bytes) {
    const fs::path draft = path.string() + ".new";
    const FileDescriptor file(open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
    if (!file.IsOpen()) Fail("write", path, errno);
    if (!WriteAndSync(file, bytes) || rename(draft.c_str(), path.c_str()) != 0) {
        const int error = errno;
        unlink(draft.c_str());
        Fail("write", path, error);
    }
    // The rename outlasts a power cut only once the folder is synced too.
    const FileDescriptor folder(open(fs::absolute(path).parent_path().c_str(), O_RDONLY | O_CLOEXEC));
    if (folder.IsOpen()) fsync(folder.Number());
}

fs::path SetAside(const fs::path& path) {
    for (int number = 1;; ++number) {
        fs::path aside = fmt::format("{}.damaged-{}", path.string(), number);
        if (access(aside.c_str(), F_OK) == 0) continue;
        if (rename(path.c_str(), aside.c_str()) != 0) Fail("set aside", path, errno);
        return aside;
    }
}

}  // namespace engine
