#pragma once

#include <algorithm>
#include <optional>

#include "engine/math/ease.h"

namespace engine {

/// The feel of scrolling along one axis: it follows the finger, gives at the ends, coasts and springs
/// back. The offset is a double, since a float cannot tell units apart at the end of a long list.
class ScrollMotion {
public:
    /// 0 at the start, `Range()` at the end.
    double Offset() const { return _offset; }
    double Range() const { return _range; }
    void SetRange(double range) { _range = std::max(0.0, range); }

    /// These stop any other motion, and keep to the range.
    void JumpTo(double offset);
    void GlideTo(double offset, float seconds, Ease ease);
    bool IsGliding() const { return _glide.has_value(); }

    void Grab();
    void Drag(double distance);
    void LetGo() { _held = false; }

    void Step(float seconds);

private:
    struct Glide {
        double from = 0;
        double to = 0;
        float duration = 0;
        Ease ease{};
        float elapsed = 0;
    };

    double WithinRange(double offset) const { return std::clamp(offset, 0.0, _range); }

    double _offset = 0;
    double _range = 0;
    double _velocity = 0;
    double _draggedThisFrame = 0;
    bool _held = false;
    std::optional<Glide> _glide;
};

}  // namespace engine
