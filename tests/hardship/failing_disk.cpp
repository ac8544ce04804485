// These stand in for the C library's functions, for SQLite too, and pass on to them.
#include "hardship/failing_disk.h"

#include <dlfcn.h>
#include <sys/types.h>

#include <algorithm>
#include <cerrno>
#include <initializer_list>
#include <optional>

namespace engine {
namespace {

using Fault = FailingDisk::Fault;

// Both variables belong to a thread, so a fault reaches only calls made on the thread that created
// the FailingDisk.
thread_local std::optional<Fault> activeFault;
thread_local int successesLeft = 0;

template <class Result, class... Arguments>
Result CallOrFail(const char* name, std::initializer_list<Fault> faults, Arguments... arguments) {
    // Calls that the fault does not concern are not counted, as the decrement comes second. With 2
    // successes the count goes 1, 0, -1: the third call fails, and so does each one after it.
    if (std::ranges::find(faults, activeFault) != faults.end() && --successesLeft < 0) {
        errno = activeFault == Fault::Full ? ENOSPC : activeFault == Fault::ReadOnly ? EROFS : EIO;
        return -1;
    }
    // RTLD_NEXT finds the definition after this one, the C library's. Calling the function by its
    // plain name would end up here again.
    return reinterpret_cast<Result (*)(Arguments...)>(dlsym(RTLD_NEXT, name))(arguments...);
}

}  // namespace

FailingDisk::FailingDisk(Fault fault, int successes) {
    activeFault = fault;
    successesLeft = successes;
}

FailingDisk::~FailingDisk() {
    // The count stays as it is, so HasFailed still answers for this disk until the next one is
    // made.
    activeFault.reset();
}

bool FailingDisk::HasFailed() {
    // Only a call that was made to fail takes the count below zero.
    return successesLeft < 0;
}

extern "C" {

ssize_t write(int file, const void* bytes, size_t count) {
    return CallOrFail<ssize_t>("write", {Fault::Full, Fault::ReadOnly}, file, bytes, count);
}

ssize_t pwrite64(int file, const void* bytes, size_t count, off_t at) {
    return CallOrFail<ssize_t>("pwrite64", {Fault::Full, Fault::ReadOnly}, file, bytes, count, at);
}

// A full disk does not stop a file from being cut, so only the read-only fault applies.
int ftruncate64(int file, off_t length) noexcept {
    return CallOrFail<int>("ftruncate64", {Fault::ReadOnly}, file, length);
}

int unlink(const char* path) noexcept {
    return CallOrFail<int>("unlink", {Fault::ReadOnly}, path);
}

int rename(const char* from, const char* to) noexcept {
    return CallOrFail<int>("rename", {Fault::Rename, Fault::ReadOnly}, from, to);
}

int fsync(int file) {
    return CallOrFail<int>("fsync", {Fault::Sync}, file);
}

int fdatasync(int file) {
    return CallOrFail<int>("fdatasync", {Fault::Sync}, file);
}
}

}  // namespace engine
