#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace platform {

/// What `kit.yaml` in the data folder says; docs/kit.md has the form.
struct KitSettings {
    /// The defaults when there is no such file. Throws, naming the line, when it is wrong.
    static KitSettings Read(const std::filesystem::path& file);

    std::map<std::string, std::string, std::less<>> remote;
    int consent = 0;
    bool rewarded = true;
    bool interstitial = false;
    bool banner = false;
};

}  // namespace platform
