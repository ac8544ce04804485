#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/kit/analytics_parameters.h"
#include "engine/storage/file_descriptor.h"

namespace platform {

/// Analytics events as lines of JSON. When the file has reached half of `maxBytes` it becomes
/// "<name>.1", replacing the one before, so the two together stay within the limit and hold the latest
/// events. Analytics must never stop the game: an event that cannot be written is dropped, and what stands
/// in the file's place and cannot be written to (a FIFO, a folder, a file out of reach) is set aside, with a
/// word on the standard error. In the place of "<name>.1" only a folder is, since the rotation replaces
/// anything else there. When even that fails, the log says so once and writes no more in this run.
class AnalyticsLog {
public:
    explicit AnalyticsLog(std::filesystem::path file, std::uintmax_t maxBytes = 1 << 20);

    void Write(std::int64_t unixTime, std::string_view kind, std::string_view name,
               const engine::AnalyticsParameters& parameters);

private:
    void Open();
    /// The file becomes "<name>.1", and a fresh one opens.
    void Rotate();

    std::filesystem::path _path;
    std::uintmax_t _maxBytes;
    std::uintmax_t _bytes = 0;
    std::optional<engine::FileDescriptor> _file;
    bool _givenUp = false;
};

}  // namespace platform
