#pragma once

namespace engine {

/// While it lives, the system calls through which anything in this process writes a file go wrong.
class FailingDisk {
public:
    enum class Fault { Full, ReadOnly, Sync, Rename };

    /// Of the calls that the fault concerns, so many still succeed.
    FailingDisk(Fault fault, int successes);
    FailingDisk(const FailingDisk&) = delete;
    ~FailingDisk();

    static bool HasFailed();
};

}  // namespace engine
