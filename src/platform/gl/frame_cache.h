#pragma once

#include <cstdint>
#include <unordered_map>

namespace platform {

/// Copies kept on the graphics card for as long as frames go on asking for them.
template <class T>
class FrameCache {
public:
    /// The value under `key`, which is made from `arguments` when there is none.
    template <class... Arguments>
    T& Get(std::uint64_t key, const Arguments&... arguments) {
        Entry& entry = _entries.try_emplace(key, arguments...).first->second;
        entry.idleFrames = 0;
        return entry.value;
    }

    T* Find(std::uint64_t key) { return _entries.contains(key) ? &Touch(_entries.at(key)) : nullptr; }

    void Remove(std::uint64_t key) { _entries.erase(key); }

    void EndFrame() {
        for (auto& [key, entry] : _entries) ++entry.idleFrames;
        std::erase_if(_entries, [](const auto& pair) { return pair.second.idleFrames > MostIdleFrames; });
    }

private:
    static constexpr int MostIdleFrames = 1800;

    struct Entry {
        template <class... Arguments>
        explicit Entry(const Arguments&... arguments) : value(arguments...) {}

        T value;
        int idleFrames = 0;
    };

    static T& Touch(Entry& entry) {
        entry.idleFrames = 0;
        return entry.value;
    }

    std::unordered_map<std::uint64_t, Entry> _entries;
};

}  // namespace platform
