/*
 * Hands messages to the runtime's own log function if it has one, and otherwise writes them to
 * stderr.
 */
#include "engine/runtime/log.h"

#include <fmt/core.h>

#include <exception>

#include "engine/runtime/runtime.h"

namespace engine {

void Log::Write(LogLevel level, std::string_view message) {
    if (Runtime* runtime = Runtime::CurrentIfAny()) {
        // Counted first, so that errors count whichever way the message goes.
        if (level == LogLevel::Error) ++runtime->_errorCount;
        if (runtime->Setup().log) return runtime->Setup().log(level, message);
    }
    const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
    std::fputs(fmt::format("{}{}\n", prefix, message).c_str(), stderr);
}

void Log::CurrentException(Ref<Object> source) {
    std::string what = "unknown error";
    try {
        // Needs an exception being handled; a bare throw without one ends the program.
        throw;
    } catch (const std::exception& error) {
        what = error.what();
    } catch (...) {  // NOLINT(bugprone-empty-catch): reported below as unknown.
    }
    Error(source ? fmt::format("{}: {}", source->Path(), what) : what);
}

}  // namespace engine
