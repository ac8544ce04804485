/*
 * Appends events to a file as JSON, one object to a line, and keeps the file and one older one
 * within a limit. `Write` opens the log when first needed and calls `Rotate` before a line would
 * take it past half of the limit. An empty `_file` means that the next `Write` tries to open it
 * again, while `_givenUp` ends logging for good. Trouble is reported on the standard error and no
 * storage error reaches the caller.
 */
#include "platform/kit/analytics_log.h"

#include <fcntl.h>
#include <fmt/core.h>

#include <cerrno>
#include <cmath>
#include <cstring>

#include "engine/storage/files.h"

namespace platform {
namespace {

std::string Json(std::string_view text) {
    std::string quoted = "\"";
    for (const char letter : text) {
        if (letter == '"' || letter == '\\') quoted += '\\';
        if (static_cast<unsigned char>(letter) < ' ') {
            quoted += fmt::format("\\u{:04x}", static_cast<int>(letter));
        } else {
            quoted += letter;
        }
    }
    return quoted + '"';
}

bool Stands(const std::filesystem::path& path) {
    struct stat status {};
    // Does not follow links, so a link that leads nowhere still counts as standing in the way.
    return lstat(path.c_str(), &status) == 0;
}

template <class Number>
    requires std::is_arithmetic_v<Number>
std::string Json(Number number) {
    // JSON has no way to write infinity or NaN.
    return std::isfinite(static_cast<double>(number)) ? fmt::format("{}", number) : "null";
}

/// What stands in the log's place and takes no appending (a FIFO, a folder, a file out of reach) is set aside
/// for a fresh one. Nothing when even that fails. The runtime's log belongs to the main thread, and this may
/// be another, so a word of it goes to the standard error.
std::optional<engine::FileDescriptor> OpenToAppend(const std::filesystem::path& path) {
    constexpr int Appending = O_WRONLY | O_CREAT | O_APPEND;
    try {
        try {
            engine::FileDescriptor file = engine::OpenFile(path, Appending);
            // Taken at once, since the check below makes a system call that may change it.
            const int cause = errno;
            // With nothing at the path there is nothing to set aside, so the closed file is
            // returned as it is. `Open` takes that as a failure that may pass, unlike no value at
            // all, which makes it give up.
            if (file.IsOpen() || !Stands(path)) return file;
            fmt::print(stderr, "Cannot append to {}: {}. It is kept as {}.\n", path.string(),
                       std::strerror(cause), engine::SetAside(path).filename().string());
        } catch (const engine::DamagedFile& damage) {
            fmt::print(stderr, "{}. It is kept as {}.\n", damage.what(),
                       engine::SetAside(path).filename().string());
        }
        return engine::OpenFile(path, Appending);
    } catch (const engine::StorageError& error) {
        fmt::print(stderr, "{}\n", error.what());
        return std::nullopt;
    }
}

}  // namespace

AnalyticsLog::AnalyticsLog(std::filesystem::path file, std::uintmax_t maxBytes)
    : _path(std::move(file)), _maxBytes(maxBytes) {}

void AnalyticsLog::Write(std::int64_t unixTime, std::string_view kind, std::string_view name,
                         const engine::AnalyticsParameters& parameters) {
    std::string fields;
    for (const auto& [key, value] : parameters) {
        if (!fields.empty()) fields += ',';
        fields += Json(key) + ':' + std::visit([](const auto& held) { return Json(held); }, value);
    }
    // Doubled braces stand for single ones, so a line reads
    // {"time":5,"kind":"a","name":"b","parameters":{"n":1}}.
    const std::string line = fmt::format("{{\"time\":{},\"kind\":{},\"name\":{},\"parameters\":{{{}}}}}\n",
                                         unixTime, Json(kind), Json(name), fields);

    if (_givenUp) return;
    if (!_file) Open();
    // Half, because the older file may take up the other half. With a limit of 1000 and 480 bytes
    // written, a line of 30 goes to a new file. A log left nearly full by an earlier run is
    // rotated here as well.
    if (_file && _bytes + line.size() > _maxBytes / 2) Rotate();
    // Checked again because `Rotate` may have left no file. The event is then lost, but after a
    // failed write the next call opens the log afresh and takes its size from the file itself.
    if (!_file || !engine::WriteAll(*_file, line)) {
        _file.reset();
        return;
    }
    _bytes += line.size();
}

void AnalyticsLog::Rotate() {
    // An open descriptor follows the file through a rename, so keeping it would send new lines to
    // the older log.
    _file.reset();
    const std::filesystem::path older = _path.string() + ".1";
    if (rename(_path.c_str(), older.c_str()) != 0) {
        // A folder in the older log's place takes no file in its stead.
        const int cause = errno;
        try {
            // If nothing stands in the older log's place, the cause lies elsewhere and setting
            // aside cannot help. Otherwise the obstacle is moved away and the rename tried once
            // more.
            if (!Stands(older)) {
                throw engine::StorageError(
                    fmt::format("Cannot rotate {}: {}", _path.string(), std::strerror(cause)));
            }
            fmt::print(stderr, "Cannot replace {}: {}. It is kept as {}.\n", older.string(),
                       std::strerror(cause), engine::SetAside(older).filename().string());
            if (rename(_path.c_str(), older.c_str()) != 0) {
                throw engine::StorageError(
                    fmt::format("Cannot rotate {}: {}", _path.string(), std::strerror(errno)));
            }
        } catch (const engine::StorageError& error) {
            fmt::print(stderr, "{}. Analytics are no longer written in this run.\n", error.what());
            _givenUp = true;
            return;
        }
    }
    Open();
}

void AnalyticsLog::Open() {
    _file.reset();
    _bytes = 0;
    std::optional<engine::FileDescriptor> file = OpenToAppend(_path);
    if (!file) _givenUp = true;
    struct stat status {};
    if (!file || !file->IsOpen() || fstat(file->Number(), &status) != 0) return;
    // Opening does not empty the file, so what it already holds counts towards the limit.
    _bytes = status.st_size;
    _file.emplace(std::move(*file));
}

}  // namespace platform
