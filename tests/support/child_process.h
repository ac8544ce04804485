#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// A program that runs beside a test, with both its outputs in a file. It is ended with this object.
class ChildProcess {
public:
    ChildProcess(const std::vector<std::string>& command, std::filesystem::path outputFile);
    ChildProcess(const ChildProcess&) = delete;
    ~ChildProcess();

    void Signal(int signal) const;
    /// The exit status; -1 when a signal ended it or it would not end.
    int Wait();
    std::string Output() const;

private:
    std::filesystem::path _outputFile;
    pid_t _id = 0;
    std::optional<int> _status;
};

/// Whether the condition comes to hold within a generous time of the real clock.
bool Eventually(const std::function<bool()>& condition);

}  // namespace engine
