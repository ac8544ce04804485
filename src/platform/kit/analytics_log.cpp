#include "platform/kit/analytics_log.h"

#include <fcntl.h>
#include <fmt/core.h>

#include <cmath>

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

template <class Number>
    requires std::is_arithmetic_v<Number>
std::string Json(Number number) {
    return std::isfinite(static_cast<double>(number)) ? fmt::format("{}", number) : "null";
}

/// What stands in the log's place without being a file is set aside for a fresh one. The runtime's log
/// belongs to the main thread, and this may be another, so a word of it goes to the standard error.
std::optional<engine::FileDescriptor> OpenToAppend(const std::filesystem::path& path) {
    constexpr int Appending = O_WRONLY | O_CREAT | O_APPEND;
    try {
        try {
            return engine::OpenFile(path, Appending);
        } catch (const engine::DamagedFile& damage) {
            fmt::print(stderr, "{}. It is kept as {}.\n", damage.what(),
                       engine::SetAside(path).filename().string());
            return engine::OpenFile(path, Appending);
        }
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
    const std::string line = fmt::format("{{\"time\":{},\"kind\":{},\"name\":{},\"parameters\":{{{}}}}}\n",
                                         unixTime, Json(kind), Json(name), fields);

    if (!_file) Open();
    if (_bytes + line.size() > _maxBytes / 2) {
        std::error_code error;
        std::filesystem::rename(_path, _path.string() + ".1", error);
        if (error) return;
        Open();
    }
    if (!_file || !engine::WriteAll(*_file, line)) {
        _file.reset();
        return;
    }
    _bytes += line.size();
}

void AnalyticsLog::Open() {
    _file.reset();
    _bytes = 0;
    std::optional<engine::FileDescriptor> file = OpenToAppend(_path);
    struct stat status {};
    if (!file || !file->IsOpen() || fstat(file->Number(), &status) != 0) return;
    _bytes = status.st_size;
    _file.emplace(std::move(*file));
}

}  // namespace platform
