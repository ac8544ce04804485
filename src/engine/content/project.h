#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/math/color.h"

namespace engine {

/// What `project.yaml` settles for all content.
struct Project {
    static const Project& Current();

    Project();

    std::vector<std::string> scenes;  ///< By build index; the game starts with the first.
    std::vector<std::string> layers;
    std::map<std::string, Color, std::less<>> palette;
};

}  // namespace engine
