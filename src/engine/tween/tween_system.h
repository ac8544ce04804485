#pragma once

#include <memory>
#include <vector>

#include "engine/tween/playback.h"

namespace engine {

/// Holds the runtime's tweens, and advances them once a frame in the order of their making. For the
/// engine's own use.
class TweenSystem final : public Object {
public:
    static TweenSystem& Current();

    TweenSystem();

    std::string Path() const override { return "Tweens"; }
    std::weak_ptr<Playback> Add(std::shared_ptr<Playback> playback);
    /// For a scene object, also those of its transform and its components.
    std::vector<Tween> OwnedBy(const Object& owner) const;
    /// Those held, including any that ended in this frame.
    std::size_t Count() const { return _playbacks.size(); }

private:
    void Step();

    std::vector<std::shared_ptr<Playback>> _playbacks;
};

}  // namespace engine
