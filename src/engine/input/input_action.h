#pragma once

#include "engine/content/data_asset.h"
#include "engine/input/input_state.h"

namespace engine {

/// Reshapes the value that a drag gives an input action.
class InputProcessor : public Object {
public:
    virtual Vec2 Process(Vec2 value) const = 0;
};

/// Something that the player can do, and the ways of doing it. It is asked each frame, and keeps no state
/// but whether it is enabled. Presses that begin on a control do not count.
class InputAction {
public:
    static void Describe(Type<InputAction>& type);

    const std::string& Name() const { return name; }
    bool Enabled() const { return _enabled; }
    void Enable() { _enabled = true; }
    void Disable() { _enabled = false; }

    /// One of its keys, or a finger, went down in this frame.
    bool Started() const;
    /// One of them went up in this frame.
    bool Canceled() const;

    /// -1..1 on each axis from the arrow keys while any is held; otherwise this frame's drag, processed.
    Vec2 ReadValue() const;

private:
    template <class KeyTest, class TouchTest>
    bool Any(KeyTest keyTest, TouchTest touchTest) const;

    std::string name;
    bool press = false;
    std::vector<Key> keys;
    bool arrows = false;  ///< And W, A, S and D.
    float drag = 0;       ///< The value of a drag by one canvas unit.
    std::vector<std::unique_ptr<InputProcessor>> processors;

    bool _enabled = true;
};

/// A set of input actions, found by name.
class InputActions final : public DataAsset {
public:
    static void Describe(Type<InputActions>& type);

    /// Null when there is none. It lives as long as the runtime.
    InputAction* FindAction(std::string_view name);

private:
    std::vector<InputAction> actions;
};

}  // namespace engine
