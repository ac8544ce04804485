/*
 * Plays one script from the command line and turns the outcome into the exit status. `main`
 * answers help and version itself and leaves the rest to `Play`, which opens the script and sets
 * up the driver. A standard exception from either ends as a message on standard error and a
 * failure status.
 */
#include <fmt/core.h>

#include <cstdlib>
#include <fstream>
#include <iostream>

#include "app/options.h"
#include "drive/driver.h"

namespace {

constexpr std::string_view Usage =
    "usage: legwork-drive [--data-dir DIR] [--seed N] [--size WxH] [--debug] SCRIPT\n"
    "Plays SCRIPT, or standard input for -, against the game. docs/drive.md lists the commands.\n";

/// A new folder that is removed with this object.
class FreshFolder {
public:
    FreshFolder() : _path(std::filesystem::temp_directory_path() / "legwork-drive-XXXXXX") {
        // `mkdtemp` writes the folder's real name over the X's, so the path is kept as a writable
        // string.
        if (!mkdtemp(_path.data())) throw std::runtime_error("cannot make a temporary folder");
    }
    FreshFolder(const FreshFolder&) = delete;
    ~FreshFolder() {
        // Given an error code, `remove_all` does not throw for a file system error, which would
        // end the program if it left a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }

    std::filesystem::path Path() const { return _path; }

private:
    std::string _path;
};

bool Play(const app::Options& options) {
    if (options.operands.size() != 1) throw app::UsageError("give one script; see --help");
    const std::string& name = options.operands[0];
    std::ifstream file;
    if (name != "-") {
        file.open(name);
        // On some platforms a directory opens as a stream without complaint, hence the second
        // test.
        if (!file || std::filesystem::is_directory(name)) throw std::runtime_error("cannot read " + name);
    }

    // Declared before the driver and so destroyed after it. It stays empty when a data folder is
    // given, so that folder is not removed.
    std::optional<FreshFolder> fresh;
    drive::Driver driver({.dataFolder = options.dataDir ? *options.dataDir : fresh.emplace().Path(),
                          .seed = options.seed.value_or(1),
                          .windowSize = options.size ? engine::Vec2(*options.size) : engine::DesignedScreen,
                          .debug = options.debug});
    return name == "-" ? driver.Play(std::cin, "standard input") : driver.Play(file, name);
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const auto options = app::Options::Parse({argv + 1, argv + argc});
        if (options.help || options.version) {
            fmt::print("{}", options.help ? Usage : "legwork-drive " LEGWORK_VERSION "\n");
            return EXIT_SUCCESS;
        }
        return Play(options) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "legwork-drive: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
