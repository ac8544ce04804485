#pragma once

#include <string_view>
#include <utility>

#include "engine/types/object.h"

namespace engine {

enum class LogLevel { Info, Warning, Error };

/// The log of the current runtime. An error is something that should never happen: it fails a test
/// and a play script. Main thread only.
class Log {
public:
    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }
    static void Write(LogLevel level, std::string_view message);

    /// Logs the exception being handled as an error of `source`, which may be empty.
    static void CurrentException(Ref<Object> source);
};

/// Runs one step of the game. If it throws, the error is logged with the path of `source` and the
/// result is false: one step fails, the game does not.
template <class Step>
bool Guarded(Ref<Object> source, Step&& step) {
    try {
        std::forward<Step>(step)();
        return true;
    } catch (...) {
        Log::CurrentException(source);
        return false;
    }
}

}  // namespace engine
