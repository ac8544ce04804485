#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/math.h"

namespace app {

/// Says, in one line, what is wrong with a command line.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The command line that the game and its tools share.
struct Options {
    /// `arguments` is without the program's name. Throws `UsageError`.
    static Options Parse(std::span<const char* const> arguments);

    bool help = false;
    bool version = false;
    bool debug = false;
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::uint64_t> seed;
    std::optional<glm::ivec2> size;
    std::vector<std::string> operands;  ///< Whatever is not an option, "-" included.
};

}  // namespace app
