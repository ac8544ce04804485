#pragma once

#include <vector>

#include "engine/runtime/runtime.h"

namespace engine {

/// The enabled components of one class, in the order of their enabling. When the class has a `StepPhase`,
/// each one's `Advance` is called in that phase of every frame.
template <class T>
class Roster {
public:
    static void Join(T& member) { _current->_members.emplace_back(member); }
    static void Leave(T& member) { std::erase(_current->_members, Ref<T>(member)); }
    static const std::vector<Ref<T>>& All() { return _current->_members; }

    Roster() {
        if constexpr (requires { T::StepPhase; })
            Runtime::Current().OnPhase(T::StepPhase, [this] { AdvanceAll(); });
    }

private:
    void AdvanceAll() {
        _advancing = _members;
        for (const Ref<T> member : _advancing) {
            if (member && member->IsActiveAndEnabled()) Guarded(member, [member] { member->Advance(); });
        }
    }

    static inline RunLocal<Roster> _current;

    std::vector<Ref<T>> _members;
    std::vector<Ref<T>> _advancing;
};

}  // namespace engine
