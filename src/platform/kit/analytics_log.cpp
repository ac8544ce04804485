#include "platform/kit/analytics_log.h"

#include <fmt/core.h>

#include <cmath>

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

    if (!_file.is_open() || !_file) Open();
    if (_bytes + line.size() > _maxBytes / 2) {
        std::error_code error;
        std::filesystem::rename(_path, _path.string() + ".1", error);
        if (error) return;
        Open();
    }
    _file << line << std::flush;
    _bytes += line.size();
}

void AnalyticsLog::Open() {
    _file = std::ofstream(_path, std::ios::app | std::ios::binary);
    std::error_code error;
    _bytes = std::filesystem::file_size(_path, error);
    if (error) _bytes = 0;
}

}  // namespace platform
