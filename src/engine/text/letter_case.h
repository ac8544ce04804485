#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Capitals for the letters of western European languages, in UTF-8. Everything else stays as it is.
std::string ToUpper(std::string_view text);

}  // namespace engine
