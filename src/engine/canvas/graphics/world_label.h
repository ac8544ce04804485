#pragma once

#include <optional>
#include <vector>

#include "engine/graphics/cameras/camera.h"
#include "engine/scene/component.h"

namespace engine {

class Graphic;

/// Makes the graphic beside it, with all that it paints below it, a label in the world that gives way:
/// where the rectangles of two labels meet on the screen of the main camera, the one of higher `rank` is
/// drawn, or of the same rank the one nearer the camera, and the other one is not. A label that would give
/// way only to one that is itself hidden still shows. It is settled in every frame, drawn or not, after
/// the cameras have moved.
///
/// So that two runners abreast do not make their labels blink, a label that is drawn counts as `Lead`
/// nearer than it is, and one that gives way comes back only once it is clear of the drawn ones by
/// `ReturnMargin` of its height.
class WorldLabel final : public Component {
public:
    static void Describe(Type<WorldLabel>& type);

    static constexpr float Lead = 1;  ///< Metres.
    static constexpr float ReturnMargin = 0.15f;

    int Rank() const { return rank; }
    void SetRank(int value) { rank = value; }

    /// Whether it was left out in favour of another label in this frame.
    bool GivesWay() const { return _givesWay; }
    /// Where it was painted on the screen in this frame, in pixels from the bottom left; empty where the
    /// main camera does not see it.
    const std::optional<Rect>& ScreenRect() const { return _screenRect; }

private:
    friend class WorldLabels;

    void OnEnable() override;
    void OnDisable() override;

    /// Measures the label anew through the camera.
    void Measure(const Camera& camera, const Camera::ScreenProjector& toScreen);
    void SetGivesWay(bool givesWay);

    int rank = 0;

    Ref<Graphic> _graphic;
    std::optional<Rect> _screenRect;
    float _depth = 0;
    bool _givesWay = false;
};

/// The labels that give way, settled after the cameras in every frame.
class WorldLabels {
public:
    static WorldLabels& Current();

    WorldLabels();

    void Add(WorldLabel& label) { _labels.emplace_back(label); }
    void Remove(WorldLabel& label) { std::erase(_labels, Ref(label)); }

private:
    struct Placed {
        int rank;
        float depth;
        std::size_t index;  ///< In the order in which the labels were enabled, for a tie.
        WorldLabel* label;
    };

    void Settle();

    std::vector<Ref<WorldLabel>> _labels;
    std::vector<Placed> _placed;
    std::vector<Rect> _shown;
};

}  // namespace engine
