#pragma once

#include <unistd.h>

#include <utility>

namespace engine {

/// Owns what `open` returned, also when that was a failure.
class FileDescriptor {
public:
    explicit FileDescriptor(int number) : _number(number) {}
    FileDescriptor(FileDescriptor&& other) noexcept : _number(other.Release()) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (IsOpen()) close(_number);
    }

    bool IsOpen() const { return _number >= 0; }
    int Number() const { return _number; }
    /// The number, which the caller now closes.
    int Release() { return std::exchange(_number, -1); }

private:
    int _number;
};

}  // namespace engine
