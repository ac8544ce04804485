/*
 * Starts a program with its output going to a file, signals it, polls for its end and reads the
 * file back. `Wait` stores the status that `waitpid` hands over, and `Signal` does nothing from
 * then on, because a collected process id may be given to another process. The polling goes
 * through `Eventually`, which gives up after 60 s of the steady clock.
 */
#include "support/child_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "engine/storage/files.h"

namespace engine {

ChildProcess::ChildProcess(const std::vector<std::string>& command, std::filesystem::path outputFile)
    : _outputFile(std::move(outputFile)) {
    // The extra element stays null, as the argument array has to end with a null pointer.
    std::vector<char*> arguments(command.size() + 1);
    std::ranges::transform(command, arguments.begin(),
                           [](auto& word) { return const_cast<char*>(word.c_str()); });
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, _outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    // Has to follow the opening of the file: it copies the descriptor that standard output has by
    // then.
    posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
    // The error comes back as the result, not in `errno`.
    const int error = posix_spawnp(&_id, arguments[0], &files, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (error != 0) throw std::system_error(error, std::generic_category(), command[0]);
}

ChildProcess::~ChildProcess() {
    // A polite request first, then up to 60 s to end. If `Wait` collected the status, the SIGKILL
    // below is not sent.
    Signal(SIGTERM);
    Wait();
    Signal(SIGKILL);
}

void ChildProcess::Signal(int signal) const {
    if (!_status) kill(_id, signal);
}

int ChildProcess::Wait() {
    Eventually([this] {
        // WNOHANG makes this a glance instead of a block, so that the deadline can apply. A status
        // already stored is not asked for again.
        if (int status = 0; !_status && waitpid(_id, &status, WNOHANG) == _id) _status = status;
        return _status.has_value();
    });
    return _status && WIFEXITED(*_status) ? WEXITSTATUS(*_status) : -1;
}

std::string ChildProcess::Output() const {
    return ReadFile(_outputFile).value_or("");
}

bool Eventually(const std::function<bool()>& condition) {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(20ms);
    }
    return true;
}

}  // namespace engine
